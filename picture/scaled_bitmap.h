// Pictures enlarged by whole factors for slides and print.
#pragma once

#include "platform/vcl/graphics.h"

namespace tools {

// Makes target the source with every pixel repeated as a factor x factor square (nearest
// neighbour: no new colours, edges stay sharp). factor is at least 1.
void ScaleBitmap(const vcl::TBitmap& source, int factor, vcl::TBitmap& target);

} // namespace tools
