// The Qt 6 widget set: realises forms and controls as Qt widgets and runs the message loop.
// Nothing outside this folder sees Qt.
#pragma once

#include <memory>

#include "platform/vcl/widgetset.h"

namespace qtws {

// True when a display (X11, Wayland, or a platform named in QT_QPA_PLATFORM) is there to use.
// A Wayland display that cannot be used (its socket gone, no platform plugin) leaves X, when X
// is there; the platform that works is then named in QT_QPA_PLATFORM for the toolkit.
bool DisplayAvailable();
// Says in one line why there is no display.
void ReportNoDisplay();

class QtWidgetSet : public vcl::IWidgetSet {
public:
  // argc must outlive the widget set, as the toolkit keeps a reference to it.
  QtWidgetSet(int& argc, char** argv);
  ~QtWidgetSet() override;

  std::unique_ptr<vcl::IControlPeer> CreatePeer(vcl::TControl& control) override;
  void ShowErrorBox(const std::string& title, const std::string& message) override;
  void RunLoop() override;
  void QuitLoop() override;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

} // namespace qtws
