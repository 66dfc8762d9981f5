// The peers of the standard controls: TButton as a BUTTON, TStaticText as a STATIC window.
// Buttons are tab stops; IsDialogMessage in the message loop moves the focus with Tab and
// presses the focused button with Space or Enter.
#include "platform/win32/win32_peers.h"

namespace win32ws {

std::unique_ptr<Win32Peer> MakeButtonPeer(vcl::TButton& button) {
  return std::make_unique<Win32Peer>(
      button, CreateChildWindow(button, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON));
}

// A static text shows its caption as it is: an ampersand is no mnemonic.
std::unique_ptr<Win32Peer> MakeStaticTextPeer(vcl::TStaticText& text) {
  return std::make_unique<Win32Peer>(text,
                                     CreateChildWindow(text, L"STATIC", SS_LEFT | SS_NOPREFIX));
}

} // namespace win32ws
