// Linked only into the test build of the page (quavenor-hooks.js): lets a test make a control's
// next click raise an error, so that the error box can be seen and the program shown to go on.
#include <emscripten.h>

#include "platform/vcl/next_click_hook.h"
#include "platform/web/web_peers.h"

extern "C" EMSCRIPTEN_KEEPALIVE void WebTestRaiseOnNextClick(int id) {
  webws::WebPeer* peer = webws::FindPeer(id);
  if (!peer) return;
  vcl::RaiseOnNextClick(peer->Control());
}
