// A panel is a plain box; an image is one canvas whose pixels are its bitmap's.
#include <emscripten.h>

#include "platform/vcl/extctrls.h"
#include "platform/web/web_peers.h"

// The copy runs once the event that changed the bitmap is done, however many changes it made.
EM_JS(void, PageImageChanged, (int id), { Module.page.imageChanged(id); });

// Rows of blue, green, red bytes become the canvas's red, green, blue, opaque.
EM_JS(void, PagePutPixels, (int id, const unsigned char* pixels, int width, int height, int stride),
      {
        const image = Module.page.imageData(id, width, height);
        const out = image.data;
        for (let y = 0; y < height; ++y) {
          let p = pixels + y * stride;
          let q = y * width * 4;
          for (let x = 0; x < width; ++x, p += 3, q += 4) {
            out[q] = HEAPU8[p + 2];
            out[q + 1] = HEAPU8[p + 1];
            out[q + 2] = HEAPU8[p];
            out[q + 3] = 255;
          }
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
  void Invalidate() override { PageImageChanged(Id()); }

  void Paint() {
    if (!image_.Picture()->HasBitmap()) return;
    vcl::TBitmap* bitmap = image_.Picture()->Bitmap();
    if (bitmap->Width() == 0 || bitmap->Height() == 0) return;
    PagePutPixels(Id(), bitmap->ScanLine(0), bitmap->Width(), bitmap->Height(), bitmap->Stride());
  }

private:
  vcl::TImage& image_;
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
