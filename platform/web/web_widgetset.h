// The browser widget set: realises forms and controls as elements of the page. Nothing outside
// this folder sees the browser.
//
// The browser owns the message loop and a page may never block in it, so RunLoop returns at
// once: from then on the page delivers each event through an entry point, and when an event
// has asked the loop to end (QuitLoop), the widget set runs what the program does after its
// loop once that event is done. An error box is modal on the page; the handler that raised the
// error is already over when it shows, as it is on the desktop once the box is closed.
#pragma once

#include <functional>
#include <memory>

#include "platform/vcl/widgetset.h"

namespace webws {

class WebWidgetSet : public vcl::IWidgetSet {
public:
  // afterLoop: what the program does once its message loop has ended.
  explicit WebWidgetSet(std::function<void()> afterLoop);
  ~WebWidgetSet() override;

  std::unique_ptr<vcl::IControlPeer> CreatePeer(vcl::TControl& control) override;
  void ShowErrorBox(const std::string& title, const std::string& message) override;
  void RunLoop() override;
  void QuitLoop() override;

  // Called by the entry points after every event.
  void EventDone();
  // The widget set the page's events go to.
  static WebWidgetSet* Current() { return current_; }

private:
  std::function<void()> afterLoop_;
  bool running_ = false;
  bool quitAsked_ = false;
  static WebWidgetSet* current_;
};

} // namespace webws
