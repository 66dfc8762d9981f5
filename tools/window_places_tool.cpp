// quavenor-window-places --sketch | --centre CAPTION
// The windows the program shows at start, as its start-up leaves them (the stored layouts, then
// the creation handlers), built with no display:
//   --sketch          the page's sketch of them as HTML: one section per window, with the
//                     place, size, colours, font size and texts the page's own elements get
//                     (platform/web/quavenor_page.js); the site's build puts it in index.html
//   --centre CAPTION  "x y": the centre of the control with that caption in its window's client
//                     area, where the end-to-end tests click
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "application/startup.h"
#include "platform/rtl/sysutils.h"
#include "platform/text/caption_ink.h"
#include "platform/text/code_page.h"
#include "platform/text/glyph_face.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

namespace {

std::u32string Caption(vcl::TControl& control) {
  return text::DecodeText(control.Caption(), control.Font()->CodePage());
}

// The caption as HTML text: the characters its font's code page reads, the markup's own signs
// and everything beyond ASCII as references.
std::string HtmlText(vcl::TControl& control) {
  std::string out;
  for (char32_t c : Caption(control)) {
    if (c == '&' || c == '<' || c == '>' || c == '"' || c >= 0x7F) {
      char reference[16];
      std::snprintf(reference, sizeof reference, "&#x%X;", unsigned(c));
      out += reference;
    } else {
      out += char(c);
    }
  }
  return out;
}

// A UTF-8 text as an attribute's value.
std::string HtmlAttribute(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&' || c == '<' || c == '>' || c == '"')
      out += "&#" + std::to_string(int(c)) + ";";
    else
      out += c;
  }
  return out;
}

// The caption as the page writes it (captionElements, quavenor_page.js): the text for screen
// readers, and the drawing of its glyphs in the font's face that shows.
std::string CaptionHtml(vcl::TControl& control, const vcl::TFont& font, bool bold = false) {
  const text::Ink ink = text::LineInk(
      *text::GlyphFace::Open(font.Name, font.Height, font.CodePage()), Caption(control), bold);
  const std::string width = std::to_string(ink.Width), height = std::to_string(ink.Height);
  return "<span class=\"label\">" + HtmlText(control) +
         "</span><svg class=\"ink\" aria-hidden=\"true\" width=\"" + width + "\" height=\"" +
         height + "\" viewBox=\"0 0 " + width + " " + height + "\" style=\"--ink-width:" + width +
         "px;--ink-height:" + height + "px\"><path d=\"" + ink.Path + "\"/></svg>";
}

std::string CaptionHtml(vcl::TControl& control) {
  return CaptionHtml(control, *control.Font());
}

std::string Css(vcl::TColor color) {
  const vcl::TColor rgb = vcl::ColorToRGB(color);
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
  return css;
}

std::string Px(const char* name, int value) {
  return "--" + std::string(name) + ":" + std::to_string(value) + "px";
}

// The colours and the font size the page sets on an element (setStyle).
std::string Style(vcl::TControl& control) {
  return "background:" + Css(control.Color) + ";color:" + Css(control.Font()->Color) + ";" +
         Px("font-size", text::StandInFor(control.Font()->Height).Ascent);
}

std::string Box(vcl::TControl& c) {
  return Px("left", c.Left()) + ";" + Px("top", c.Top()) + ";" + Px("width", c.Width()) + ";" +
         Px("height", c.Height());
}

std::string Accessible(vcl::TControl& c) {
  std::string out;
  if (!c.AccessibleName().empty())
    out += " aria-label=\"" + HtmlAttribute(c.AccessibleName()) + "\"";
  if (!c.AccessibleDescription().empty())
    out += " aria-description=\"" + HtmlAttribute(c.AccessibleDescription()) + "\"";
  return out + (c.Visible() ? "" : " hidden");
}

