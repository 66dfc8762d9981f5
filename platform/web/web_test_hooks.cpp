// Linked only into the test build of the page (quavenor-hooks.js): lets a test make a control's
// next click raise an error, so that the error box can be seen and the program shown to go on.
#include <memory>

#include <emscripten.h>

#include "platform/rtl/sysutils.h"
#include "platform/web/web_peers.h"

extern "C" EMSCRIPTEN_KEEPALIVE void WebTestRaiseOnNextClick(int id) {
  webws::WebPeer* peer = webws::FindPeer(id);
  if (!peer) return;
  vcl::TControl& control = peer->Control();
  // The handler stays in place while it runs: only its first call raises.
  auto armed = std::make_shared<bool>(true);
  control.OnClick = [armed, handler = control.OnClick](vcl::TObject* sender) {
    if (*armed) {
      *armed = false;
      throw rtl::EOverflow();
    }
    if (handler) handler(sender);
  };
}
