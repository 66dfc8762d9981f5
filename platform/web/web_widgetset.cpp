/*
 * Carries calls from the component model to the page's script and the page's events back to the
 * model. The exported functions take a peer's number, find its control through FindPeer and ignore
 * a number whose peer is gone. Ending the loop rests on two flags, one set by RunLoop and one by
 * QuitLoop: the after-loop function runs once both are set, which is tested in RunLoop and again
 * after a click or a close.
 */
#include "platform/web/web_widgetset.h"

#include <emscripten.h>

#include "platform/text/utf8.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/web/web_peers.h"

EM_JS(void, PageErrorBox,
      (const char* title, const char* message, int titleWidth, int titleHeight,
       const char* titlePath, int messageWidth, int messageHeight, const char* messagePath,
       int okWidth, int okHeight, const char* okPath),
      {
        Module.page.errorBox(
            UTF8ToString(title), UTF8ToString(message),
            {width : titleWidth, height : titleHeight, path : UTF8ToString(titlePath)},
            {width : messageWidth, height : messageHeight, path : UTF8ToString(messagePath)},
            {width : okWidth, height : okHeight, path : UTF8ToString(okPath)});
      });

namespace webws {

WebWidgetSet* WebWidgetSet::current_ = nullptr;

WebWidgetSet::WebWidgetSet(std::function<void()> afterLoop) : afterLoop_(std::move(afterLoop)) {
  current_ = this;
}

WebWidgetSet::~WebWidgetSet() {
  // A set destroyed after a newer one was made leaves the newer one current.
  if (current_ == this) current_ = nullptr;
}

std::unique_ptr<vcl::IControlPeer> WebWidgetSet::CreatePeer(vcl::TControl& control) {
  return vcl::MakePeerByClass(control, "browser", MakeFormPeer, MakeButtonPeer, MakeStaticTextPeer,
                              MakePanelPeer, MakeImagePeer);
}

// The box is written in the system's font, its title in bold; the message is broken into lines
// that fit a phone's screen with the box's margins around them.
void WebWidgetSet::ShowErrorBox(const std::string& title, const std::string& message) {
  constexpr int kMessageWidth = 300;
  const vcl::TFont font;
  const std::u32string titleText = text::DecodeUtf8(title), messageText = text::DecodeUtf8(message);
  const text::Ink titleInk = InkIn(font, titleText, true), okInk = InkIn(font, U"OK"),
                  messageInk = text::ParagraphInk(
                      *text::GlyphFace::Open(font.Name, font.Height, font.CodePage()), messageText,
                      kMessageWidth);
  // The strings made here live only until the call returns; UTF8ToString copies them within it.
  PageErrorBox(text::EncodeUtf8(titleText).c_str(), text::EncodeUtf8(messageText).c_str(),
               titleInk.Width, titleInk.Height, titleInk.Path.c_str(), messageInk.Width,
               messageInk.Height, messageInk.Path.c_str(), okInk.Width, okInk.Height,
               okInk.Path.c_str());
}

void WebWidgetSet::RunLoop() {
  running_ = true;
  // The end may have been asked for before the loop began; EventDone does nothing until running_
  // is set.
  if (quitAsked_) afterLoop_();
}

void WebWidgetSet::QuitLoop() {
  // Only noted, because the handler that asks is still running; EventDone acts on it afterwards.
  quitAsked_ = true;
}

void WebWidgetSet::EventDone() {
  if (running_ && quitAsked_) {
    // Cleared first, so an event that arrives during or after afterLoop_ does not run it again.
    running_ = false;
    afterLoop_();
  }
}

} // namespace webws

// The page's events. Each reaches the component model the way a desktop event does, through
// the application's event entry.
extern "C" {

EMSCRIPTEN_KEEPALIVE void WebClick(int id) {
  if (webws::WebPeer* peer = webws::FindPeer(id)) peer->Control().Click();
  // Current is read after the click, so a widget set that the handler destroyed is not touched.
  if (auto* ws = webws::WebWidgetSet::Current()) ws->EventDone();
}

EMSCRIPTEN_KEEPALIVE void WebClose(int id) {
  webws::WebPeer* peer = webws::FindPeer(id);
  // The number of a control that is not a form closes nothing.
  if (auto* form = peer ? dynamic_cast<vcl::TForm*>(&peer->Control()) : nullptr) form->Close();
  if (auto* ws = webws::WebWidgetSet::Current()) ws->EventDone();
}

EMSCRIPTEN_KEEPALIVE void WebPaint(int id) {
  // Painting also clears the image's pending mark, so its next Invalidate asks the page for a new
  // copy.
  if (webws::WebPeer* peer = webws::FindPeer(id)) webws::PaintImage(*peer);
}

} // extern "C"
