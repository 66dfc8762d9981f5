// The peers of TPanel (a window of the panel's colour) and TImage (a window painting the
// image's bitmap).
#include <algorithm>

#include "platform/vcl/extctrls.h"
#include "platform/win32/win32_peers.h"

namespace win32ws {

const wchar_t kPanelClass[] = L"QuavenorPanel";
const wchar_t kImageClass[] = L"QuavenorImage";

namespace {

// A panel holds controls: their messages are handled as a form handles them.
LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleChildMessage(message, wParam, lParam, result)) return result;
  if (message == WM_ERASEBKGND) {
    Win32Peer* peer = Win32Peer::Of(window);
    if (!peer) return 0;
    RECT all;
    GetClientRect(window, &all);
    FillRect(reinterpret_cast<HDC>(wParam), &all, BrushOf(peer->Control().Color));
    return 1;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Copies the part of the bitmap that the window asks for, the 24-bit rows as they are; what
// lies outside the bitmap takes the image's colour.
void PaintImage(HWND window, vcl::TImage& image) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  const RECT asked = paint.rcPaint;
  int width = 0, height = 0;
  vcl::TBitmap* bitmap = image.Picture()->HasBitmap() ? image.Picture()->Bitmap() : nullptr;
  if (bitmap) width = bitmap->Width(), height = bitmap->Height();
  const int left = std::max<int>(asked.left, 0), right = std::min<int>(asked.right, width);
  const int top = std::max<int>(asked.top, 0), bottom = std::min<int>(asked.bottom, height);
  if (left < right && top < bottom)
    DrawBitmapPart(dc, left, top, *bitmap, left, top, right, bottom);
  // The rest of the asked rectangle, right of and below the bitmap.
  const HBRUSH background = BrushOf(image.Color);
  const RECT beside{std::max<LONG>(asked.left, width), asked.top, asked.right, asked.bottom};
  const RECT below{asked.left, std::max<LONG>(asked.top, height),
                   std::min<LONG>(asked.right, width), asked.bottom};
  for (const RECT& part : {beside, below})
    if (part.left < part.right && part.top < part.bottom) FillRect(dc, &part, background);
  EndPaint(window, &paint);
}

LRESULT CALLBACK ImageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_ERASEBKGND:
    return 1; // WM_PAINT covers every pixel
  case WM_PAINT:
    if (Win32Peer* peer = Win32Peer::Of(window)) {
      PaintImage(window, static_cast<vcl::TImage&>(peer->Control()));
      return 0;
    }
    break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

void RegisterExtControlClasses() {
  RegisterWindowClass(kPanelClass, PanelProc);
  RegisterWindowClass(kImageClass, ImageProc);
}

std::unique_ptr<Win32Peer> MakePanelPeer(vcl::TPanel& panel) {
  return std::make_unique<Win32Peer>(panel, CreateChildWindow(panel, kPanelClass, WS_CLIPCHILDREN));
}

std::unique_ptr<Win32Peer> MakeImagePeer(vcl::TImage& image) {
  return std::make_unique<Win32Peer>(image, CreateChildWindow(image, kImageClass, WS_CLIPCHILDREN));
}

} // namespace win32ws
