// The record of what a construction drew: each operation once, as given, with its colour, pen
// and pixels; recording changes no pixel; its JSON reads back to the bit, and anything that is
// not a record is refused in one line.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "course/record_json.h"
#include "course/record_replay.h"
#include "plotting/draw_record.h"
#include "tests/support/expect_error.h"
#include "tests/support/headless_app.h"

namespace {

using plotting::TDrawRecord;
using plotting::TPoint3;
using plotting::TRecordedKind;
using plotting::TRecordedOperation;

using Record = HeadlessApp;

// A small construction: the exercises' frame, a triangle, a label, a line and a label that
// the font refuses.
void Construction(plotting::TDraw2D& plot) {
  // The window comes first because the expected pixels rest on it: 20 world units over 500 pixels
  // make 25 pixels a unit. It also makes a second run independent of the window the run before it
  // left.
  plot.SetWindow(-10, 10, -10, 10);
  plot.AxisX(-10, 10, 0, 255, 0, 0);
  // Set between the axis and the triangle, so the record has to hold the width at the moment of
  // each operation: 1 for the axis, 2 for the triangle and the line. The pen stays at 2 when the
  // construction returns.
  plot.Image1->Canvas()->Pen->Width = 2;
  plot.Triangle({1, 1, 1}, {4, 1, 1}, {1, 3, 1}, 0, 0, 160);
  plot.Label(2, 2, "P", 0, 0, 0);
  plot.HorizontalLine(-2, 2, -4, 0, 128, 0);
  // A label that fails must leave no entry: the list of expected operations ends with the
  // horizontal line before it.
  EXPECT_NE(ErrorOf([&] { plot.Label(0, 0, "\x01", 0, 0, 0); }), "");
}

// Copies the rows as one block that starts at row 0 and is stride times height bytes long, so the
// result outlives later clearing and drawing on the same bitmap.
std::vector<std::uint8_t> PictureBytes(const vcl::TBitmap& bitmap) {
  const std::uint8_t* first = bitmap.ScanLine(0);
  return {first, first + std::size_t(bitmap.Stride()) * bitmap.Height()};
}

// On the 500 x 500 surface with the window [-10, 10] x [-10, 10], world x is pixel 250 + 25x
// and world y is row 250 - 25y.
TEST_F(Record, KeepsEachOperationOnceAsGivenWithItsPixels) {
  // The plot holds only the address of this local record, so it is detached again before the
  // record goes out of scope.
  TDrawRecord record;
  Plot().Record = &record;
  Construction(Plot());
  Plot().Record = nullptr;

  // Fields not named here keep their defaults, so a stray colour or pen width in the record fails
  // the comparison too. The triangle's corner (4, 1) becomes 250 + 100 = 350 and 250 - 25 = 225.
  // The axis ends at 500, one past the last column 499: pixels are recorded unclipped.
  const TRecordedOperation expected[] = {
      {.Kind = TRecordedKind::SetWindow, .Numbers = {-10, 10, -10, 10}},
      {.Kind = TRecordedKind::AxisX,
       .Numbers = {-10, 10, 0},
       .R = 255,
       .PenWidth = 1,
       .Pixels = {{0, 250}, {500, 250}}},
      {.Kind = TRecordedKind::Triangle,
       .Points = {{1, 1, 1}, {4, 1, 1}, {1, 3, 1}},
       .B = 160,
       .PenWidth = 2,
       .Pixels = {{275, 225}, {350, 225}, {275, 175}}},
      {.Kind = TRecordedKind::Label, .Numbers = {2, 2}, .Text = "P", .Pixels = {{300, 200}}},
      {.Kind = TRecordedKind::HorizontalLine,
       .Numbers = {-2, 2, -4},
       .G = 128,
       .PenWidth = 2,
       .Pixels = {{200, 350}, {300, 350}}},
  };
  // Must stop the test on a mismatch, since the loop below indexes the record by the expected
  // count.
  ASSERT_EQ(record.Operations.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_TRUE(record.Operations[i] == expected[i])
        << "operation " << i + 1 << ":\n"
        << course::RecordJson({{record.Operations[i]}});
}

TEST_F(Record, ChangesNoPixelAndItsReplayDrawsTheSamePicture) {
  Construction(Plot());
  const std::vector<std::uint8_t> unrecorded = PictureBytes(Surface());
  // The construction left the pen at 2. Without this reset the next run would draw its axis two
  // pixels wide and the pictures would differ for a reason other than recording.
  Canvas().Pen->Width = 1;
  Plot().ClearPlot(255, 255, 255);

  // Attached after the clearing, so the record holds the construction alone.
  TDrawRecord record;
  Plot().Record = &record;
  Construction(Plot());
  Plot().Record = nullptr;
  EXPECT_TRUE(PictureBytes(Surface()) == unrecorded) << "recording changed the picture";

  Canvas().Pen->Width = 1;
  Plot().ClearPlot(255, 255, 255);
  // The record goes through its JSON text first, so whatever the drawing needs must survive
  // writing and parsing. The refused label is not replayed, so equal pictures also show that it
  // left no mark.
  course::ReplayRecord(course::ParseRecordJson(course::RecordJson(record)), Plot());
  EXPECT_TRUE(PictureBytes(Surface()) == unrecorded) << "the replay drew another picture";
}

TEST(RecordJson, NumbersReadBackToTheBit) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Both zeros are here because only their sign bit differs. 2^63 and 2^64 are whole numbers just
  // past the signed and unsigned 64-bit ranges, where reading them as integers would overflow.
  const double numbers[] = {0.1,
                            -0.0,
                            0.0,
                            1.0 / 3,
                            -2.5e-8,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),
                            9007199254740993.0,     // 2^53 + 1 rounds to 2^53
                            18446744073709551616.0, // 2^64
                            9223372036854775808.0,  // 2^63
                            1e300,
                            kInf,
                            -kInf,
                            std::numeric_limits<double>::quiet_NaN()};
  for (const double v : numbers) {
    // Each value is stored with both signs. The pixels are fixed and unrelated to it, so
    // infinities and NaN never have to become pixel positions.
    TDrawRecord record{{{.Kind = TRecordedKind::Segment,
                         .Points = {{v, -v, 1}, {1, v, 0}},
                         .PenWidth = 1,
                         .Pixels = {{0, 0}, {1, 1}}}}};
    const std::string json = course::RecordJson(record);
    const TDrawRecord back = course::ParseRecordJson(json);
    // NaN is among the values, so this holds only if the equality of operations takes a NaN as
    // equal to itself, which the built-in == does not.
    EXPECT_TRUE(back.Operations == record.Operations) << json;
  }
  // The shortest decimal that reads back: no digits beyond those that tell the Double apart.
  const std::string json = course::RecordJson(
      {{{.Kind = TRecordedKind::SetWindow, .Numbers = {0.1, -0.0, 1e300, 2.5}}}});
  // The -0.0 keeps its sign and its fraction; as the integer 0 it would lose the sign.
  EXPECT_NE(json.find("\"numbers\": [0.1, -0.0, 1e+300, 2.5]"), std::string::npos) << json;
}

