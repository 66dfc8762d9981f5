// The browser widget set under Node, on a page that records what the program asks of it: the
// element each control class gets, the state a new element is given, and the refusal of a
// control class the widget set has no element for.
#include <emscripten.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/glyph_face.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/web/web_widgetset.h"
#include "tests/support/refused_control.h"

EM_JS(int, RecordSize, (), { return lengthBytesUTF8(Module.page.record) + 1; });
EM_JS(void, CopyRecord, (char* out, int size), { stringToUTF8(Module.page.record, out, size); });
EM_JS(void, ClearRecord, (), { Module.page.record = ""; });

namespace {

// The page's calls since the test began, one line each.
std::vector<std::string> Recorded() {
  std::string text(RecordSize(), '\0');
  CopyRecord(text.data(), int(text.size()));
  std::vector<std::string> lines;
  std::istringstream in(text.c_str());
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The words of each "create ID PARENT KIND" call.
std::vector<std::vector<std::string>> Created() {
  std::vector<std::vector<std::string>> created;
  for (const std::string& line : Recorded()) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
      words.push_back(word);
    if (words.size() == 4 && words[0] == "create") created.push_back(words);
  }
  return created;
}

// The calls on the element with this number, by name.
std::vector<std::string> CallsOn(const std::string& id) {
  std::vector<std::string> calls;
  for (const std::string& line : Recorded()) {
    std::istringstream in(line);
    std::string name, target;
    in >> name >> target;
    if (target == id) calls.push_back(name);
  }
  return calls;
}

class WebWidgets : public ::testing::Test {
protected:
  WebWidgets() { ClearRecord(); }
  webws::WebWidgetSet widgetSet{[] {}};
};

TEST_F(WebWidgets, EachControlClassGetsItsElement) {
  vcl::TForm form(nullptr);
  vcl::TPanel panel(nullptr);
  vcl::TImage image(nullptr);
  vcl::TButton button(nullptr);
  vcl::TStaticText text(nullptr);
  for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{&panel, &button, &text})
    c->SetParent(&form);
  image.SetParent(&panel);
  form.Realise(widgetSet);

  std::vector<std::string> kinds;
  for (const std::vector<std::string>& call : Created())
    kinds.push_back(call[3]);
  EXPECT_EQ(kinds, (std::vector<std::string>{"form", "panel", "image", "button", "text"}));
}

// Each part of the control's state reaches a new element once, and the element is shown only
// when the rest is there.
TEST_F(WebWidgets, ANewElementGetsTheWholeStateOnceAndIsShownLast) {
  vcl::TButton button(nullptr);
  button.SetBounds(7, 7, 72, 33);
  button.SetCaption("Draw");
  button.SetAccessibleText("Draw", "Draws the scene");
  button.Realise(widgetSet);

  ASSERT_EQ(Created().size(), 1u);
  const std::string id = Created()[0][1];
  const std::vector<std::string> calls = CallsOn(id);
  EXPECT_EQ(calls.front(), "create");
  EXPECT_EQ(calls.back(), "setVisible");
  for (const char* call : {"setStyle", "setBounds", "setCaption", "setAccessible", "setVisible"})
    EXPECT_EQ(std::count(calls.begin(), calls.end(), call), 1) << call;
  const std::vector<std::string> lines = Recorded();
  // The caption's ink is the text's in the button's font.
  const vcl::TFont& font = *button.Font();
  auto face = text::GlyphFace::Open(font.Name, font.Height, font.CodePage());
  const std::string ink =
      std::to_string(face->TextWidth(U"Draw")) + "x" + std::to_string(face->CellHeight());
  for (const std::string& line :
       {"setBounds " + id + " 7 7 72 33", "setCaption " + id + " Draw " + ink,
        "setAccessible " + id + " Draw Draws the scene", "setVisible " + id + " true"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST_F(WebWidgets, AControlClassWithoutAnElementIsRefused) {
  vcl::TPanel panel(nullptr);
  ExpectAnUnknownClassRefused(panel, widgetSet);
  EXPECT_EQ(Created().size(), 1u); // the panel's
}

} // namespace
