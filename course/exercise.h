// An exercise as the check knows it: its words, the figures it asks for with the product of
// matrices that makes each (for naming mistakes), and the record of its teacher's solution.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plotting/draw_record.h"
#include "plotting/points.h"

namespace course {

// One factor of an answer's product, as the plot window's builders make it.
struct TFactor {
  enum class TKind {
    Translation,        // by (X, Y)
    Rotation,           // by Degrees, counter-clockwise about the origin
    ReflectionX,        // in the x axis
    ReflectionY,        // in the y axis
    PointReflection,    // through the origin
    ReflectionYEqualsX, // in the line y = x, a matrix written by hand
  };
  TKind Kind = TKind::Translation;
  double X = 0, Y = 0, Degrees = 0;

  // The matrix, for row vectors.
  plotting::TMatrix3 Matrix() const;
};

// A figure that the exercise asks for: a triangle of a colour, the image of the given triangle
// under the product of the factors, left factor first.
struct TAnswer {
  std::uint8_t R = 0, G = 0, B = 0;
  std::vector<TFactor> Factors;
};

struct TExercise {
  std::string Id, Title, Statement;
  std::vector<TAnswer> Answers;
  plotting::TDrawRecord Solution; // the record of the teacher's solution
};

// Reads an exercise's folder: exercise.json (id, title, statement, answers) and the solution's
// record, expected.json. Throws rtl::Exception naming the file and what is wrong.
TExercise LoadExercise(const std::string& folder);

} // namespace course
