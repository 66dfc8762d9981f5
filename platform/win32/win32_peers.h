// Peers that show the component model's controls as windows. Each control's peer lives in the
// file named like the component file its control comes from: win32_forms.cpp (forms),
// win32_controls.cpp (buttons, static texts), win32_extctrls.cpp (panels, images).
//
// Names and messages are UTF-8 inside the program, captions bytes in the font's code page;
// both are UTF-16 at the API.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/vcl/controls.h"
#include "platform/win32/win32_api.h"

namespace vcl {
class TBitmap;
class TForm;
class TPanel;
class TImage;
} // namespace vcl

namespace win32ws {

// A peer owning one window; the window's GWLP_USERDATA leads back to the peer. The control
// pushes its state into the new peer (Sync).
class Win32Peer : public vcl::IControlPeer {
public:
  Win32Peer(vcl::TControl& control, HWND window);
  ~Win32Peer() override;
  Win32Peer(const Win32Peer&) = delete;
  Win32Peer& operator=(const Win32Peer&) = delete;

  HWND Window() const { return window_; }
  vcl::TControl& Control() const { return control_; }
  // The peer of a window that this widget set made, or null.
  static Win32Peer* Of(HWND window);

  // The control's font, as the window shows its text.
  void StyleChanged() override;
  void BoundsChanged() override;
  void CaptionChanged() override;
  void VisibleChanged() override;
  void Invalidate() override;
  // Paints an owner-drawn control (WM_DRAWITEM); false where the peer draws nothing itself.
  virtual bool DrawItem(const DRAWITEMSTRUCT&) { return false; }

protected:
  HFONT Font() const { return font_; }

  vcl::TControl& control_;
  HWND window_;

private:
  HFONT font_ = nullptr;
};

// A peer for any control class the widget set knows; any other class is refused (NoPeerFor).
std::unique_ptr<Win32Peer> MakePeer(vcl::TControl& control);

std::unique_ptr<Win32Peer> MakeFormPeer(vcl::TForm& form);
std::unique_ptr<Win32Peer> MakeButtonPeer(vcl::TButton& button);
std::unique_ptr<Win32Peer> MakeStaticTextPeer(vcl::TStaticText& text);
std::unique_ptr<Win32Peer> MakePanelPeer(vcl::TPanel& panel);
std::unique_ptr<Win32Peer> MakeImagePeer(vcl::TImage& image);

// The window classes of forms, panels and images; registered once, before the first window.
void RegisterFormClass();
void RegisterExtControlClasses();
extern const wchar_t kFormClass[];
extern const wchar_t kPanelClass[];
extern const wchar_t kImageClass[];
// A window class of the program with the arrow cursor; the icons are a top-level window's.
void RegisterWindowClass(const wchar_t* name, WNDPROC proc, HICON icon = nullptr,
                         HICON smallIcon = nullptr);

std::wstring Utf16(std::string_view utf8);
// The caption as the API takes it: its characters as the font's code page reads the bytes
// (text::DecodeText, as every widget set and the canvas read them), in UTF-16; in the Symbol
// character set each byte as the symbol face's own code (0xF000 + byte).
std::wstring CaptionOf(vcl::TControl& control);
COLORREF ToColorRef(vcl::TColor color);
// Copies columns left..right-1 of rows top..bottom-1 of the bitmap, all inside it, with their top
// left corner at (x, y), the 24-bit rows as they are.
void DrawBitmapPart(HDC dc, int x, int y, const vcl::TBitmap& bitmap, int left, int top, int right,
                    int bottom);
// A solid brush of the colour, kept for the life of the program.
HBRUSH BrushOf(vcl::TColor color);

// A child window of a standard or registered class inside the parent control's window.
HWND CreateChildWindow(vcl::TControl& control, const wchar_t* windowClass, DWORD style);

// What a window that holds controls does with its children's messages: a button's click, the
// colours of a static text. True when the message was handled, with its result.
bool HandleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace win32ws
