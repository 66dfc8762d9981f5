// The check's pictures: whether two are the same, and the difference picture.
#pragma once

#include "platform/vcl/graphics.h"

namespace course {

// The same size and every pixel the same colour.
bool SamePicture(const vcl::TBitmap& a, const vcl::TBitmap& b);

// The student's picture over the expected one (both the same size): each pixel the student drew
// as expected in its colour, each pixel the student drew otherwise in magenta (255, 0, 255), and
// each pixel of the expected picture that the student left white as a faint ghost of it (a
// quarter of its colour on white). Same inputs, same pixels, on every machine.
void DifferencePicture(const vcl::TBitmap& student, const vcl::TBitmap& expected,
                       vcl::TBitmap& out);

} // namespace course
