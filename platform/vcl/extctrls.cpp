/*
 * Bitmap changes pass through the picture's OnChange to the image, which may resize itself and
 * then repaints.
 */
#include "platform/vcl/extctrls.h"

namespace vcl {

TBitmap* TPicture::Bitmap() {
  if (!bitmap_) {
    bitmap_ = std::make_unique<TBitmap>();
    bitmap_->OnChange = [this] {
      if (OnChange) OnChange();
    };
  }
  return bitmap_.get();
}

TImage::TImage(TComponent* owner) : TControl(owner) {
  picture_->OnChange = [this] { PictureChanged(); };
}

void TImage::PictureChanged() {
  TBitmap* bitmap = picture_->Bitmap();
  // SetWidth(10) on a new bitmap gives 10 x 0, which leaves the control's size alone.
  if (AutoSize && bitmap->Width() > 0 && bitmap->Height() > 0)
    SetBounds(Left(), Top(), bitmap->Width(), bitmap->Height());
  Invalidate();
}

} // namespace vcl
