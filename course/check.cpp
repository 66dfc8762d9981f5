/*
 * Judges a student's recorded drawing against the exercise's solution and explains the differences
 * in sentences. The verdict itself comes from the caller, as picturesEqual; the comparison here
 * only finds reasons. CheckAnswer first checks the window and the axes, then lets each expected
 * triangle claim one of the student's, by colour first and by pixels second, and reports the
 * unclaimed ones. For a triangle on the wrong pixels, Different fits the plane map the student
 * drew and looks for a known mistake that would give that map. CheckWords joins the findings into
 * the text to show.
 */
#include "course/check.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace course {

namespace {

using plotting::TDrawRecord;
using plotting::TMatrix3;
using plotting::TPoint3;
using plotting::TRecordedKind;
using plotting::TRecordedOperation;

bool SameColour(const TRecordedOperation& op, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return op.R == r && op.G == g && op.B == b;
}
bool Black(const TRecordedOperation& op) {
  return SameColour(op, 0, 0, 0);
}

// The same pixels whatever vertex comes first.
bool SamePixels(const TRecordedOperation& a, const TRecordedOperation& b) {
  // Sorting copies leaves the recorded order alone. Y settles a tie in X, so two lists with the
  // same pixels sort alike.
  std::vector<vcl::TPoint> pa = a.Pixels, pb = b.Pixels;
  const auto before = [](const vcl::TPoint& p, const vcl::TPoint& q) {
    return p.X != q.X ? p.X < q.X : p.Y < q.Y;
  };
  std::sort(pa.begin(), pa.end(), before);
  std::sort(pb.begin(), pb.end(), before);
  return pa == pb;
}

bool SameFrame(const TRecordedOperation& a, const TRecordedOperation& b) {
  return a.Kind == b.Kind && a.Numbers == b.Numbers && SameColour(a, b.R, b.G, b.B) &&
         a.PenWidth == b.PenWidth;
}

std::vector<const TRecordedOperation*> Triangles(const TDrawRecord& record) {
  std::vector<const TRecordedOperation*> triangles;
  for (const TRecordedOperation& op : record.Operations)
    if (op.Kind == TRecordedKind::Triangle) triangles.push_back(&op);
  return triangles;
}

const TRecordedOperation* First(const TDrawRecord& record, TRecordedKind kind) {
  for (const TRecordedOperation& op : record.Operations)
    if (op.Kind == kind) return &op;
  return nullptr;
}

// A point is a row vector here, so a × b moves it by a first and by b second. Each entry is summed
// in long double and rounded to double once, at the end.
TMatrix3 Times(const TMatrix3& a, const TMatrix3& b) {
  TMatrix3 out{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      long double sum = 0;
      for (int k = 0; k < 3; ++k)
        sum += (long double)a.M[r][k] * b.M[k][c];
      out.M[r][c] = double(sum);
    }
  return out;
}

TMatrix3 Transposed(const TMatrix3& m) {
  TMatrix3 out{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      out.M[r][c] = m.M[c][r];
  return out;
}

// The drawn map of a product of matrices, each made by `make` from a factor, left first.
template <typename Make> TPlaneMap Product(const std::vector<TFactor>& factors, Make make) {
  // Starting from the identity makes an empty list the map that moves nothing. Each factor is
  // multiplied on at the right, so factors T, R, U give T × R × U.
  TMatrix3 m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (const TFactor& f : factors)
    m = Times(m, make(f));
  return DrawnMap(m);
}

struct Candidate {
  const char* Mistake;
  TPlaneMap Map;
};

// What each known mistake would have drawn for the answer.
std::vector<Candidate> MistakesOf(const TExercise& exercise, std::size_t answer,
                                  const std::vector<TPlaneMap>& expected) {
  const std::vector<TFactor>& factors = exercise.Answers[answer].Factors;
  using K = TFactor::TKind;
  const auto has = [&](auto test) { return std::any_of(factors.begin(), factors.end(), test); };
  std::vector<Candidate> candidates;
  // Each factor is transposed in its place and the order is kept, which is not the transpose of
  // the whole product: that would also reverse the order.
  candidates.push_back(
      {"transposed", Product(factors, [](const TFactor& f) { return Transposed(f.Matrix()); })});
  std::vector<TFactor> reversed(factors.rbegin(), factors.rend());
  candidates.push_back(
      {"reversed-order", Product(reversed, [](const TFactor& f) { return f.Matrix(); })});
  if (has([](const TFactor& f) { return f.Kind == K::Rotation; }))
    candidates.push_back({"degrees-as-radians", Product(factors, [](TFactor f) {
                            // f is a copy, so the exercise keeps its angle. Reading 90 as radians
                            // is a turn of 90 × 180 / π, about 5156.6 degrees, which draws the
                            // same as 116.6.
                            if (f.Kind == K::Rotation) f.Degrees *= 180 / std::numbers::pi;
                            return f.Matrix();
                          })});
  candidates.push_back({"inverse", Inverse(expected[answer])});
  const auto otherMirror = [](const TFactor& f) {
    switch (f.Kind) {
    case K::ReflectionX:
      return TFactor{.Kind = K::ReflectionY}.Matrix();
    case K::ReflectionY:
      return TFactor{.Kind = K::ReflectionX}.Matrix();
    case K::ReflectionYEqualsX:
      // The other mirror for y = x is y = -x: this matrix takes the row (2, 1, 1) to (-1, -2, 1).
      return TMatrix3{{{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}}};
    default:
      return f.Matrix();
    }
  };
  if (has([](const TFactor& f) {
        return f.Kind == K::ReflectionX || f.Kind == K::ReflectionY ||
               f.Kind == K::ReflectionYEqualsX;
      }))
    candidates.push_back({"wrong-axis", Product(factors, otherMirror)});
  if (has([](const TFactor& f) { return f.Kind == K::Translation; }))
    candidates.push_back({"lost-translation", Product(factors, [](const TFactor& f) {
                            // Only the translations become the identity. A rotation about a point,
                            // made as translation, rotation and translation back, is left as the
                            // same rotation about the origin.
                            return f.Kind == K::Translation
                                       ? TMatrix3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}
                                       : f.Matrix();
                          })});
  for (std::size_t other = 0; other < expected.size(); ++other)
    if (other != answer)
      candidates.push_back({"from-an-image", Then(expected[other], expected[answer])});
  return candidates;
}

// The keys are those that MistakesOf and Different use. A key with no branch falls through to the
// last return, the words for "wrong-centre", so a new mistake needs its own branch here.
std::string MistakeWords(const std::string& mistake) {
  if (mistake == "transposed")
    return "Your matrices are written for column vectors: here a point is a row vector, "
           "(x, y, 1) × M, so a translation sits in the bottom row and a rotation by a has sin a "
           "in its top row.";
  if (mistake == "reversed-order")
    return "The factors of your product are in the order for column vectors: with row vectors "
           "the point is moved by the left factor first.";
  if (mistake == "degrees-as-radians")
    return "Your angle is in degrees where RotationMatrix takes radians: turn it with "
           "DegreesToRadians first.";
  if (mistake == "inverse")
    return "Your map is the way back: the opposite angle, or the opposite vector.";
  if (mistake == "wrong-axis") return "You reflected in the other mirror.";
  if (mistake == "lost-translation")
    return "Your figure is the product without its translations: left out, or lost because a "
           "point has w = 0, where a row vector needs w = 1 to be moved by a matrix's bottom "
           "row.";
  if (mistake == "from-an-image")
    return "Your figure is built on an earlier image instead of the given triangle ABC.";
  return "Your angle is right but the centre is not: move the centre to the origin first, "
         "rotate, then move it back.";
}

std::string Triangle(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return ColourName(r, g, b) + " triangle";
}

TFinding Different(const TExercise& exercise, std::size_t answer, const TPlaneMap& student,
                   const std::vector<TPlaneMap>& expected) {
  const TAnswer& a = exercise.Answers[answer];
  TFinding f{.Kind = TFindingKind::Different, .R = a.R, .G = a.G, .B = a.B};
  f.StudentMap = NameMap(student);
  f.ExpectedMap = NameMap(expected[answer]);
  // A candidate counts when it equals the student's map but not the expected one. The second
  // condition matters for a single reflection, whose transpose and inverse are the reflection
  // itself and so no mistake.
  for (const Candidate& c : MistakesOf(exercise, answer, expected))
    if (!SameMap(c.Map, expected[answer]) && SameMap(c.Map, student) &&
        std::find(f.Mistakes.begin(), f.Mistakes.end(), c.Mistake) == f.Mistakes.end())
      f.Mistakes.push_back(c.Mistake);
  if (f.Mistakes.empty() && f.StudentMap->Kind == TMapKind::Rotation &&
      f.ExpectedMap->Kind == TMapKind::Rotation &&
      std::fabs(f.StudentMap->Degrees - f.ExpectedMap->Degrees) < 1e-9)
    f.Mistakes.push_back("wrong-centre");
  if (SameMap(student, expected[answer])) {
    // The points are right and the pixels are not: the mapping or the surface was changed.
    f.Words = "Your " + Triangle(a.R, a.G, a.B) + " has the right vertices, " +
              MapWords(*f.StudentMap) + ", but is drawn on other pixels: something changed the " +
              "plot's mapping (ScaleX, ScaleY, OffsetX, OffsetY) or its surface after SetWindow.";
    return f;
  }
  f.Words = "Your " + Triangle(a.R, a.G, a.B) + " is " + MapWords(*f.StudentMap) +
            "; the exercise asks for " + MapWords(*f.ExpectedMap) + ".";
  for (const std::string& m : f.Mistakes)
    f.Words += " " + MistakeWords(m);
  if (f.Mistakes.size() > 1)
    f.Words += " (The picture cannot tell these mistakes apart: each draws this figure.)";
  return f;
}

} // namespace

