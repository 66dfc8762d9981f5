// The Win32 widget set: realises forms and controls as windows of the Windows API, runs the
// message loop and shows error boxes. Nothing outside this folder sees the API.
#pragma once

#include <memory>

#include "platform/vcl/widgetset.h"

namespace win32ws {

class Win32WidgetSet : public vcl::IWidgetSet {
public:
  Win32WidgetSet();
  ~Win32WidgetSet() override;

  std::unique_ptr<vcl::IControlPeer> CreatePeer(vcl::TControl& control) override;
  void ShowErrorBox(const std::string& title, const std::string& message) override;
  void RunLoop() override;
  void QuitLoop() override;
};

} // namespace win32ws
