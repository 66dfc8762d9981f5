// Buttons are the page's own buttons; a static text is a line of text on its own background.
#include "platform/web/web_peers.h"

namespace web {

namespace {

class CaptionedPeer : public WebPeer {
public:
  CaptionedPeer(vcl::TControl& control, const char* kind) : WebPeer(control, kind) {
    ApplyStyle();
    BoundsChanged();
    ShowCaption();
    VisibleChanged();
  }
  void CaptionChanged() override { ShowCaption(); }
};

} // namespace

std::unique_ptr<WebPeer> MakeButtonPeer(vcl::TControl& control) {
  return std::make_unique<CaptionedPeer>(control, "button");
}

std::unique_ptr<WebPeer> MakeStaticTextPeer(vcl::TControl& control) {
  return std::make_unique<CaptionedPeer>(control, "text");
}

} // namespace web
