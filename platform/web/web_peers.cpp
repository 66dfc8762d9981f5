/*
 * Carries a control's state from the component model to its element on the page. Constructing a
 * peer takes a number, registers the peer under it and creates an empty element; the overrides
 * then read the control afresh and send its bounds, colours, visibility and accessible texts by
 * that number. Captions go out both as text and as an outline computed here. Numbers coming back
 * from the page are turned into peers through the same registry, which the destructor clears.
 */
#include "platform/web/web_peers.h"

#include <cstdio>
#include <unordered_map>

#include <emscripten.h>

#include "platform/text/code_page.h"
#include "platform/text/glyph_face.h"
#include "platform/text/utf8.h"

// The page's side of every call: Module.page is the object that quavenor_page.js made.
EM_JS(void, PageCreate, (int id, int parent, const char* kind),
      { Module.page.create(id, parent, UTF8ToString(kind)); });
EM_JS(void, PageDestroy, (int id), { Module.page.destroy(id); });
EM_JS(void, PageBounds, (int id, int left, int top, int width, int height),
      { Module.page.setBounds(id, left, top, width, height); });
EM_JS(void, PageCaption, (int id, const char* text, int width, int height, const char* path), {
  Module.page.setCaption(id, UTF8ToString(text), {width, height, path : UTF8ToString(path)});
});
EM_JS(void, PageAccessible, (int id, const char* name, const char* description),
      { Module.page.setAccessible(id, UTF8ToString(name), UTF8ToString(description)); });
EM_JS(void, PageVisible, (int id, int visible), { Module.page.setVisible(id, visible != 0); });
EM_JS(void, PageStyle, (int id, const char* background, const char* color, int fontPixels),
      { Module.page.setStyle(id, UTF8ToString(background), UTF8ToString(color), fontPixels); });

namespace webws {

namespace {

// The pointers don't own their peers: the constructor adds an entry and the destructor must remove
// it, or FindPeer would return a dangling pointer.
std::unordered_map<int, WebPeer*>& Peers() {
  static std::unordered_map<int, WebPeer*> peers;
  return peers;
}

// The parent's peer must exist before the child's is constructed, otherwise the child's element is
// created under 0.
int ParentId(vcl::TControl& control) {
  auto* peer = control.Parent() ? dynamic_cast<WebPeer*>(control.Parent()->Peer()) : nullptr;
  return peer ? peer->Id() : 0;
}

// Red is the lowest byte, so 0x0080FF gives "#ff8000"; the buffer holds exactly those seven
// characters and the terminating null.
std::string CssColor(vcl::TColor c) {
  const vcl::TColor rgb = vcl::ColorToRGB(c);
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
  return css;
}

} // namespace

WebPeer::WebPeer(vcl::TControl& control, const char* kind) : control_(control) {
  // Counting starts at 1, which keeps 0 free for "no parent", and a destroyed peer's number isn't
  // handed out again.
  static int lastId = 0;
  id_ = ++lastId;
  Peers()[id_] = this;
  PageCreate(id_, ParentId(control), kind);
}

WebPeer::~WebPeer() {
  Peers().erase(id_);
  PageDestroy(id_);
}

void WebPeer::BoundsChanged() {
  Place(control_.Left(), control_.Top(), control_.Width(), control_.Height());
}

void WebPeer::Place(int left, int top, int width, int height) {
  PageBounds(id_, left, top, width, height);
}

void WebPeer::AccessibilityChanged() {
  PageAccessible(id_, control_.AccessibleName().c_str(), control_.AccessibleDescription().c_str());
}

void WebPeer::VisibleChanged() {
  PageVisible(id_, control_.Visible());
}

void WebPeer::StyleChanged() {
  PageStyle(id_, CssColor(control_.Color).c_str(), CssColor(control_.Font()->Color).c_str(),
            text::StandInFor(control_.Font()->Height).Ascent);
}

void WebPeer::ShowCaption(const vcl::TFont& font, bool bold) {
  // The bytes are decoded by the control's own font even when another font draws them, as for a
  // form's title.
  const std::u32string caption = text::DecodeText(control_.Caption(), control_.Font()->CodePage());
  const text::Ink ink = InkIn(font, caption, bold);
  PageCaption(id_, text::EncodeUtf8(caption).c_str(), ink.Width, ink.Height, ink.Path.c_str());
}

text::Ink InkIn(const vcl::TFont& font, std::u32string_view text, bool bold) {
  return text::LineInk(*text::GlyphFace::Open(font.Name, font.Height, font.CodePage()), text, bold);
}

WebPeer* FindPeer(int id) {
  auto it = Peers().find(id);
  return it == Peers().end() ? nullptr : it->second;
}

} // namespace webws
