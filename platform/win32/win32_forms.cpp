// The peer of TForm: a top-level window with a sizable frame, a caption and the program's
// icon; Left and Top place the outer frame, and the client area has the form's client size.
#include <algorithm>
#include <vector>

#include "platform/vcl/forms.h"
#include "platform/win32/win32_peers.h"

namespace win32ws {

const wchar_t kFormClass[] = L"QuavenorForm";

namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

vcl::TForm* FormOf(HWND window) {
  Win32Peer* peer = Win32Peer::Of(window);
  return peer ? static_cast<vcl::TForm*>(&peer->Control()) : nullptr;
}

// The button with the focus, if the focus is on one of the window's buttons.
HWND FocusedButton(HWND window) {
  const HWND focus = GetFocus();
  if (!focus || !IsChild(window, focus)) return nullptr;
  return SendMessageW(focus, WM_GETDLGCODE, 0, 0) &
                 (DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_DEFPUSHBUTTON)
             ? focus
             : nullptr;
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  vcl::TForm* form = FormOf(window);
  if (form && HandleChildMessage(message, wParam, lParam, result)) return result;
  switch (message) {
  case WM_CLOSE:
    // The model hides the window or ends the program; the window itself stays.
    if (form) form->Close();
    return 0;
  case WM_SIZE:
    if (form && (wParam == SIZE_MINIMIZED || wParam == SIZE_RESTORED))
      form->WindowStateChangedByUser(wParam == SIZE_MINIMIZED ? vcl::TWindowState::wsMinimized
                                                              : vcl::TWindowState::wsNormal);
    break;
  case WM_ERASEBKGND:
    if (form) {
      RECT all;
      GetClientRect(window, &all);
      FillRect(reinterpret_cast<HDC>(wParam), &all, BrushOf(form->Color));
      return 1;
    }
    break;
  case DM_GETDEFID:
    // Enter presses the focused button, as Space does.
    if (const HWND button = FocusedButton(window))
      return MAKELRESULT(GetDlgCtrlID(button), DC_HASDEFID);
    return 0;
  case WM_ACTIVATE:
    // The focus goes to the first tab stop when the window becomes active and none of its
    // controls has it.
    if (LOWORD(wParam) != WA_INACTIVE && !IsChild(window, GetFocus()))
      if (const HWND first = GetNextDlgTabItem(window, nullptr, FALSE)) {
        SetFocus(first);
        return 0;
      }
    break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateFormWindow() {
  return CreateWindowExW(kFormExStyle, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
}

class FormPeer : public Win32Peer {
public:
  explicit FormPeer(vcl::TForm& form) : Win32Peer(form, CreateFormWindow()), form_(form) {}
  void BoundsChanged() override {
    RECT frame{0, 0, std::max(form_.ClientWidth(), 1), std::max(form_.ClientHeight(), 1)};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
    SetWindowPos(window_, nullptr, form_.Left(), form_.Top(), frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  void WindowStateChanged() override {
    const bool minimised = form_.WindowState() == vcl::TWindowState::wsMinimized;
    if (bool(IsIconic(window_)) == minimised) return;
    ShowWindow(window_, minimised ? SW_MINIMIZE : SW_RESTORE);
  }
  // The children's windows take the stored tab order, which is also the order Tab follows.
  void ChildrenRealised() override {
    HWND previous = HWND_TOP;
    int id = 100; // above the identifiers of the dialog commands (IDOK, IDCANCEL, ...)
    for (vcl::TControl* control : form_.ControlsInTabOrder())
      if (auto* peer = dynamic_cast<Win32Peer*>(control->Peer())) {
        SetWindowLongPtrW(peer->Window(), GWLP_ID, id++);
        SetWindowPos(peer->Window(), previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = peer->Window();
      }
  }

private:
  vcl::TForm& form_;
};

} // namespace

void RegisterFormClass() {
  // The program's icon is its first icon resource, when it has one.
  const HINSTANCE program = GetModuleHandleW(nullptr);
  RegisterWindowClass(kFormClass, FormProc, LoadIconW(program, MAKEINTRESOURCEW(1)),
                      static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXSMICON),
                                                    GetSystemMetrics(SM_CYSMICON), 0)));
}

std::unique_ptr<Win32Peer> MakeFormPeer(vcl::TForm& form) {
  return std::make_unique<FormPeer>(form);
}

} // namespace win32ws