// The names are indexed by the enumerator's value, so they must keep the order of TFindingKind: a
// kind added there needs its name at the same place here.
const char* FindingKindName(TFindingKind kind) {
  constexpr const char* kNames[] = {"same",   "different", "missing", "extra",
                                    "colour", "pen",       "axes",    "window"};
  return kNames[int(kind)];
}

// Only an exact triple has a name: (0, 128, 0) and (0, 160, 0) are both "green", while (0, 129, 0)
// becomes "(0, 129, 0) coloured", which still reads well before "triangle".
std::string ColourName(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  static constexpr struct {
    std::uint8_t r, g, b;
    const char* name;
  } kNames[] = {{0, 0, 0, "black"},      {255, 0, 0, "red"},      {0, 0, 160, "dark blue"},
                {0, 0, 255, "blue"},     {0, 128, 0, "green"},    {0, 160, 0, "green"},
                {128, 0, 128, "purple"}, {128, 0, 0, "dark red"}, {200, 0, 0, "red"},
                {0, 128, 128, "teal"},   {255, 128, 0, "orange"}, {128, 128, 128, "grey"},
                {160, 160, 0, "olive"},  {255, 255, 255, "white"}};
  for (const auto& n : kNames)
    if (n.r == r && n.g == g && n.b == b) return n.name;
  return "(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) +
         ") coloured";
}

