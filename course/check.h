// The check of an answer: right when its picture is the expected one, pixel for pixel; else,
// figure by figure, what is wrong, the map that the student's figure is and the known mistake
// that explains it, in words and as data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "course/exercise.h"
#include "course/plane_map.h"
#include "plotting/draw_record.h"

namespace course {

enum class TFindingKind { Same, Different, Missing, Extra, Colour, Pen, Axes, Window };
const char* FindingKindName(TFindingKind kind); // "same", "different", ...

// The known mistakes, by the names the data gives them.
inline constexpr const char* kMistakes[] = {"transposed",    "reversed-order", "degrees-as-radians",
                                            "inverse",       "wrong-axis",     "lost-translation",
                                            "from-an-image", "wrong-centre"};

struct TFinding {
  TFindingKind Kind = TFindingKind::Same;
  // The expected figure it is about: a triangle of a colour (for an extra one, the student's);
  // none for the axes and the window.
  bool AboutFigure = true;
  std::uint8_t R = 0, G = 0, B = 0;
  std::optional<TMapName> StudentMap{}, ExpectedMap{};
  std::vector<std::string> Mistakes{};
  std::string Words{};
};

struct TCheck {
  std::string Exercise;
  bool Right = false;
  std::vector<TFinding> Findings{};
};

// Checks the record of an answer; picturesEqual says whether its picture is the expected one.
// A right picture is the verdict "right" whatever the record says.
TCheck CheckAnswer(const TExercise& exercise, const plotting::TDrawRecord& answer,
                   bool picturesEqual);

// The verdict and the findings' words, one paragraph each.
std::string CheckWords(const TCheck& check);
// {"exercise", "verdict", "findings": [{"figure", "kind", "student_map", "expected_map",
// "mistakes", "words"}]}, as docs/checking.md describes it.
std::string CheckJson(const TCheck& check);

// A colour's name for the words: "dark blue", or "(r, g, b) coloured".
std::string ColourName(std::uint8_t r, std::uint8_t g, std::uint8_t b);

} // namespace course
