// Captions in the described faces under Qt: the bitmap-only TrueType copies of the faces as
// application fonts; a face with no copy that Qt can read has its captions drawn as pictures by
// the canvas's own text code.
#pragma once

#include <optional>

#include <QFont>
#include <QPixmap>

#include "platform/vcl/controls.h"

namespace qtws {

// Makes the copies known to Qt and the default font the system's, "MS Sans Serif" at 8 points,
// so error boxes are written in it too. Throws rtl::Exception, naming the package, when a copy
// cannot be read.
void LoadDescribedFaces();

QFont ToQFont(const vcl::TFont& font);

// The caption drawn as a picture, where the control's font has no face that Qt can use.
std::optional<QPixmap> DrawnCaption(vcl::TControl& control);

} // namespace qtws
