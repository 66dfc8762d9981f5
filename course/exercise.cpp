/*
 * Turns an exercise's folder into a TExercise and gives each factor its matrix. LoadExercise reads
 * exercise.json first, passing each entry of an answer's factors through ReadFactor, and then
 * hands the text of expected.json to ParseRecordJson for the solution. Factors keep the order they
 * have in the file, which is the order of the product. JSON errors and refused values are rethrown
 * as rtl::Exception with the file's name in front, so no half-filled exercise is returned.
 */
#include "course/exercise.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "course/record_json.h"
#include "platform/rtl/sysutils.h"

namespace course {

namespace {

using nlohmann::json;

std::string FileText(const std::string& file) {
  // Binary mode keeps the bytes as they are, with no newline translation on Windows.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw rtl::Exception("cannot read \"" + rtl::Printable(file) + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first key found decides the kind, in the order translation, rotation, reflection. A string
// where a number belongs, or a missing coordinate, throws a json::exception, which LoadExercise
// catches.
TFactor ReadFactor(const json& f) {
  TFactor factor;
  using K = TFactor::TKind;
  if (f.contains("translation")) {
    factor.Kind = K::Translation;
    factor.X = f.at("translation").at(0).get<double>();
    factor.Y = f.at("translation").at(1).get<double>();
  } else if (f.contains("rotation")) {
    factor.Kind = K::Rotation;
    factor.Degrees = f.at("rotation").get<double>();
  } else if (f.contains("reflection")) {
    const std::string in = f.at("reflection").get<std::string>();
    if (in == "x axis")
      factor.Kind = K::ReflectionX;
    else if (in == "y axis")
      factor.Kind = K::ReflectionY;
    else if (in == "origin")
      factor.Kind = K::PointReflection;
    else if (in == "y = x")
      factor.Kind = K::ReflectionYEqualsX;
    else
      throw rtl::Exception("unknown reflection \"" + rtl::Printable(in) + "\"");
  } else {
    throw rtl::Exception("unknown factor " + rtl::Printable(f.dump()));
  }
  return factor;
}

} // namespace

plotting::TMatrix3 TFactor::Matrix() const {
  using K = TKind;
  switch (Kind) {
  case K::Translation:
    return {{{1, 0, 0}, {0, 1, 0}, {X, Y, 1}}};
  case K::Rotation: {
    // As RotationMatrix(DegreesToRadians(Degrees)) makes it, to within rounding.
    const long double a = (long double)Degrees * 3.14159265358979323846264338327950288L / 180;
    // With row vectors the positive sine stands in the first row: for 90 degrees the rows begin
    // about (0, 1) and (-1, 0), so (1, 0) goes to (0, 1), counter-clockwise.
    const double c = double(std::cos(a)), s = double(std::sin(a));
    return {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
  }
  case K::ReflectionX:
    return {{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
  case K::ReflectionY:
    return {{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  case K::PointReflection:
    return {{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
  case K::ReflectionYEqualsX:
    return {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}};
  }
  return {};
}

TExercise LoadExercise(const std::string& folder) {
  const std::string file = folder + "/exercise.json";
  TExercise exercise;
  try {
    const json j = json::parse(FileText(file));
    exercise.Id = j.at("id").get<std::string>();
    exercise.Title = j.at("title").get<std::string>();
    exercise.Statement = j.at("statement").get<std::string>();
    for (const json& a : j.at("answers")) {
      TAnswer answer;
      const json& colour = a.at("colour");
      answer.R = colour.at(0).get<std::uint8_t>();
      answer.G = colour.at(1).get<std::uint8_t>();
      answer.B = colour.at(2).get<std::uint8_t>();
      for (const json& f : a.at("factors"))
        answer.Factors.push_back(ReadFactor(f));
      exercise.Answers.push_back(answer);
    }
  } catch (const json::exception& e) {
    throw rtl::Exception("\"" + rtl::Printable(file) +
                         "\" is not an exercise: " + rtl::Printable(e.what()));
  } catch (const rtl::Exception& e) {
    throw rtl::Exception("\"" + rtl::Printable(file) + "\" is not an exercise: " + e.Message);
  }
  const std::string expected = folder + "/expected.json";
  // A separate try, so that a fault in the record is reported under expected.json and not under
  // exercise.json.
  try {
    exercise.Solution = ParseRecordJson(FileText(expected));
  } catch (const rtl::Exception& e) {
    throw rtl::Exception("\"" + rtl::Printable(expected) + "\": " + e.Message);
  }
  return exercise;
}

} // namespace course
