#include "platform/win32/win32_widgetset.h"

#include "platform/win32/win32_faces.h"
#include "platform/win32/win32_peers.h"

namespace win32ws {

Win32WidgetSet::Win32WidgetSet() {
  LoadMissingFaces(); // before any control asks for its font
  RegisterFormClass();
  RegisterExtControlClasses();
}

Win32WidgetSet::~Win32WidgetSet() = default;

std::unique_ptr<vcl::IControlPeer> Win32WidgetSet::CreatePeer(vcl::TControl& control) {
  return MakePeer(control);
}

// Modal for every window of the program: none of them takes a click until OK is pressed.
void Win32WidgetSet::ShowErrorBox(const std::string& title, const std::string& message) {
  MessageBoxW(nullptr, Utf16(message).c_str(), Utf16(title).c_str(),
              MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

void Win32WidgetSet::RunLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // In a form, Tab and the arrow keys move the focus and Space and Enter press buttons.
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && Win32Peer::Of(root) && IsDialogMessageW(root, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32WidgetSet::QuitLoop() {
  PostQuitMessage(0);
}

} // namespace win32ws