void WriteControl(vcl::TControl& c, const std::string& indent) {
  const std::string attributes = Accessible(c) + " style=\"" + Box(c) + ";" + Style(c) + "\"";
  if (auto* image = dynamic_cast<vcl::TImage*>(&c)) {
    std::printf("%s<canvas class=\"control\" width=\"%d\" height=\"%d\" role=\"img\"%s></canvas>\n",
                indent.c_str(), image->Width(), image->Height(), attributes.c_str());
  } else if (dynamic_cast<vcl::TButton*>(&c)) {
    std::printf("%s<button class=\"control\" type=\"button\" disabled%s>%s</button>\n",
                indent.c_str(), attributes.c_str(), CaptionHtml(c).c_str());
  } else if (dynamic_cast<vcl::TStaticText*>(&c)) {
    std::printf("%s<div class=\"control text\"%s>%s</div>\n", indent.c_str(), attributes.c_str(),
                CaptionHtml(c).c_str());
  } else if (dynamic_cast<vcl::TPanel*>(&c)) {
    std::printf("%s<div class=\"control\"%s>\n", indent.c_str(), attributes.c_str());
    for (vcl::TControl* child : c.Controls())
      WriteControl(*child, indent + "  ");
    std::printf("%s</div>\n", indent.c_str());
  } else {
    throw rtl::Exception("The page has no element for the control " + c.Name);
  }
}

// A window as FormElement makes it from the page's template; its controls in the order the page
// leaves them, those in the tab order moved to the end in that order (setTabOrder).
void WriteForm(vcl::TForm& form) {
  const std::string caption = HtmlText(form), id = "sketch-" + form.Name;
  std::printf("<section class=\"window sketch\" role=\"dialog\" aria-labelledby=\"%s\" "
              "style=\"%s;%s;%s;%s\">\n",
              id.c_str(), Px("left", form.Left()).c_str(), Px("top", form.Top()).c_str(),
              Px("width", form.ClientWidth()).c_str(), Px("height", form.ClientHeight()).c_str());
  std::printf("  <div class=\"titlebar\"><span class=\"caption\" id=\"%s\">%s</span><button "
              "class=\"close\" type=\"button\" aria-label=\"Close %s\" disabled>&times;</button>"
              "</div>\n",
              id.c_str(), CaptionHtml(form, vcl::TFont{}, true).c_str(), caption.c_str());
  std::printf("  <div class=\"client\" style=\"%s\">\n", Style(form).c_str());
  const std::vector<vcl::TControl*> tabOrder = form.ControlsInTabOrder();
  for (vcl::TControl* c : form.Controls())
    if (c->TabOrder < 0) WriteControl(*c, "    ");
  for (vcl::TControl* c : tabOrder)
    WriteControl(*c, "    ");
  std::printf("  </div>\n</section>\n");
}

// The windows the program shows: the main window, which Run shows, and every other visible one.
template <class Visit> void ForEachShownForm(Visit visit) {
  for (int i = 0; i < vcl::Application->ComponentCount(); ++i)
    if (auto* form = dynamic_cast<vcl::TForm*>(vcl::Application->Components(i)))
      if (form == vcl::Application->MainForm() || form->Visible()) visit(*form);
}

vcl::TControl* FindByCaption(vcl::TControl& control, std::string_view caption) {
  for (vcl::TControl* child : control.Controls()) {
    if (child->Caption() == caption) return child;
    if (vcl::TControl* found = FindByCaption(*child, caption)) return found;
  }
  return nullptr;
}

void WriteCentre(std::string_view caption) {
  bool found = false;
  ForEachShownForm([&](vcl::TForm& form) {
    vcl::TControl* c = found ? nullptr : FindByCaption(form, caption);
    if (!c) return;
    int left = c->Left(), top = c->Top();
    for (vcl::TControl* p = c->Parent(); p != &form; p = p->Parent()) {
      left += p->Left();
      top += p->Top();
    }
    std::printf("%d %d\n", left + c->Width() / 2, top + c->Height() / 2);
    found = true;
  });
  if (!found) throw rtl::Exception("No window shows a control captioned " + std::string(caption));
}

} // namespace

int main(int argc, char** argv) {
  const std::string option = argc >= 2 ? argv[1] : "";
  if (!((option == "--sketch" && argc == 2) || (option == "--centre" && argc == 3))) {
    std::fprintf(stderr, "usage: quavenor-window-places --sketch | --centre CAPTION\n");
    return 2;
  }
  try {
    application::StartUp(nullptr);
    if (option == "--sketch")
      ForEachShownForm(WriteForm);
    else
      WriteCentre(argv[2]);
    application::ShutDown();
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "quavenor-window-places: %s\n", e.Message.c_str());
    return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
