// The Qt 6 widget set: realises forms and controls as Qt widgets and runs the message loop.
// Nothing outside this folder sees Qt.
#pragma once

#include <memory>

#include "platform/vcl/toolkit.h"
#include "platform/vcl/widgetset.h"

namespace qtws {

class QtWidgetSet : public vcl::IWidgetSet {
public:
  // Starts the toolkit on the display ChooseDisplay (qt_display.h) found. argc must outlive the
  // widget set, as the toolkit keeps a reference to it. Throws rtl::Exception, naming the
  // package, when the faces of the captions cannot be read. A toolkit that cannot start on the
  // display after all calls `failed` and ends the process (StartWatch, qt_start.h).
  QtWidgetSet(int& argc, char** argv, const vcl::TStartFailure& failed = {});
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
