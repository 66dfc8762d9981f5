// Captions in the described faces under Qt: the bitmap-only TrueType copies of the faces as
// application fonts; a face with no copy that Qt can read has its captions drawn as pictures by
// the canvas's own text code.
#pragma once

#include <optional>

#include <QFont>
#include <QPixmap>

#include "platform/vcl/controls.h"

namespace qtws {

// Checks that each copy draws what the canvas draws (text/widget_copy.h): a copy damaged or
// replaced would write the captions in another face, or none. Throws rtl::Exception with a
// one-line message otherwise. Needs no toolkit: it runs before the toolkit starts.
void CheckDescribedFaceCopies();

// Makes the copies known to Qt and the default font the system's, "MS Sans Serif" at 8 points,
// so error boxes are written in it too. Throws rtl::Exception, naming the package, when a copy
// cannot be read.
void LoadDescribedFaces();

QFont ToQFont(const vcl::TFont& font);

// The caption drawn as a picture, where the control's font has no face that Qt can use.
std::optional<QPixmap> DrawnCaption(vcl::TControl& control);

} // namespace qtws
