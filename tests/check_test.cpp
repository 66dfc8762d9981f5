// The check of answers to the course's exercises. Right is the expected picture however it was
// computed; a wrong answer is never right, and its finding names the map that the student's
// figure is and the known mistake behind it, as worked out by hand for each case here.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "course/check.h"
#include "course/difference_picture.h"
#include "course/exercise.h"
#include "course/record_replay.h"
#include "plotting/draw_record.h"
#include "plotting/fresh_plot.h"

namespace {

using course::TFindingKind;
using course::TMapKind;
using plotting::Byte;
using plotting::TDraw2D;
using plotting::TMatrix3;
using plotting::TPoint3;

using Answer = std::function<void(TDraw2D&)>;

// The legs are 3 and 2 units long, so no turn or mirror maps the triangle onto itself, and a wrong
// map of it gives a visibly different figure. The third coordinate is 1 so that the third row of a
// matrix, which holds the shift, takes effect.
const TPoint3 A{1, 1, 1}, B{4, 1, 1}, C{1, 3, 1};

// The macro must expand to a string literal, because it is joined to the slash at compile time;
// the id is appended at run time.
course::TExercise Exercise(const std::string& id) {
  return course::LoadExercise(QUAVENOR_EXERCISES_SOURCE "/" + id);
}

// The exercises' frame, then the answer.
void Framed(TDraw2D& d, const Answer& answer, bool window = true, bool axes = true) {
  // The two flags exist for TheFrameIsCheckedToo, which leaves out one of these steps while the
  // rest of the drawing stays the same.
  if (window) d.SetWindow(-10, 10, -10, 10);
  if (axes) {
    d.AxisX(-10, 10, 0, 255, 0, 0);
    d.AxisY(-10, 10, 0, 255, 0, 0);
  }
  // Set after the axes and before the black triangle, so the width holds for that triangle and for
  // the answer, unless the answer changes it itself.
  d.Image1->Canvas()->Pen->Width = 2;
  // The black original belongs to the frame, so an answer draws just its images.
  d.Triangle(A, B, C, 0, 0, 0);
  answer(d);
}

// Produces both things the check needs: the record of the student's calls, and whether the
// finished bitmap equals the one obtained by replaying the exercise's solution on a second fresh
// plot.
course::TCheck Checked(const course::TExercise& exercise, const Answer& answer, bool window = true,
                       bool axes = true) {
  const std::unique_ptr<TDraw2D> student = plotting::MakeFreshPlot();
  plotting::TDrawRecord record;
  // Attached before Framed runs, so that the window, the axes and the black triangle go into the
  // record along with the answer.
  student->Record = &record;
  Framed(*student, answer, window, axes);
  // Detached as soon as drawing ends. The record is declared after the plot and so is destroyed
  // before it; without this the plot would be left with a pointer to a dead object.
  student->Record = nullptr;
  const std::unique_ptr<TDraw2D> expected = plotting::MakeFreshPlot();
  course::ReplayRecord(exercise.Solution, *expected);
  return course::CheckAnswer(exercise, record,
                             course::SamePicture(*student->Image1->Picture()->Bitmap(),
                                                 *expected->Image1->Picture()->Bitmap()));
}

// The image of ABC under m, drawn in the colour.
void Image(TDraw2D& d, const TMatrix3& m, Byte r, Byte g, Byte b) {
  // The image of B is called bb because b is already the blue component.
  TPoint3 a, bb, c;
  d.TransformTriangle(A, B, C, m, a, bb, c);
  d.Triangle(a, bb, c, r, g, b);
}

// With row vectors the leftmost factor moves the point first. For shift (-2, -2), turn 90, shift
// (2, 2), the point (1, 1) goes to (-1, -1), (1, -1) and then (3, 1). The list must not be empty,
// since the first factor is read unconditionally. The running product is both the left operand and
// the result, so MatrixTimesMatrix has to allow that overlap.
TMatrix3 Product(TDraw2D& d, std::vector<TMatrix3> factors) {
  TMatrix3 m = factors[0];
  for (std::size_t i = 1; i < factors.size(); ++i)
    d.MatrixTimesMatrix(m, factors[i], m);
  return m;
}

// The shift stands in the third row of the matrix, so it acts on points whose third coordinate is
// 1. Shift(d, 0, 0) serves as the identity.
TMatrix3 Shift(TDraw2D& d, double x, double y) {
  TMatrix3 m;
  d.TranslationMatrix({x, y, 1}, m);
  return m;
}
// Takes degrees and converts them, since RotationMatrix expects radians. Positive angles turn
// counter-clockwise: 90 sends (x, y) to (-y, x).
TMatrix3 Turn(TDraw2D& d, double degrees) {
  TMatrix3 m;
  d.RotationMatrix(d.DegreesToRadians(degrees), m);
  return m;
}
// Mirrors in the x axis, so it is y that changes sign: (4, 1) goes to (4, -1).
TMatrix3 MirrorX(TDraw2D& d) {
  TMatrix3 m;
  d.ReflectionXMatrix(m);
  return m;
}
// Mirrors in the y axis, so it is x that changes sign: (4, 1) goes to (-4, 1).
TMatrix3 MirrorY(TDraw2D& d) {
  TMatrix3 m;
  d.ReflectionYMatrix(m);
  return m;
}
// Swaps the coordinates: (4, 1) goes to (1, 4). The matrix is symmetric and its own inverse, so
// neither transposing nor inverting it changes anything.
const TMatrix3 kMirrorYEqualsX{{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}};

// For a rotation the transpose is also the inverse. For a shift it moves the numbers from the
// third row to the third column, where they no longer reach x or y.
TMatrix3 Transposed(const TMatrix3& m) {
  TMatrix3 t;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      t.M[r][c] = m.M[c][r];
  return t;
}

// Right answers written in other ways than the teacher's solutions: other builders and
// products, literal matrices, point by point, one factor at a time, vertices worked out by hand.
TEST(Check, RightAnswersWrittenDifferentlyAreRight) {
  // Each answer must give the same pixels as the solution although its calls and its rounding may
  // differ. The how text is there to identify a failing case.
  const struct {
    const char* exercise;
    const char* how;
    Answer answer;
  } cases[] = {
      {"reflect-in-x-axis", "a literal matrix",
       [](TDraw2D& d) {
         Image(d, {{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}}, 0, 0, 160);
       }},
      {"reflect-in-x-axis", "point by point",
       [](TDraw2D& d) {
         TPoint3 a, b, c;
         const TMatrix3 m = MirrorX(d);
         d.PointTimesMatrix(A, m, a);
         d.PointTimesMatrix(B, m, b);
         d.PointTimesMatrix(C, m, c);
         d.Triangle(a, b, c, 0, 0, 160);
       }},
      {"reflect-in-x-axis", "vertices by hand",
       [](TDraw2D& d) {
         // No matrix is involved here; the vertices are those of ABC with y negated, in the same
         // order.
         d.Triangle({1, -1, 1}, {4, -1, 1}, {1, -3, 1}, 0, 0, 160);
       }},
      {"reflect-in-x-axis", "a half turn times the other mirror",
       [](TDraw2D& d) {
         // The half turn gives (-x, -y) and the y mirror turns the sign of x back, which leaves
         // (x, -y).
         TMatrix3 half;
         d.PointReflectionMatrix(half);
         Image(d, Product(d, {half, MirrorY(d)}), 0, 0, 160);
       }},
      {"reflect-in-x-axis", "three segments for the triangle",
       [](TDraw2D& d) {
         // Each segment starts where the one before ended and the third returns to (1, -1), so the
         // outline is closed.
         d.Segment({1, -1, 1}, {4, -1, 1}, 0, 0, 160);
         d.Segment({4, -1, 1}, {1, -3, 1}, 0, 0, 160);
         d.Segment({1, -3, 1}, {1, -1, 1}, 0, 0, 160);
       }},
      {"reflect-in-x-axis", "the mirror three times over",
       [](TDraw2D& d) {
         // Two equal mirrors cancel, so three of them act as one.
         Image(d, Product(d, {MirrorX(d), MirrorX(d), MirrorX(d)}), 0, 0, 160);
       }},
      {"rotate-about-a-point", "the factors grouped the other way",
       [](TDraw2D& d) {
         // Product multiplies from the left; here the right-hand pair is multiplied first. Matrix
         // products are associative, so the map is the same as long as the left-to-right order of
         // the factors is kept.
         TMatrix3 turnBack;
         d.MatrixTimesMatrix(Turn(d, 90), Shift(d, 2, 2), turnBack);
         TMatrix3 m;
         d.MatrixTimesMatrix(Shift(d, -2, -2), turnBack, m);
         Image(d, m, 0, 0, 160);
       }},
      {"rotate-about-a-point", "a literal matrix: (x, y) to (4 - y, x)",
       [](TDraw2D& d) {
         // The centre stays where it is, as it must: (2, 2) goes to (4 - 2, 2).
         Image(d, {{{0, 1, 0}, {-1, 0, 0}, {4, 0, 1}}}, 0, 0, 160);
       }},
      {"rotate-about-a-point", "vertices by hand",
       [](TDraw2D& d) {
         // By the rule (4 - y, x), A goes to (3, 1), B to (3, 4) and C to (1, 1).
         d.Triangle({3, 1, 1}, {3, 4, 1}, {1, 1, 1}, 0, 0, 160);
       }},
      {"rotate-about-a-point", "one factor at a time",
       [](TDraw2D& d) {
         TPoint3 a = A, b = B, c = C;
         // The factors are taken in the order in which they stand in the product, and the points
         // are overwritten at each step, so each factor acts on the result of the one before.
         for (const TMatrix3& m : {Shift(d, -2, -2), Turn(d, 90), Shift(d, 2, 2)})
           d.TransformTriangle(a, b, c, m, a, b, c);
         d.Triangle(a, b, c, 0, 0, 160);
       }},
      {"rotate-about-a-point", "three quarter turns the other way",
       [](TDraw2D& d) {
         // -270 and 90 degrees are the same turn; the sines and cosines may differ in their last
         // bits, which must not change a pixel.
         Image(d, Product(d, {Shift(d, -2, -2), Turn(d, -270), Shift(d, 2, 2)}), 0, 0, 160);
       }},
      {"reflect-in-y-equals-x", "the mirror as a quarter turn after the x mirror",
       [](TDraw2D& d) {
         // The x mirror gives (x, -y), and the quarter turn sends that to (y, x).
         Image(d, Product(d, {MirrorX(d), Turn(d, 90)}), 0, 128, 0);
       }},
      {"reflect-in-y-equals-x", "vertices by hand",
       [](TDraw2D& d) {
         // A lies on the mirror line and stays; B goes to (1, 4) and C to (3, 1).
         d.Triangle({1, 1, 1}, {1, 4, 1}, {3, 1, 1}, 0, 128, 0);
       }},
      {"glide-along-x-axis", "the shift first: it commutes with this mirror",
       [](TDraw2D& d) {
         // Both orders give (x + 3, -y), because the shift runs along the mirror line. A shift
         // with a y part would not commute.
         Image(d, Product(d, {Shift(d, 3, 0), MirrorX(d)}), 128, 0, 128);
       }},
      {"glide-along-x-axis", "a literal matrix",
       [](TDraw2D& d) {
         Image(d, {{{1, 0, 0}, {0, -1, 0}, {3, 0, 1}}}, 128, 0, 128);
       }},
      {"glide-along-x-axis", "vertices by hand",
       [](TDraw2D& d) {
         d.Triangle({4, -1, 1}, {7, -1, 1}, {4, -3, 1}, 128, 0, 128);
       }},
      {"translate-then-rotate", "one factor at a time",
       [](TDraw2D& d) {
         TPoint3 a = A, b = B, c = C;
         d.TransformTriangle(a, b, c, Shift(d, -5, 2), a, b, c);
         d.TransformTriangle(a, b, c, Turn(d, 60), a, b, c);
         d.Triangle(a, b, c, 128, 0, 0);
       }},
      {"translate-then-rotate", "the turn first, then the turned shift",
       [](TDraw2D& d) {
         TPoint3 v;
         // The third coordinate is 0 so that the shift is treated as a direction. Turning p + s
         // gives the turned p plus the turned s, so the shift that follows the turn has to be the
         // turned one, about (-4.23, -3.33).
         d.PointTimesMatrix({-5, 2, 0}, Turn(d, 60), v);
         Image(d, Product(d, {Turn(d, 60), Shift(d, v.x, v.y)}), 128, 0, 0);
       }},
      {"two-reflections-make-a-rotation", "the quarter turn it is",
       [](TDraw2D& d) { Image(d, Turn(d, 90), 0, 0, 160); }},
      {"undo-a-rotation", "the turn by 330 degrees",
       [](TDraw2D& d) { Image(d, Turn(d, 330), 0, 128, 128); }},
      {"two-images-of-one-triangle", "in the other order",
       [](TDraw2D& d) {
         // The blue and the green image lie in different quadrants and do not overlap, so the
         // drawing order leaves the same pixels.
         Image(d, Shift(d, 0, -6), 0, 128, 0);
         Image(d, MirrorY(d), 0, 0, 160);
       }},
      {"two-images-of-one-triangle", "literal matrices",
       [](TDraw2D& d) {
         Image(d, {{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, 0, 0, 160);
         Image(d, {{{1, 0, 0}, {0, 1, 0}, {0, -6, 1}}}, 0, 128, 0);
       }},
      {"two-images-of-one-triangle", "vertices by hand",
       [](TDraw2D& d) {
         // Blue negates x, so B goes to (-4, 1); green lowers y by 6, so C goes to (1, -3).
         d.Triangle({-1, 1, 1}, {-4, 1, 1}, {-1, 3, 1}, 0, 0, 160);
         d.Triangle({1, -5, 1}, {4, -5, 1}, {1, -3, 1}, 0, 128, 0);
       }},
      {"two-images-of-one-triangle", "the y mirror as a half turn and the x mirror",
       [](TDraw2D& d) {
         TMatrix3 half;
         d.PointReflectionMatrix(half);
         // The half turn gives (-x, -y), and the x mirror restores y, leaving (-x, y).
         Image(d, Product(d, {half, MirrorX(d)}), 0, 0, 160);
         Image(d, Shift(d, 0, -6), 0, 128, 0);
       }},
      {"two-images-of-one-triangle", "the shift as two shifts",
       [](TDraw2D& d) {
         Image(d, MirrorY(d), 0, 0, 160);
         // Shifts add up: -2 and -4 make the required -6.
         Image(d, Product(d, {Shift(d, 0, -2), Shift(d, 0, -4)}), 0, 128, 0);
       }},
      {"reflect-in-y-equals-x", "the y mirror, then a quarter turn clockwise",
       [](TDraw2D& d) {
         // The y mirror gives (-x, y); the clockwise quarter turn sends (x, y) to (y, -x), so the
         // result is (y, x).
         Image(d, Product(d, {MirrorY(d), Turn(d, -90)}), 0, 128, 0);
       }},
      {"reflect-in-y-equals-x", "point by point with the literal matrix",
       [](TDraw2D& d) {
         TPoint3 a, b, c;
         d.PointTimesMatrix(A, kMirrorYEqualsX, a);
         d.PointTimesMatrix(B, kMirrorYEqualsX, b);
         d.PointTimesMatrix(C, kMirrorYEqualsX, c);
         d.Triangle(a, b, c, 0, 128, 0);
       }},
      {"reflect-in-y-equals-x", "the mirror times the identity",
       [](TDraw2D& d) {
         Image(d, Product(d, {kMirrorYEqualsX, Shift(d, 0, 0)}), 0, 128, 0);
       }},
      {"glide-along-x-axis", "one factor at a time",
       [](TDraw2D& d) {
         TPoint3 a = A, b = B, c = C;
         d.TransformTriangle(a, b, c, MirrorX(d), a, b, c);
         d.TransformTriangle(a, b, c, Shift(d, 3, 0), a, b, c);
         d.Triangle(a, b, c, 128, 0, 128);
       }},
      {"glide-along-x-axis", "the x mirror as a half turn and the y mirror",
       [](TDraw2D& d) {
         TMatrix3 half;
         d.PointReflectionMatrix(half);
         // The first two factors make (x, -y), the x mirror, and the shift then gives (x + 3, -y).
         Image(d, Product(d, {half, MirrorY(d), Shift(d, 3, 0)}), 128, 0, 128);
       }},
      {"translate-then-rotate", "point by point",
       [](TDraw2D& d) {
         const TMatrix3 m = Product(d, {Shift(d, -5, 2), Turn(d, 60)});
         TPoint3 a, b, c;
         d.PointTimesMatrix(A, m, a);
         d.PointTimesMatrix(B, m, b);
         d.PointTimesMatrix(C, m, c);
         d.Triangle(a, b, c, 128, 0, 0);
       }},
      {"translate-then-rotate", "the shifted vertices by hand, then the turn",
       [](TDraw2D& d) {
         TPoint3 a, b, c;
         // These are A, B and C moved by (-5, 2): for example C, (1, 3), becomes (-4, 5).
         d.TransformTriangle({-4, 3, 1}, {-1, 3, 1}, {-4, 5, 1}, Turn(d, 60), a, b, c);
         d.Triangle(a, b, c, 128, 0, 0);
       }},
      {"translate-then-rotate", "the turn by -300 degrees",
       [](TDraw2D& d) {
         Image(d, Product(d, {Shift(d, -5, 2), Turn(d, -300)}), 128, 0, 0);
       }},
      {"two-reflections-make-a-rotation", "the product of the two mirrors",
       [](TDraw2D& d) {
         // The x mirror gives (x, -y) and the swap makes it (-y, x), which is the quarter turn. In
         // the other order the turn would be clockwise.
         Image(d, Product(d, {MirrorX(d), kMirrorYEqualsX}), 0, 0, 160);
       }},
      {"two-reflections-make-a-rotation", "a literal quarter turn",
       [](TDraw2D& d) {
         Image(d, {{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}, 0, 0, 160);
       }},
      {"two-reflections-make-a-rotation", "vertices by hand",
       [](TDraw2D& d) {
         d.Triangle({-1, 1, 1}, {-1, 4, 1}, {-3, 1, 1}, 0, 0, 160);
       }},
      {"two-reflections-make-a-rotation", "one mirror at a time",
       [](TDraw2D& d) {
         TPoint3 a = A, b = B, c = C;
         d.TransformTriangle(a, b, c, MirrorX(d), a, b, c);
         d.TransformTriangle(a, b, c, kMirrorYEqualsX, a, b, c);
         d.Triangle(a, b, c, 0, 0, 160);
       }},
      {"undo-a-rotation", "the turn's transpose, its inverse",
       [](TDraw2D& d) { Image(d, Transposed(Turn(d, 30)), 0, 128, 128); }},
      {"undo-a-rotation", "the angle negated in radians",
       [](TDraw2D& d) {
         TMatrix3 m;
         // Bypasses Turn to negate the angle after the conversion instead of before it.
         d.RotationMatrix(-d.DegreesToRadians(30), m);
         Image(d, m, 0, 128, 128);
       }},
      {"undo-a-rotation", "point by point",
       [](TDraw2D& d) {
         const TMatrix3 m = Turn(d, -30);
         TPoint3 a, b, c;
         d.PointTimesMatrix(A, m, a);
         d.PointTimesMatrix(B, m, b);
         d.PointTimesMatrix(C, m, c);
         d.Triangle(a, b, c, 0, 128, 128);
       }},
      {"undo-a-rotation", "two turns back, by 10 and 20 degrees",
       [](TDraw2D& d) {
         // Turns about the same point add their angles, here to -30 degrees.
         Image(d, Product(d, {Turn(d, -10), Turn(d, -20)}), 0, 128, 128);
       }},
  };
  for (const auto& c : cases) {
    const course::TCheck check = Checked(Exercise(c.exercise), c.answer);
    EXPECT_TRUE(check.Right) << c.exercise << ", " << c.how << ":\n" << course::CheckWords(check);
    // The exact text is compared, so a right answer that also drew a remark of some kind would
    // fail here.
    EXPECT_EQ(course::CheckWords(check),
              "Right: your picture is the expected one, pixel for pixel.\n")
        << c.exercise << ", " << c.how;
  }
}

// The numbers may be fewer than the list for the kind allows: just those given are compared. {60}
// checks the angle and leaves the centre open, and an empty list checks the kind alone.
struct ExpectedMap {
  TMapKind kind;
  std::vector<double> numbers; // translation: x, y; rotation: degrees, centre x, y;
                               // reflection: line degrees, point x, y; glide: those and shift
};

void ExpectMap(const course::TMapName& name, const ExpectedMap& e, const std::string& trace) {
  // The assertion leaves this function but not the calling test, so after a wrong kind the numbers
  // are skipped and the next case still runs. The enums are cast to int so that a failure can
  // print them.
  ASSERT_EQ(int(name.Kind), int(e.kind)) << trace << course::MapWords(name);
  std::vector<double> got;
  // The order of the values in each branch has to match the order described at ExpectedMap, since
  // they are compared by position.
  switch (name.Kind) {
  case TMapKind::Translation:
    got = {name.Vector[0], name.Vector[1]};
    break;
  case TMapKind::Rotation:
    got = {name.Degrees, name.Centre[0], name.Centre[1]};
    break;
  case TMapKind::Reflection:
    got = {name.LineDegrees, name.LinePoint[0], name.LinePoint[1]};
    break;
  case TMapKind::GlideReflection:
    got = {name.LineDegrees, name.LinePoint[0], name.LinePoint[1], name.Shift};
    break;
  default:
    break;
  }
  // Cuts the values down to the ones the case gives. A list longer than the kind provides would be
  // filled up with zeros, so a case should not give more numbers than its kind has.
  got.resize(e.numbers.size());
  for (std::size_t i = 0; i < e.numbers.size(); ++i)
    EXPECT_NEAR(got[i], e.numbers[i], 1e-9) << trace << course::MapWords(name);
}

// Seeded wrong answers: the finding of the answer figure, its student map and the mistakes, as
// worked out by hand.
TEST(Check, WrongAnswersAreNamedWithTheirMistake) {
  // The mistakes are compared as a whole vector, so both their order and their number count. For
  // kinds other than Different the student map is left empty and is not looked at.
  const struct {
    const char* exercise;
    const char* what;
    Answer answer;
    TFindingKind kind;
    ExpectedMap student;
    std::vector<std::string> mistakes;
  } cases[] = {
      {"reflect-in-x-axis",
       "the y mirror",
       [](TDraw2D& d) { Image(d, MirrorY(d), 0, 0, 160); },
       TFindingKind::Different,
       {TMapKind::Reflection, {90, 0, 0}},
       {"wrong-axis"}},
      {"rotate-about-a-point",
       "the factors in the order for column vectors",
       [](TDraw2D& d) {
         // (-2, -2) is the fixed point: the first shift takes it to the origin, the turn leaves it
         // there and the last shift brings it back.
         Image(d, Product(d, {Shift(d, 2, 2), Turn(d, 90), Shift(d, -2, -2)}), 0, 0, 160);
       },
       TFindingKind::Different,
       {TMapKind::Rotation, {90, -2, -2}},
       {"reversed-order"}},
      {"rotate-about-a-point",
       "matrices written for column vectors",
       [](TDraw2D& d) {
         Image(d,
               Product(d, {Transposed(Shift(d, -2, -2)), Transposed(Turn(d, 90)),
                           Transposed(Shift(d, 2, 2))}),
               0, 0, 160);
       },
       // The shifts land in the third column, which drawing never reads; R transposed turns
       // the other way.
       TFindingKind::Different,
       {TMapKind::Rotation, {-90, 0, 0}},
       {"transposed"}},
      {"rotate-about-a-point",
       "90 given as radians",
       [](TDraw2D& d) {
         TMatrix3 turn;
         // Calls RotationMatrix directly, because Turn would convert the 90 to radians.
         d.RotationMatrix(90, turn);
         Image(d, Product(d, {Shift(d, -2, -2), turn, Shift(d, 2, 2)}), 0, 0, 160);
       },
       // 90 radians is 5156.62 degrees, 116.62 degrees past 14 whole turns, about P.
       TFindingKind::Different,
       {TMapKind::Rotation, {90 * 180 / M_PI - 14 * 360, 2, 2}},
       {"degrees-as-radians"}},
      {"rotate-about-a-point",
       "points with w = 0",
       [](TDraw2D& d) {
         const TMatrix3 m = Product(d, {Shift(d, -2, -2), Turn(d, 90), Shift(d, 2, 2)});
         TPoint3 a, b, c;
         // With a third coordinate of 0 the third row of the matrix adds nothing, so both shifts
         // drop out and A goes to (-1, 1), a turn about the origin.
         d.TransformTriangle({1, 1, 0}, {4, 1, 0}, {1, 3, 0}, m, a, b, c);
         d.Triangle(a, b, c, 0, 0, 160);
       },
       TFindingKind::Different,
       {TMapKind::Rotation, {90, 0, 0}},
       {"lost-translation"}},
      {"rotate-about-a-point",
       "clockwise",
       [](TDraw2D& d) {
         // The centre is right and just the sign of the angle is wrong, so A ends at (1, 3)
         // instead of (3, 1).
         Image(d, Product(d, {Shift(d, -2, -2), Turn(d, -90), Shift(d, 2, 2)}), 0, 0, 160);
       },
       TFindingKind::Different,
       {TMapKind::Rotation, {-90, 2, 2}},
       {"inverse"}},
      {"rotate-about-a-point",
       "about (1, 1)",
       [](TDraw2D& d) {
         // A is itself the centre here and stays at (1, 1), while the angle is the one asked for.
         Image(d, Product(d, {Shift(d, -1, -1), Turn(d, 90), Shift(d, 1, 1)}), 0, 0, 160);
       },
       TFindingKind::Different,
       {TMapKind::Rotation, {90, 1, 1}},
       {"wrong-centre"}},
      {"reflect-in-y-equals-x",
       "the mirror y = -x",
       [](TDraw2D& d) {
         // Sends (x, y) to (-y, -x), whose mirror line has the direction 135 degrees.
         Image(d, {{{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}}}, 0, 128, 0);
       },
       TFindingKind::Different,
       {TMapKind::Reflection, {135, 0, 0}},
       {"wrong-axis"}},
      {"glide-along-x-axis",
       // The mirror is its own transpose and a transposed shift is lost in the third column:
       // written for column vectors, the product draws this too.
       "the shift lost",
       [](TDraw2D& d) { Image(d, MirrorX(d), 128, 0, 128); },
       TFindingKind::Different,
       {TMapKind::Reflection, {0, 0, 0}},
       {"transposed", "lost-translation"}},
      {"glide-along-x-axis",
       "the y mirror: (x, y) to (3 - x, y), the mirror x = 1.5",
       [](TDraw2D& d) {
         // The shift is at right angles to the mirror line, so it moves the line to x = 1.5 and
         // the result is a plain reflection, not a glide.
         Image(d, Product(d, {MirrorY(d), Shift(d, 3, 0)}), 128, 0, 128);
       },
       TFindingKind::Different,
       {TMapKind::Reflection, {90, 1.5, 0}},
       {"wrong-axis"}},
      {"translate-then-rotate",
       "rotated first",
       [](TDraw2D& d) {
         // Reversing the factors keeps the angle of 60 degrees and changes the centre, so the
         // angle alone does not tell this answer from the right one.
         Image(d, Product(d, {Turn(d, 60), Shift(d, -5, 2)}), 128, 0, 0);
       },
       TFindingKind::Different,
       {TMapKind::Rotation, {60}},
       {"reversed-order"}},
      {"undo-a-rotation",
       "turned on instead of back",
       [](TDraw2D& d) { Image(d, Turn(d, 30), 0, 128, 128); },
       TFindingKind::Different,
       // A transposed rotation is the inverse one: the picture cannot tell them apart.
       {TMapKind::Rotation, {30, 0, 0}},
       {"transposed", "inverse"}},
      {"two-images-of-one-triangle",
       "the green one moved from the blue image",
       [](TDraw2D& d) {
         TPoint3 a, b, c;
         d.TransformTriangle(A, B, C, MirrorY(d), a, b, c);
         d.Triangle(a, b, c, 0, 0, 160);
         // Starts from the blue vertices left in a, b and c, not from A, B and C. A thus ends at
         // (-1, -5) instead of (1, -5), and the map that is named runs from ABC to that figure.
         d.TransformTriangle(a, b, c, Shift(d, 0, -6), a, b, c);
         d.Triangle(a, b, c, 0, 128, 0);
       },
       // The y mirror, then down by 6: a glide along the y axis, direction 90 degrees.
       TFindingKind::Different,
       {TMapKind::GlideReflection, {90, 0, 0, -6}},
       {"from-an-image"}},
      {"reflect-in-x-axis",
       "twice as large: no isometry",
       [](TDraw2D& d) {
         // The lengths double, so the map is neither a turn, a mirror, a shift nor a glide; it is
         // reported as affine, with no known mistake.
         Image(d, {{{2, 0, 0}, {0, -2, 0}, {0, 0, 1}}}, 0, 0, 160);
       },
       TFindingKind::Different,
       {TMapKind::Affine, {}},
       {}},
      {"reflect-in-x-axis",
       "the right place in green",
       [](TDraw2D& d) { Image(d, MirrorX(d), 0, 128, 0); },
       TFindingKind::Colour,
       {},
       {}},
      {"reflect-in-x-axis", "no answer", [](TDraw2D&) {}, TFindingKind::Missing, {}, {}},
      {"reflect-in-x-axis",
       "a pen 1 pixel wide",
       [](TDraw2D& d) {
         // The black triangle is already drawn at width 2, so the thin pen affects the answer
         // alone.
         d.Image1->Canvas()->Pen->Width = 1;
         Image(d, MirrorX(d), 0, 0, 160);
       },
       TFindingKind::Pen,
       {},
       {}},
  };
  for (const auto& c : cases) {
    const std::string trace = std::string(c.exercise) + ", " + c.what + ": ";
    const course::TCheck check = Checked(Exercise(c.exercise), c.answer);
    EXPECT_FALSE(check.Right) << trace;
    // The last answer figure's finding.
    const course::TFinding* finding = nullptr;
    // Findings of kind Same are passed over. With two images, where the blue one is right and the
    // green one wrong, this picks the green one.
    for (const course::TFinding& f : check.Findings)
      if (f.Kind != TFindingKind::Same) finding = &f;
    // Must stop the test here, because the pointer is dereferenced below; the cases after this one
    // are then not run.
    ASSERT_NE(finding, nullptr) << trace << course::CheckWords(check);
    EXPECT_EQ(int(finding->Kind), int(c.kind)) << trace << course::CheckWords(check);
    EXPECT_EQ(finding->Mistakes, c.mistakes) << trace << course::CheckWords(check);
    // The other kinds have no maps to compare in this table. Both maps must be present before the
    // student's one is dereferenced.
    if (c.kind == TFindingKind::Different) {
      ASSERT_TRUE(finding->StudentMap && finding->ExpectedMap) << trace;
      ExpectMap(*finding->StudentMap, c.student, trace);
    }
  }
}

// The answer itself is right in each of these checks, so the verdict depends on the frame or on
// the additional figure.
TEST(Check, TheFrameIsCheckedToo) {
  const course::TExercise exercise = Exercise("reflect-in-x-axis");
  const Answer right = [](TDraw2D& d) { Image(d, MirrorX(d), 0, 0, 160); };
  const course::TCheck noWindow = Checked(exercise, right, false, true);
  EXPECT_FALSE(noWindow.Right);
  // A missing window has to be the first finding; at() throws on an empty list, which fails the
  // test instead of reading past the end.
  EXPECT_EQ(int(noWindow.Findings.at(0).Kind), int(TFindingKind::Window));
  const course::TCheck noAxes = Checked(exercise, right, true, false);
  EXPECT_FALSE(noAxes.Right);
  // Two findings are expected, one for each missing axis; the assertion keeps the indexing below
  // within the list.
  ASSERT_GE(noAxes.Findings.size(), 2u);
  EXPECT_EQ(int(noAxes.Findings[0].Kind), int(TFindingKind::Axes));
  EXPECT_EQ(int(noAxes.Findings[1].Kind), int(TFindingKind::Axes));
  // The required image is drawn first and a purple one is added, so the additional figure is
  // expected as the last finding.
  const course::TCheck extra = Checked(exercise, [&](TDraw2D& d) {
    right(d);
    Image(d, MirrorY(d), 128, 0, 128);
  });
  EXPECT_FALSE(extra.Right);
  EXPECT_EQ(int(extra.Findings.back().Kind), int(TFindingKind::Extra));
}

// The words a student reads, and the data, of the issue's own example.
TEST(Check, WordsAndDataOfAReversedProduct) {
  const course::TCheck check = Checked(Exercise("rotate-about-a-point"), [](TDraw2D& d) {
    Image(d, Product(d, {Shift(d, 2, 2), Turn(d, 90), Shift(d, -2, -2)}), 0, 0, 160);
  });
  // The whole text is compared byte by byte, including the degree sign and the typographic minus
  // signs, so the encoding of this source must match that of the output.
  EXPECT_EQ(course::CheckWords(check),
            "Not yet right: your picture differs from the expected one.\n"
            "Your dark blue triangle is the rotation by 90° about (−2, −2); the exercise asks "
            "for the rotation by 90° about (2, 2). The factors of your product are in the order "
            "for column vectors: with row vectors the point is moved by the left factor first.\n");
  const std::string json = course::CheckJson(check);
  // Searches for fragments instead of comparing the whole document, so other fields may change
  // freely. The fragments with line breaks also fix the indentation of the arrays.
  for (const char* part :
       {"\"exercise\": \"rotate-about-a-point\"", "\"verdict\": \"wrong\"",
        "\"kind\": \"different\"", "\"mistakes\": [\n        \"reversed-order\"\n      ]",
        "\"colour\": [\n          0,\n          0,\n          160\n        ]",
        "\"kind\": \"rotation\""})
    EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
}

} // namespace
