// Peers that show the component model's controls as elements of the page. Every peer has a
// number; the page's script (quavenor_page.js) keeps the element for each number, and events
// come back through the entry points in web_widgetset.cpp with that number.
#pragma once

#include <memory>
#include <string>

#include "platform/text/caption_ink.h"
#include "platform/vcl/controls.h"

namespace vcl {
class TForm;
class TPanel;
class TImage;
} // namespace vcl

namespace webws {

// The control's state reaches the element through Sync.
class WebPeer : public vcl::IControlPeer {
public:
  // Makes the element of the given kind inside the parent's (0: the page's desktop).
  WebPeer(vcl::TControl& control, const char* kind);
  ~WebPeer() override;

  int Id() const { return id_; }
  vcl::TControl& Control() const { return control_; }

  // Background, text colour and the font's pixel size, as the desktop shows them.
  void StyleChanged() override;
  void BoundsChanged() override;
  void CaptionChanged() override {}
  void VisibleChanged() override;
  void Invalidate() override {}
  // The accessible name and description become the element's for screen readers.
  void AccessibilityChanged() override;

protected:
  // The caption, decoded in the control's character set, with its ink in the font given: the
  // control's own, or what the desktop writes the caption in.
  void ShowCaption(const vcl::TFont& font, bool bold = false);
  void ShowCaption() { ShowCaption(*control_.Font()); }
  void Place(int left, int top, int width, int height);

  vcl::TControl& control_;

private:
  int id_;
};

// The text's ink in the font's face (text/caption_ink.h), on one line.
text::Ink InkIn(const vcl::TFont& font, std::u32string_view text, bool bold = false);

// The peer with this number, or null when it is gone.
WebPeer* FindPeer(int id);

// Each control class's element, chosen by WebWidgetSet::CreatePeer.
std::unique_ptr<WebPeer> MakeFormPeer(vcl::TForm& form);
std::unique_ptr<WebPeer> MakeButtonPeer(vcl::TButton& button);
std::unique_ptr<WebPeer> MakeStaticTextPeer(vcl::TStaticText& text);
std::unique_ptr<WebPeer> MakePanelPeer(vcl::TPanel& panel);
std::unique_ptr<WebPeer> MakeImagePeer(vcl::TImage& image);
// Copies an image's bitmap into its canvas; nothing for a peer that is not an image's.
void PaintImage(WebPeer& peer);

} // namespace webws
