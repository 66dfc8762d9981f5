#include "bindings/python/plot.h"

#include "platform/vcl/layout.h"
#include "tools/png_file.h"
#include "tools/scaled_bitmap.h"

namespace quavenor_python {

namespace {

// The picture at the scale: the surface itself, or an enlarged copy.
template <class Write> auto Scaled(plotting::TDraw2D& form, int scale, Write write) {
  const vcl::TBitmap& surface = *form.Image1->Picture()->Bitmap();
  if (scale == 1) return write(surface);
  vcl::TBitmap enlarged;
  tools::ScaleBitmap(surface, scale, enlarged);
  return write(enlarged);
}

} // namespace

Plot::Plot() : form_(std::make_unique<plotting::TDraw2D>(nullptr)) {
  // The steps of the control window's creation handler that shape the surface; the window's
  // caption and place do not show in a picture.
  vcl::LoadLayout(*form_, plotting::TDraw2D::StoredLayout());
  form_->SetClientWidth(500);
  form_->SetClientHeight(500);
  form_->SetDrawingSize(500, 500);
  form_->ClearPlot(255, 255, 255);
}

Plot::~Plot() = default;

std::string Plot::Png(int scale) {
  return Scaled(*form_, scale, [](const vcl::TBitmap& b) { return tools::PngBytes(b); });
}

void Plot::Save(const std::string& path, int scale) {
  Scaled(*form_, scale, [&path](const vcl::TBitmap& b) { tools::WritePng(b, path); });
}

} // namespace quavenor_python
