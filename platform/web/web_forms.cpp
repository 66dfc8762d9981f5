// A form is a window on the page: a frame with a title bar (caption and close box) around a
// client area of the form's client size, placed where the form's outer frame is.
#include <algorithm>
#include <string>
#include <vector>

#include <emscripten.h>

#include "platform/vcl/forms.h"
#include "platform/web/web_peers.h"

EM_JS(void, PageTabOrder, (int form, const char* ids),
      { Module.page.setTabOrder(form, UTF8ToString(ids).split(",").map(Number)); });

namespace webws {

namespace {

class FormPeer : public WebPeer {
public:
  explicit FormPeer(vcl::TForm& form) : WebPeer(form, "form"), form_(form) {}
  // Left and Top place the outer frame; the client area has the form's client size.
  void BoundsChanged() override {
    Place(form_.Left(), form_.Top(), std::max(form_.ClientWidth(), 1),
          std::max(form_.ClientHeight(), 1));
  }
  // The title bar is written as the classic desktop writes it: in the system's font, in bold.
  void CaptionChanged() override { ShowCaption(vcl::TFont{}, true); }
  // The page's tab order follows the form's.
  void ChildrenRealised() override {
    const std::vector<vcl::TControl*> order = form_.ControlsInTabOrder();
    std::string ids;
    for (vcl::TControl* c : order)
      if (auto* peer = dynamic_cast<WebPeer*>(c->Peer()))
        ids += (ids.empty() ? "" : ",") + std::to_string(peer->Id());
    if (!ids.empty()) PageTabOrder(Id(), ids.c_str());
  }

private:
  vcl::TForm& form_;
};

} // namespace

std::unique_ptr<WebPeer> MakeFormPeer(vcl::TForm& form) {
  return std::make_unique<FormPeer>(form);
}

} // namespace webws
