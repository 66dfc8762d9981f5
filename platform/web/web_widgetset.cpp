#include "platform/web/web_widgetset.h"

#include <emscripten.h>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/web/web_peers.h"

EM_JS(void, PageErrorBox, (const char* title, const char* message),
      { Module.page.errorBox(UTF8ToString(title), UTF8ToString(message)); });

namespace webws {

WebWidgetSet* WebWidgetSet::current_ = nullptr;

WebWidgetSet::WebWidgetSet(std::function<void()> afterLoop) : afterLoop_(std::move(afterLoop)) {
  current_ = this;
}

WebWidgetSet::~WebWidgetSet() {
  if (current_ == this) current_ = nullptr;
}

std::unique_ptr<vcl::IControlPeer> WebWidgetSet::CreatePeer(vcl::TControl& control) {
  return vcl::MakePeerByClass(control, "browser", MakeFormPeer, MakeButtonPeer, MakeStaticTextPeer,
                              MakePanelPeer, MakeImagePeer);
}

void WebWidgetSet::ShowErrorBox(const std::string& title, const std::string& message) {
  PageErrorBox(title.c_str(), message.c_str());
}

void WebWidgetSet::RunLoop() {
  running_ = true;
  if (quitAsked_) afterLoop_();
}

void WebWidgetSet::QuitLoop() {
  quitAsked_ = true;
}

void WebWidgetSet::EventDone() {
  if (running_ && quitAsked_) {
    running_ = false;
    afterLoop_();
  }
}

} // namespace webws

// The page's events. Each reaches the component model the way a desktop event does, through
// the application's event door.
extern "C" {

EMSCRIPTEN_KEEPALIVE void WebClick(int id) {
  if (webws::WebPeer* peer = webws::FindPeer(id)) peer->Control().Click();
  if (auto* ws = webws::WebWidgetSet::Current()) ws->EventDone();
}

EMSCRIPTEN_KEEPALIVE void WebClose(int id) {
  webws::WebPeer* peer = webws::FindPeer(id);
  if (auto* form = peer ? dynamic_cast<vcl::TForm*>(&peer->Control()) : nullptr) form->Close();
  if (auto* ws = webws::WebWidgetSet::Current()) ws->EventDone();
}

EMSCRIPTEN_KEEPALIVE void WebPaint(int id) {
  if (webws::WebPeer* peer = webws::FindPeer(id)) webws::PaintImage(*peer);
}

} // extern "C"
