/*
 * Writes a drawing record as JSON text and reads it back. Both ways take from ShapeOf which fields
 * an operation carries, so a change there changes writer and reader together. RecordJson builds
 * the text by hand, while ParseRecordJson lets the JSON library parse it and then checks the
 * fields it needs, passing over unknown ones. Refusals go through Refuse, which throws, and the
 * `where` handed down lets the message name the operation.
 */
#include "course/record_json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/rtl/sysutils.h"

namespace course {

namespace {

using nlohmann::json;
using plotting::TDrawRecord;
using plotting::TRecordedKind;
using plotting::TRecordedOperation;

constexpr char kFormat[] = "quavenor-record";

// What each operation carries.
struct Shape {
  // Counts of list entries, zero meaning that the field is left out. Colour is not here, as the
  // operation itself answers for it through HasColour.
  std::size_t Numbers, Points, Pixels;
  bool Text, Pen;
};

Shape ShapeOf(TRecordedKind kind) {
  switch (kind) {
  case TRecordedKind::SetDrawingSize:
    return {2, 0, 0, false, false};
  case TRecordedKind::ClearPlot:
    return {0, 0, 0, false, true};
  case TRecordedKind::SetWindow:
    return {4, 0, 0, false, false};
  case TRecordedKind::Segment:
    return {0, 2, 2, false, true};
  case TRecordedKind::HorizontalLine:
  case TRecordedKind::VerticalLine:
  case TRecordedKind::AxisX:
  case TRecordedKind::AxisY:
    return {3, 0, 2, false, true};
  case TRecordedKind::Triangle:
    return {0, 3, 3, false, true};
  case TRecordedKind::Label:
    return {2, 0, 1, true, false};
  }
  return {};
}

// ---- Writing

// The shortest decimal that reads back as the same Double; -0 keeps its sign as "-0.0", which a
// reader takes for a floating-point number rather than the integer 0.
void AppendNumber(std::string& out, double v) {
  // JSON has no literal for not-a-number or the infinities, so they travel as strings that
  // ReadNumber turns back.
  if (std::isnan(v)) {
    out += "\"NaN\"";
  } else if (std::isinf(v)) {
    out += v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  } else if (v == 0 && std::signbit(v)) {
    out += "-0.0";
  } else {
    char text[32];
    // The shortest form of a Double takes at most 24 characters, as -2.2250738585072014e-308 does,
    // so 32 are enough. to_chars ignores the locale, so the decimal mark is a point everywhere,
    // and it writes no closing zero, hence the append up to end.
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    out.append(text, end);
  }
}

template <typename T, typename Write>
void AppendList(std::string& out, const T& items, Write write) {
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    write(items[i]);
  }
  out += ']';
}

void AppendOperation(std::string& out, const TRecordedOperation& op) {
  // The shape's counts serve here only as yes or no: the lists are written whole, and an operation
  // with the wrong number of entries gives a record that List refuses.
  const Shape shape = ShapeOf(op.Kind);
  out += "{\"operation\": \"";
  out += plotting::KindName(op.Kind);
  out += '"';
  if (shape.Numbers) {
    out += ", \"numbers\": ";
    AppendList(out, op.Numbers, [&](double v) { AppendNumber(out, v); });
  }
  if (shape.Points) {
    out += ", \"points\": ";
    AppendList(out, op.Points, [&](const plotting::TPoint3& p) {
      AppendList(out, std::vector<double>{p.x, p.y, p.w}, [&](double v) { AppendNumber(out, v); });
    });
  }
  if (shape.Text)
    out += ", \"text\": " + json(op.Text).dump(-1, ' ', false, json::error_handler_t::replace);
  if (op.HasColour())
    out += ", \"colour\": [" + std::to_string(op.R) + ", " + std::to_string(op.G) + ", " +
           std::to_string(op.B) + "]";
  if (shape.Pen) out += ", \"pen\": " + std::to_string(op.PenWidth);
  if (shape.Pixels) {
    out += ", \"pixels\": ";
    AppendList(out, op.Pixels, [&](const vcl::TPoint& p) {
      out += "[" + std::to_string(p.X) + ", " + std::to_string(p.Y) + "]";
    });
  }
  out += '}';
}

// ---- Reading

[[noreturn]] void Refuse(const std::string& why) {
  // As this never returns, ReadNumber can end with a call to it and no fallback value.
  throw rtl::Exception("the record " + why);
}

// Returns a reference into the parsed document, which must outlive it. When object is not a JSON
// object, find gives end() and the field is refused as missing.
const json& Field(const json& object, const char* name, const std::string& where) {
  const auto found = object.find(name);
  if (found == object.end()) Refuse("has no \"" + std::string(name) + "\" in " + where);
  return *found;
}

double ReadNumber(const json& value, const std::string& where) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<double>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
  }
  Refuse("has " + rtl::Printable(value.dump()) + " where a number belongs, in " + where);
}

long long ReadWhole(const json& value, long long least, long long most, const std::string& what,
                    const std::string& where) {
  // A value held as unsigned is compared as unsigned: 18446744073709551615 turned into a long long
  // would be -1 and pass for a pixel. A least of 0 or below is met by any unsigned value, and
  // casting a negative one would make it huge, so it is not compared. 2.0 is refused, being held
  // as floating-point.
  const bool inRange =
      value.is_number_unsigned()
          ? value.get<unsigned long long>() <= static_cast<unsigned long long>(most) &&
                (least <= 0 ||
                 value.get<unsigned long long>() >= static_cast<unsigned long long>(least))
          : value.is_number_integer() && value.get<long long>() >= least &&
                value.get<long long>() <= most;
  if (!inRange)
    Refuse("has " + rtl::Printable(value.dump()) + " for " + what + " in " + where +
           ": a whole number from " + std::to_string(least) + " to " + std::to_string(most) +
           " belongs there");
  return value.get<long long>();
}

