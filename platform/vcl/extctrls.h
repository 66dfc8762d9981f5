// Panels and images.
#pragma once

#include <memory>

#include "platform/vcl/controls.h"

namespace vcl {

class TPanel : public TControl {
public:
  using TControl::TControl;
};

// Holds a bitmap; asking for the bitmap makes an empty one when there is none.
class TPicture {
public:
  TBitmap* Bitmap();
  bool HasBitmap() const { return bitmap_ != nullptr; }
  std::function<void()> OnChange;

private:
  std::unique_ptr<TBitmap> bitmap_;
};

// Shows its picture; drawing on its canvas marks it for repainting.
class TImage : public TControl {
public:
  explicit TImage(TComponent* owner);

  TPicture* Picture() { return picture_.get(); }
  TCanvas* Canvas() { return picture_->Bitmap()->Canvas(); }
  // Whenever the picture takes a size with both sides above zero, the control takes that size.
  bool AutoSize = false;

private:
  void PictureChanged();

  std::unique_ptr<TPicture> picture_ = std::make_unique<TPicture>();
};

} // namespace vcl
