// A panel is a plain box; an image is one canvas whose pixels are its bitmap's.
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "platform/vcl/extctrls.h"
#include "platform/web/web_peers.h"

// The copy runs once the event that changed the bitmap is done, however many changes it made.
EM_JS(void, PageImageChanged, (int id), { Module.page.imageChanged(id); });

// The canvas's pixels, four bytes each (red, green, blue, opaque), copied out of the program's
// memory into the canvas's own buffer.
EM_JS(void, PagePutPixels, (int id, const std::uint32_t* pixels, int width, int height), {
  const image = Module.page.imageData(id, width, height);
  image.data.set(HEAPU8.subarray(pixels, pixels + 4 * width * height));
  Module.page.putImage(id, image);
});

namespace webws {

namespace {

class ImagePeer : public WebPeer {
public:
  explicit ImagePeer(vcl::TImage& image) : WebPeer(image, "image"), image_(image) {}
  // A canvas shows only its pixels.
  void StyleChanged() override {}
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
    const int width = bitmap->Width(), height = bitmap->Height();
    // Rows of blue, green, red bytes become one little-endian word per pixel, red in the
    // lowest byte; converted here, in compiled code, at a fraction of a script's cost.
    canvasPixels_.resize(std::size_t(width) * std::size_t(height));
    std::uint32_t* out = canvasPixels_.data();
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* p = bitmap->ScanLine(y);
      for (int x = 0; x < width; ++x, p += 3)
        *out++ = 0xFF000000u | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    }
    PagePutPixels(Id(), canvasPixels_.data(), width, height);
  }

private:
  vcl::TImage& image_;
  std::vector<std::uint32_t> canvasPixels_;
  bool copyAsked_ = false;
};

} // namespace

std::unique_ptr<WebPeer> MakePanelPeer(vcl::TPanel& panel) {
  return std::make_unique<WebPeer>(panel, "panel");
}

std::unique_ptr<WebPeer> MakeImagePeer(vcl::TImage& image) {
  return std::make_unique<ImagePeer>(image);
}

void PaintImage(WebPeer& peer) {
  if (auto* image = dynamic_cast<ImagePeer*>(&peer)) image->Paint();
}

} // namespace webws
