// The bitmap-only TrueType copies of the described faces, which a widget toolkit draws the
// captions with (DescribedFace::WidgetCopy).
#pragma once

#include "platform/text/described_faces.h"

namespace text {

// Checks that the face's copy draws, at each strike of the face's file, what the canvas draws
// with that strike: the same lines, and for every character of the face's code page the same
// glyph, or none. Throws rtl::Exception with a one-line message naming the copy otherwise.
void CheckWidgetCopy(const DescribedFace& face);

} // namespace text
