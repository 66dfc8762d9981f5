// The peers of the standard controls: TButton as a BUTTON, TStaticText as a STATIC window.
// Buttons are tab stops; IsDialogMessage in the message loop moves the focus with Tab and
// presses the focused button with Space or Enter.
#include <algorithm>
#include <vector>

#include "platform/vcl/graphics.h"
#include "platform/win32/win32_peers.h"

namespace win32ws {

std::unique_ptr<Win32Peer> MakeButtonPeer(vcl::TButton& button) {
  return std::make_unique<Win32Peer>(
      button, CreateChildWindow(button, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON));
}

namespace {

// Whether the font's face has a glyph for every character of the text.
bool FaceHasEveryGlyph(HWND window, HFONT font, const std::wstring& text) {
  if (text.empty()) return true;
  const HDC dc = GetDC(window);
  const HGDIOBJ old = SelectObject(dc, font);
  std::vector<WORD> glyphs(text.size());
  const DWORD found = GetGlyphIndicesW(dc, text.c_str(), int(text.size()), glyphs.data(),
                                       GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return found != GDI_ERROR && std::find(glyphs.begin(), glyphs.end(), 0xFFFF) == glyphs.end();
}

// A static text shows its caption as it is: an ampersand is no mnemonic. The platform's control
// writes it, unless the system's face lacks a glyph for one of its characters (Wine's Symbol
// face lists none under the symbol codes): then the control is drawn by its owner, the caption
// as the canvas writes it in the described face, instead of the face's sign for a missing glyph.
// The caption stays the window's text, which screen readers read.
class StaticTextPeer : public Win32Peer {
public:
  explicit StaticTextPeer(vcl::TStaticText& text)
      : Win32Peer(text, CreateChildWindow(text, L"STATIC", SS_LEFT | SS_NOPREFIX)) {}

  void StyleChanged() override {
    Win32Peer::StyleChanged();
    ChooseWhoDraws();
  }
  void CaptionChanged() override {
    Win32Peer::CaptionChanged();
    ChooseWhoDraws();
  }

  bool DrawItem(const DRAWITEMSTRUCT& item) override {
    const int width = item.rcItem.right - item.rcItem.left;
    const int height = item.rcItem.bottom - item.rcItem.top;
    if (width <= 0 || height <= 0) return true;
    vcl::TBitmap bitmap;
    bitmap.SetSize(width, height);
    vcl::TCanvas& canvas = *bitmap.Canvas();
    canvas.Pen->Color = canvas.Brush->Color = control_.Color;
    canvas.Rectangle(0, 0, width, height);
    *canvas.Font = *control_.Font();
    canvas.TextOut(0, 0, control_.Caption());
    DrawBitmapPart(item.hDC, item.rcItem.left, item.rcItem.top, bitmap, 0, 0, width, height);
    return true;
  }

private:
  void ChooseWhoDraws() {
    const bool drawn = !FaceHasEveryGlyph(window_, Font(), CaptionOf(control_));
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    SetWindowLongPtrW(window_, GWL_STYLE,
                      (style & ~SS_TYPEMASK) | (drawn ? SS_OWNERDRAW : SS_LEFT));
    InvalidateRect(window_, nullptr, TRUE);
  }
};

} // namespace

std::unique_ptr<Win32Peer> MakeStaticTextPeer(vcl::TStaticText& text) {
  return std::make_unique<StaticTextPeer>(text);
}

} // namespace win32ws