TCheck CheckAnswer(const TExercise& exercise, const TDrawRecord& answer, bool picturesEqual) {
  TCheck check{.Exercise = exercise.Id, .Right = picturesEqual};
  const TDrawRecord& solution = exercise.Solution;

  // The frame: the window before anything is drawn, the axes.
  const TRecordedOperation* window = First(solution, TRecordedKind::SetWindow);
  // Setting the window or the drawing size and clearing the plot do not count as drawing. The
  // student's window is looked for only before the first other operation, as one set later would
  // come too late for what is already drawn.
  const auto firstDrawing = std::find_if(
      answer.Operations.begin(), answer.Operations.end(), [](const TRecordedOperation& op) {
        return op.Kind != TRecordedKind::SetWindow && op.Kind != TRecordedKind::SetDrawingSize &&
               op.Kind != TRecordedKind::ClearPlot;
      });
  const auto studentWindow =
      std::find_if(answer.Operations.begin(), firstDrawing, [](const TRecordedOperation& op) {
        return op.Kind == TRecordedKind::SetWindow;
      });
  // The iterators are compared first because firstDrawing may be the end of the list, as for an
  // empty answer, and must not be dereferenced then. The window's numbers must agree exactly.
  if (window && (studentWindow == firstDrawing || studentWindow->Numbers != window->Numbers))
    check.Findings.push_back(
        {.Kind = TFindingKind::Window,
         .AboutFigure = false,
         .Words = studentWindow == firstDrawing
                      ? "Nothing sets the window before the drawing: start with SetWindow(-10, "
                        "10, -10, 10), or every point lands on the wrong pixel."
                      : "Your window is not the exercise's: start with SetWindow(-10, 10, -10, "
                        "10)."});
  for (TRecordedKind axis : {TRecordedKind::AxisX, TRecordedKind::AxisY}) {
    const TRecordedOperation* expected = First(solution, axis);
    if (!expected) continue;
    const bool drawn =
        std::any_of(answer.Operations.begin(), answer.Operations.end(),
                    [&](const TRecordedOperation& op) { return SameFrame(op, *expected); });
    if (!drawn)
      check.Findings.push_back(
          {.Kind = TFindingKind::Axes,
           .AboutFigure = false,
           .Words = std::string(axis == TRecordedKind::AxisX ? "The x axis" : "The y axis") +
                    " is missing or not as asked: " + plotting::KindName(axis) +
                    "(-10, 10, 0, 255, 0, 0) with a pen 1 pixel wide."});
  }

  // The given triangle, and the maps that take it to each expected figure.
  std::vector<const TRecordedOperation*> expectedTriangles = Triangles(solution);
  std::vector<const TRecordedOperation*> studentTriangles = Triangles(answer);
  // The solution has to draw the given triangle first. Without it there is nothing to fit maps
  // from, so only the findings on the frame are returned.
  const TRecordedOperation* given = expectedTriangles.empty() ? nullptr : expectedTriangles[0];
  if (!given) return check;
  const TPoint3 from[3] = {given->Points[0], given->Points[1], given->Points[2]};
  // The corners are handed over in recorded order, so the fitted map depends on which corner the
  // student passed first, while SamePixels does not.
  const auto mapTo = [&](const TRecordedOperation& figure) {
    TPlaneMap map;
    const TPoint3 to[3] = {figure.Points[0], figure.Points[1], figure.Points[2]};
    FitMap(from, to, map);
    return map;
  };
  std::vector<bool> used(studentTriangles.size(), false);
  // Hands out the first unclaimed student triangle that fits and marks it, so that one triangle
  // never answers two requests. The order of the calls decides who gets which: the given triangle,
  // then the answers in turn.
  const auto take = [&](auto fits) -> const TRecordedOperation* {
    for (std::size_t i = 0; i < studentTriangles.size(); ++i)
      if (!used[i] && fits(*studentTriangles[i])) {
        used[i] = true;
        return studentTriangles[i];
      }
    return nullptr;
  };
  // Claimed before the answers, so that ABC is not left over as an extra figure. A black triangle
  // on other pixels stays unclaimed here.
  if (!take([&](const TRecordedOperation& t) { return Black(t) && SamePixels(t, *given); }))
    check.Findings.push_back({.Kind = TFindingKind::Missing,
                              .Words =
                                  "The given triangle ABC, A(1, 1), B(4, 1), C(1, 3), is "
                                  "missing in black: draw it with Triangle(A, B, C, 0, 0, 0)."});

  // Both lists run parallel to exercise.Answers. An answer whose colour the solution does not draw
  // keeps its place with nullptr and a default map, or the later indexes would shift.
  std::vector<TPlaneMap> expectedMaps;
  std::vector<const TRecordedOperation*> answerFigures;
  for (const TAnswer& a : exercise.Answers) {
    // The search starts after the given triangle, which must not pass for an answer of the same
    // colour; begin() + 1 is valid because given exists.
    const auto figure =
        std::find_if(expectedTriangles.begin() + 1, expectedTriangles.end(),
                     [&](const TRecordedOperation* t) { return SameColour(*t, a.R, a.G, a.B); });
    answerFigures.push_back(figure == expectedTriangles.end() ? nullptr : *figure);
    expectedMaps.push_back(answerFigures.back() ? mapTo(*answerFigures.back()) : TPlaneMap{});
  }

  for (std::size_t i = 0; i < exercise.Answers.size(); ++i) {
    const TAnswer& a = exercise.Answers[i];
    const TRecordedOperation* expected = answerFigures[i];
    if (!expected) continue;
    const std::string name = Triangle(a.R, a.G, a.B);
    // Colour is tried before pixels, so a misplaced figure in the right colour gets its mistakes
    // explained rather than being called missing.
    if (const TRecordedOperation* s =
            take([&](const TRecordedOperation& t) { return SameColour(t, a.R, a.G, a.B); })) {
      // Pixels decide, not coordinates: a point off by a rounding error that still lands on the
      // same pixel is right.
      if (!SamePixels(*s, *expected)) {
        check.Findings.push_back(Different(exercise, i, mapTo(*s), expectedMaps));
      } else if (s->PenWidth != expected->PenWidth) {
        check.Findings.push_back(
            {.Kind = TFindingKind::Pen,
             .R = a.R,
             .G = a.G,
             .B = a.B,
             .Words = "Your " + name + " is in its place but drawn with a pen " +
                      std::to_string(s->PenWidth) + " pixels wide; the exercise asks for " +
                      std::to_string(expected->PenWidth) + "."});
      } else {
        TFinding same{.Kind = TFindingKind::Same, .R = a.R, .G = a.G, .B = a.B};
        same.StudentMap = same.ExpectedMap = NameMap(expectedMaps[i]);
        same.Words = "Your " + name + " is right: " + MapWords(*same.StudentMap) + ".";
        check.Findings.push_back(same);
      }
    } else if (const TRecordedOperation* s =
                   take([&](const TRecordedOperation& t) { return SamePixels(t, *expected); })) {
      // The numbers follow the name because two colours can share one: with (0, 160, 0) drawn in
      // place of (0, 128, 0), both names are "green".
      check.Findings.push_back({.Kind = TFindingKind::Colour,
                                .R = a.R,
                                .G = a.G,
                                .B = a.B,
                                .Words = "Your " + Triangle(s->R, s->G, s->B) +
                                         " is in the right place, but the " +
                                         "exercise asks for it in " + ColourName(a.R, a.G, a.B) +
                                         ", (" + std::to_string(a.R) + ", " + std::to_string(a.G) +
                                         ", " + std::to_string(a.B) + ")."});
    } else {
      TFinding missing{.Kind = TFindingKind::Missing, .R = a.R, .G = a.G, .B = a.B};
      missing.ExpectedMap = NameMap(expectedMaps[i]);
      missing.Words = "The " + name + " is missing: the exercise asks for " +
                      MapWords(*missing.ExpectedMap) + " of ABC, drawn in " +
                      ColourName(a.R, a.G, a.B) + ".";
      check.Findings.push_back(missing);
    }
  }
  // What no call of take claimed was not asked for. Of two red triangles where one is wanted, the
  // first drawn is judged above and the second lands here, unless it sits on the pixels of another
  // answer that lacks its own colour.
  for (std::size_t i = 0; i < studentTriangles.size(); ++i)
    if (!used[i]) {
      const TRecordedOperation& t = *studentTriangles[i];
      TFinding extra{.Kind = TFindingKind::Extra, .R = t.R, .G = t.G, .B = t.B};
      extra.StudentMap = NameMap(mapTo(t));
      extra.Words = "Your " + Triangle(t.R, t.G, t.B) + " (" + MapWords(*extra.StudentMap) +
                    ") is not asked for.";
      check.Findings.push_back(extra);
    }
  // A right picture is right however its figures were drawn (three segments for a triangle).
  if (check.Right)
    std::erase_if(check.Findings, [](const TFinding& f) { return f.Kind != TFindingKind::Same; });
  return check;
}

std::string CheckWords(const TCheck& check) {
  std::string words = check.Right ? "Right: your picture is the expected one, pixel for pixel."
                                  : "Not yet right: your picture differs from the expected one.";
  // Stays false only for a wrong picture whose findings are all Same, or that has none: then
  // something that no finding covers must differ, and the last sentence says so.
  bool explained = check.Right;
  for (const TFinding& f : check.Findings) {
    // Same findings are worded only for a wrong picture, where they tell the student which figures
    // to leave alone.
    if (f.Kind != TFindingKind::Same || !check.Right) words += "\n" + f.Words;
    explained = explained || f.Kind != TFindingKind::Same;
  }
  if (!explained)
    words += "\nEvery figure is in its place, so something else was drawn: pixels that no "
             "operation of the plot drew (on the canvas directly), or a figure of another kind.";
  return words + "\n";
}

} // namespace course
