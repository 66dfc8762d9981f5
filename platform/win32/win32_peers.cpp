/*
 * Keeps a native window in step with its control, in both directions. Outward, the peer's change
 * methods read the control's present state and push it to the window. Inward, a parent's window
 * procedure passes its children's messages to HandleChildMessage, which finds the peer through the
 * window's user data and asks the control. Parents must be realised before their children, because
 * CreateChildWindow takes the parent window from the parent's peer.
 */
#include "platform/win32/win32_peers.h"

#include <cwchar>
#include <map>
#include <stdexcept>

#include "platform/text/code_page.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"

namespace win32ws {

namespace {

HFONT CreateFontIn(vcl::TFont& font, BYTE charset) {
  // The height's sign matters to GDI: -11 asks for characters 11 units high, 11 for a whole cell
  // of that height. Width 0 lets GDI choose the width that suits the height.
  return CreateFontW(font.Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, Utf16(font.Name).c_str());
}

// The face the system gives for a font.
std::wstring FaceOf(HFONT font) {
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  wchar_t face[LF_FACESIZE] = L"";
  GetTextFaceW(dc, LF_FACESIZE, face);
  // The font must be out of the device context before its owner can delete it.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return face;
}

// The control's font under its own name, height and character set: the faces the layouts name
// exist under those names on Windows (under Wine, its replacements stand in). Where the named
// face lacks the character set, the named face in its own set is nearer to what was asked
// than another face that has it.
HFONT CreateFontOf(vcl::TFont& font) {
  // GDI answers an unknown face with a substitute instead of failing, so success is judged by
  // comparing the face's name. Of the two fonts tried, one is deleted and the other passes to the
  // caller, who must delete it.
  const HFONT asked = CreateFontIn(font, static_cast<BYTE>(font.Charset));
  if (_wcsicmp(FaceOf(asked).c_str(), Utf16(font.Name).c_str()) == 0) return asked;
  const HFONT named = CreateFontIn(font, static_cast<BYTE>(vcl::TFontCharset::DEFAULT_CHARSET));
  // Even the default character set gives another face, so the name itself is missing and the
  // requested character set decides.
  if (_wcsicmp(FaceOf(named).c_str(), Utf16(font.Name).c_str()) != 0) {
    DeleteObject(named);
    return asked;
  }
  DeleteObject(asked);
  return named;
}

} // namespace

Win32Peer::Win32Peer(vcl::TControl& control, HWND window) : control_(control), window_(window) {
  if (!window_)
    throw std::runtime_error("cannot create a window (error " + std::to_string(GetLastError()) +
                             ")");
  // Messages sent while the window was being created came before this link, so window procedures
  // must accept null from Of.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Peer::~Win32Peer() {
  // DestroyWindow still sends messages to the window. With the link cut first, they no longer
  // reach a peer that is half destroyed.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
  if (font_) DeleteObject(font_);
}

// The slot is read as a peer without a check, so a window that keeps something else there must not
// be passed.
Win32Peer* Win32Peer::Of(HWND window) {
  return window ? reinterpret_cast<Win32Peer*>(GetWindowLongPtrW(window, GWLP_USERDATA)) : nullptr;
}

void Win32Peer::StyleChanged() {
  const HFONT old = font_;
  font_ = CreateFontOf(*control_.Font());
  // The window uses the handle itself, not a copy, so the new font is set before the old one is
  // deleted.
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (old) DeleteObject(old);
}

void Win32Peer::BoundsChanged() {
  SetWindowPos(window_, nullptr, control_.Left(), control_.Top(), control_.Width(),
               control_.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Peer::CaptionChanged() {
  SetWindowTextW(window_, CaptionOf(control_).c_str());
}

void Win32Peer::VisibleChanged() {
  ShowWindow(window_, control_.Visible() ? SW_SHOW : SW_HIDE);
}

void Win32Peer::Invalidate() {
  // FALSE leaves out erasing the background before the repaint, which would flicker.
  InvalidateRect(window_, nullptr, FALSE);
}

std::unique_ptr<Win32Peer> MakePeer(vcl::TControl& control) {
  return vcl::MakePeerByClass<Win32Peer>(control, "Win32", MakeFormPeer, MakeButtonPeer,
                                         MakeStaticTextPeer, MakePanelPeer, MakeImagePeer);
}

void RegisterWindowClass(const wchar_t* name, WNDPROC proc, HICON icon, HICON smallIcon) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hIcon = icon;
  windowClass.hIconSm = smallIcon;
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

std::wstring Utf16(std::string_view utf8) {
  // MultiByteToWideChar treats a length of 0 as an error.
  if (utf8.empty()) return {};
  // The first call just counts UTF-16 units: the three bytes of "aé" give 2. As the length is
  // passed, no terminator is needed or counted.
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring out(std::size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
  return out;
}

std::wstring CaptionOf(vcl::TControl& control) {
  // In the Symbol page, a character decoded from byte 0x61 is turned back into that byte and
  // becomes 0xF061.
  const text::CodePage page = control.Font()->CodePage();
  std::wstring out;
  for (char32_t c : text::DecodeText(control.Caption(), page)) {
    // A symbol face lists its glyphs under 0xF000 + the byte, the copyright sign's byte too.
    if (page == text::CodePage::Symbol) c = 0xF000 + *text::ToCodePage(c, page);
    out.push_back(static_cast<wchar_t>(c)); // every code page's characters lie below 0x10000
  }
  return out;
}

COLORREF ToColorRef(vcl::TColor color) {
  // Both put red in the low byte.
  return static_cast<COLORREF>(vcl::ColorToRGB(color) & 0xFFFFFF);
}

void DrawBitmapPart(HDC dc, int x, int y, const vcl::TBitmap& bitmap, int left, int top, int right,
                    int bottom) {
  // Only the rows asked for, described as a top-down bitmap of their own.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = bitmap.Width();
  // A negative height marks the rows as top-down. For rows 10 to 13 (top 10, bottom 14) it is -4,
  // and ScanLine(10) supplies row 0 of the part. The rows must therefore follow each other
  // downwards in memory, each padded to a multiple of four bytes: 5 pixels take 15 bytes, stored
  // as 16.
  info.bmiHeader.biHeight = -(bottom - top);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, x, y, DWORD(right - left), DWORD(bottom - top), left, 0, 0,
                    UINT(bottom - top), bitmap.ScanLine(top), &info, DIB_RGB_COLORS);
}

HBRUSH BrushOf(vcl::TColor color) {
  static std::map<COLORREF, HBRUSH> brushes;
  const COLORREF rgb = ToColorRef(color);
  // A new colour enters the map as null and is filled in below; a failed creation stays null and
  // is tried again next time. The map keeps the handles, so callers must not delete them.
  HBRUSH& brush = brushes[rgb];
  if (!brush) brush = CreateSolidBrush(rgb);
  return brush;
}

HWND CreateChildWindow(vcl::TControl& control, const wchar_t* windowClass, DWORD style) {
  Win32Peer* parent =
      control.Parent() ? dynamic_cast<Win32Peer*>(control.Parent()->Peer()) : nullptr;
  if (!parent) throw std::logic_error("a control is realised before its parent");
  // Made without WS_VISIBLE, the window stays hidden until VisibleChanged shows it. If creation
  // fails, the null handle makes the Win32Peer constructor throw.
  return CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_CLIPSIBLINGS | style, control.Left(),
                         control.Top(), control.Width(), control.Height(), parent->Window(),
                         nullptr, GetModuleHandleW(nullptr), nullptr);
}

bool HandleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
  case WM_COMMAND:
    // BN_CLICKED is 0, a code that menu commands carry as well. Those have a null lParam, for
    // which Of returns null, so they are left to the caller.
    if (HIWORD(wParam) != BN_CLICKED) return false;
    if (Win32Peer* peer = Win32Peer::Of(reinterpret_cast<HWND>(lParam))) {
      peer->Control().Click();
      result = 0;
      return true;
    }
    return false;
  case WM_DRAWITEM: {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    Win32Peer* peer = Win32Peer::Of(item->hwndItem);
    // A peer that does not draw itself returns false, and the message goes on to the caller's
    // default handling.
    if (!peer || !peer->DrawItem(*item)) return false;
    result = TRUE;
    return true;
  }
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
    if (Win32Peer* peer = Win32Peer::Of(reinterpret_cast<HWND>(lParam))) {
      vcl::TControl& control = peer->Control();
      const HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, ToColorRef(control.Font()->Color));
      SetBkColor(dc, ToColorRef(control.Color));
      // The system paints the control's background with this brush after the call returns, so it
      // must outlive the message; BrushOf keeps it.
      result = reinterpret_cast<LRESULT>(BrushOf(control.Color));
      return true;
    }
    return false;
  default:
    return false;
  }
}

} // namespace win32ws
