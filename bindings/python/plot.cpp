/*
 * Gives each Plot a fresh plot window of its own and turns its surface into PNG bytes or a PNG
 * file, both through Scaled.
 */
#include "bindings/python/plot.h"

#include "picture/png_file.h"
#include "picture/scaled_bitmap.h"
#include "plotting/fresh_plot.h"

namespace quavenor_python {

namespace {

// The picture at the scale: the surface itself, or an enlarged copy.
template <class Write> auto Scaled(plotting::TDraw2D& form, int scale, Write write) {
  const vcl::TBitmap& surface = *form.Image1->Picture()->Bitmap();
  // Scale 1 needs no copy. Otherwise the enlarged bitmap is destroyed on return, so write must not
  // keep a reference to it.
  if (scale == 1) return write(surface);
  vcl::TBitmap enlarged;
  tools::ScaleBitmap(surface, scale, enlarged);
  return write(enlarged);
}

} // namespace

Plot::Plot() : form_(plotting::MakeFreshPlot()) {}

Plot::~Plot() = default;

std::string Plot::Png(int scale) {
  return Scaled(*form_, scale, [](const vcl::TBitmap& b) { return tools::PngBytes(b); });
}

void Plot::Save(const std::string& path, int scale) {
  Scaled(*form_, scale, [&path](const vcl::TBitmap& b) { tools::WritePng(b, path); });
}

} // namespace quavenor_python
