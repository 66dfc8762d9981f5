// A panel is a plain box; an image is one canvas whose pixels are its bitmap's.
#include <emscripten.h>

#include "platform/vcl/extctrls.h"
#include "platform/web/web_peers.h"

// The copy runs once the event that changed the bitmap is done, however many changes it made.
EM_JS(void, PageImageChanged, (int id), { Module.page.imageChanged(id); });

// Rows of blue, green, red bytes become the canvas's opaque pixels, one 32-bit word each (red
// in the lowest byte, as the page's byte order is little-endian).
EM_JS(void, PagePutPixels, (int id, const unsigned char* pixels, int width, int height, int stride),
      {
        const image = Module.page.imageData(id, width, height);
        const out = new Uint32Array(image.data.buffer);
        const heap = HEAPU8;
        for (let y = 0, q = 0; y < height; ++y) {
          for (let p = pixels + y * stride, end = p + 3 * width; p < end; p += 3)
            out[q++] = 0xFF000000 | heap[p] << 16 | heap[p + 1] << 8 | heap[p + 2];
        }
        Module.page.putImage(id, image);
      });

namespace web {

namespace {

class PanelPeer : public WebPeer {
public:
  explicit PanelPeer(vcl::TControl& control) : WebPeer(control, "panel") {
    ApplyStyle();
    BoundsChanged();
    VisibleChanged();
  }
};

class ImagePeer : public WebPeer {
public:
  explicit ImagePeer(vcl::TImage& image) : WebPeer(image, "image"), image_(image) {
    BoundsChanged();
    VisibleChanged();
    Invalidate();
  }
  // A drawing makes many changes: the page hears of the first until the copy is made.
  void Invalidate() override {
    if (copyAsked_) return;
    copyAsked_ = true;
    PageImageChanged(Id());
  }

  void Paint() {
    copyAsked_ = false;
    if (!image_.Picture()->HasBitmap()) return;
    vcl::TBitmap* bitmap = image_.Picture()->Bitmap();
    if (bitmap->Width() == 0 || bitmap->Height() == 0) return;
    PagePutPixels(Id(), bitmap->ScanLine(0), bitmap->Width(), bitmap->Height(), bitmap->Stride());
  }

private:
  vcl::TImage& image_;
  bool copyAsked_ = false;
};

} // namespace

std::unique_ptr<WebPeer> MakePanelPeer(vcl::TControl& control) {
  return std::make_unique<PanelPeer>(control);
}

std::unique_ptr<WebPeer> MakeImagePeer(vcl::TControl& control) {
  return std::make_unique<ImagePeer>(static_cast<vcl::TImage&>(control));
}

void PaintImage(WebPeer& peer) {
  if (auto* image = dynamic_cast<ImagePeer*>(&peer)) image->Paint();
}

} // namespace web