TEST(RecordJson, RefusesWhatIsNotARecordInOneLine) {
  // Left open on purpose: each case appends the value of "operations" and the closing brace.
  const std::string head = R"({"format": "quavenor-record", "version": 1, "operations": )";
  // Also unfinished: a case adds colour, pen and pixels and closes the object, so a single field
  // is wrong at a time.
  const std::string segment = R"({"operation": "Segment", "points": [[0, 0, 1], [1, 1, 1]], )";
  const struct {
    std::string text;
    // Only the start of the message, as the text after "not JSON: " is left open. Among the
    // inputs, 4294967296 is 2^32, which would wrap to 0 in 32 bits, 1e400 exceeds a Double, and
    // the 100000 open brackets must end in an error, not exhaust the stack.
    const char* says;
  } cases[] = {
      {"", "the record is not JSON: "},
      {"{\"format\": \"quavenor-record\", ", "the record is not JSON: "},
      {"[1, 2]", "the record is not a Quavenor record"},
      {R"({"format": "png"})", "the record is not a Quavenor record"},
      {R"({"format": "quavenor-record", "version": 2, "operations": []})",
       "the record is of version 2; this Quavenor reads version 1"},
      {R"({"format": "quavenor-record", "operations": []})", "the record has no \"version\""},
      {head + "{}}", "the record has \"operations\" that are not a list"},
      {head + "[3]}", "the record has operation 1 that is not an object"},
      {head + R"([{"operation": "Circle"}]})", "the record has an unknown operation \"Circle\""},
      {head + R"([{"operation": "SetWindow", "numbers": [1, 2, 3]}]})",
       "the record has numbers in operation 1 (SetWindow) that are not a list of 4"},
      {head + R"([{"operation": "SetWindow", "numbers": [1, 2, 3, null]}]})",
       "the record has null where a number belongs, in operation 1 (SetWindow)"},
      {head + R"([{"operation": "SetWindow", "numbers": [1, 2, 3, "nan"]}]})",
       "the record has \"nan\" where a number belongs"},
      {head + "[" + segment + R"("colour": [300, 0, 0], "pen": 1, "pixels": [[0, 0], [1, 1]]}]})",
       "the record has 300 for red in operation 1 (Segment): a whole number from 0 to 255"},
      {head + "[" + segment + R"("colour": [0, 0, 0.5], "pen": 1, "pixels": [[0, 0], [1, 1]]}]})",
       "the record has 0.5 for blue"},
      {head + "[" + segment + R"("colour": [0, 0, 0], "pen": 0, "pixels": [[0, 0], [1, 1]]}]})",
       "the record has 0 for the pen in operation 1 (Segment): a whole number from 1 to 2"},
      {head + "[" + segment + R"("colour": [0, 0, 0], "pen": 1, "pixels": [[0, 0]]}]})",
       "the record has pixels in operation 1 (Segment) that are not a list of 2"},
      {head + "[" + segment +
           R"("colour": [0, 0, 0], "pen": 1, "pixels": [[0, 0], [1, 4294967296]]}]})",
       "the record has 4294967296 for a pixel"},
      {head + R"([{"operation": "SetDrawingSize", "numbers": [0, 5]}]})",
       "the record has a surface size that is not a whole number of pixels"},
      {head + R"([{"operation": "Label", "numbers": [0, 0], "colour": [0, 0, 0], )" +
           R"("pixels": [[0, 0]]}]})",
       "the record has no \"text\" in operation 1 (Label)"},
      {std::string(100000, '['), "the record is not JSON: "},
      {head + R"([{"operation": "SetWindow", "numbers": [1, 2, 3, 1e400]}]})",
       "the record is not JSON: "},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf([&] { course::ParseRecordJson(c.text); });
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The input is cut to 200 characters because one case is 100000 long.
    EXPECT_EQ(error.rfind(c.says, 0), 0u) << c.text.substr(0, 200) << "\n  says: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

} // namespace