// The exact size is checked here, so callers may index the elements without a further test.
const json& List(const json& object, const char* name, std::size_t size, const std::string& where) {
  const json& list = Field(object, name, where);
  if (!list.is_array() || list.size() != size)
    Refuse("has " + std::string(name) + " in " + where + " that are not a list of " +
           std::to_string(size));
  return list;
}

TRecordedOperation ReadOperation(const json& item, std::size_t index) {
  std::string where = "operation " + std::to_string(index + 1);
  if (!item.is_object()) Refuse("has " + where + " that is not an object");
  const json& name = Field(item, "operation", where);
  TRecordedOperation op;
  if (!name.is_string() || !plotting::KindOfName(name.get<std::string>(), op.Kind))
    Refuse("has an unknown operation " + rtl::Printable(name.dump()) + " as " + where);
  where += " (" + std::string(plotting::KindName(op.Kind)) + ")";
  const Shape shape = ShapeOf(op.Kind);
  // Negative pixels are let in, as a point may fall off the surface; the 32-bit limits keep the
  // casts to int exact.
  constexpr long long kLeast = std::numeric_limits<std::int32_t>::min();
  constexpr long long kMost = std::numeric_limits<std::int32_t>::max();

  if (shape.Numbers)
    for (const json& v : List(item, "numbers", shape.Numbers, where))
      op.Numbers.push_back(ReadNumber(v, where));
  // The condition is negated as a whole so that NaN, which ReadNumber lets through and which fails
  // every comparison in it, is refused too, as are 0, 10.5 and infinity.
  if (op.Kind == TRecordedKind::SetDrawingSize)
    for (double& v : op.Numbers)
      if (!(v >= 1 && v <= kMost && v == std::floor(v)))
        Refuse("has a surface size that is not a whole number of pixels in " + where);
  if (shape.Points)
    for (const json& p : List(item, "points", shape.Points, where)) {
      if (!p.is_array() || p.size() != 3) Refuse("has a point that is not [x, y, w] in " + where);
      op.Points.push_back(
          {ReadNumber(p[0], where), ReadNumber(p[1], where), ReadNumber(p[2], where)});
    }
  if (shape.Text) {
    const json& text = Field(item, "text", where);
    if (!text.is_string()) Refuse("has a text that is not a string in " + where);
    op.Text = text.get<std::string>();
  }
  if (op.HasColour()) {
    const json& colour = List(item, "colour", 3, where);
    op.R = std::uint8_t(ReadWhole(colour[0], 0, 255, "red", where));
    op.G = std::uint8_t(ReadWhole(colour[1], 0, 255, "green", where));
    op.B = std::uint8_t(ReadWhole(colour[2], 0, 255, "blue", where));
  }
  if (shape.Pen) op.PenWidth = int(ReadWhole(Field(item, "pen", where), 1, 2, "the pen", where));
  if (shape.Pixels)
    for (const json& p : List(item, "pixels", shape.Pixels, where)) {
      if (!p.is_array() || p.size() != 2) Refuse("has a pixel that is not [x, y] in " + where);
      op.Pixels.push_back({int(ReadWhole(p[0], kLeast, kMost, "a pixel", where)),
                           int(ReadWhole(p[1], kLeast, kMost, "a pixel", where))});
    }
  return op;
}

} // namespace

std::string RecordJson(const TDrawRecord& record) {
  std::string out = "{\"format\": \"" + std::string(kFormat) +
                    "\", \"version\": " + std::to_string(kRecordVersion) + ", \"operations\": [";
  for (std::size_t i = 0; i < record.Operations.size(); ++i) {
    // The break comes before each operation, giving one a line with no comma after the last; an
    // empty record closes its list at once.
    out += i ? ",\n  " : "\n  ";
    AppendOperation(out, record.Operations[i]);
  }
  out += record.Operations.empty() ? "]}\n" : "\n]}\n";
  return out;
}

TDrawRecord ParseRecordJson(std::string_view text) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& e) { // a parse error, or a number beyond any Double
    Refuse("is not JSON: " + rtl::Printable(e.what()));
  }
  // The order of the tests counts: at() on something that is not an object would throw a
  // json::exception, which nothing here catches after the parse. The format comes before the
  // version, so that foreign JSON is not refused for its version.
  if (!document.is_object() || !document.contains("format") || document.at("format") != kFormat)
    Refuse("is not a Quavenor record (its \"format\" must be \"" + std::string(kFormat) + "\")");
  const json& version = Field(document, "version", "the record");
  if (version != kRecordVersion)
    Refuse("is of version " + rtl::Printable(version.dump()) + "; this Quavenor reads version " +
           std::to_string(kRecordVersion));
  const json& operations = Field(document, "operations", "the record");
  if (!operations.is_array()) Refuse("has \"operations\" that are not a list");
  TDrawRecord record;
  // The first refused operation ends the reading by its exception, so a partly read record is
  // never returned.
  for (std::size_t i = 0; i < operations.size(); ++i)
    record.Operations.push_back(ReadOperation(operations[i], i));
  return record;
}

} // namespace course
