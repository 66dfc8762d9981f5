// Buttons are the page's own buttons; a static text is a line of text on its own background.
#include "platform/web/web_peers.h"

namespace webws {

namespace {

class CaptionedPeer : public WebPeer {
public:
  using WebPeer::WebPeer;
  void CaptionChanged() override { ShowCaption(); }
};

} // namespace

std::unique_ptr<WebPeer> MakeButtonPeer(vcl::TButton& button) {
  return std::make_unique<CaptionedPeer>(button, "button");
}

std::unique_ptr<WebPeer> MakeStaticTextPeer(vcl::TStaticText& text) {
  return std::make_unique<CaptionedPeer>(text, "text");
}

} // namespace webws
