#include "application/fonts_in_use.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "application/control_panel.h"
#include "platform/rtl/sysutils.h"
#include "platform/text/glyph_digest.h"
#include "platform/text/glyph_face.h"
#include "platform/vcl/layout.h"
#include "plotting/graph2d_2005.h"
#include "plotting/label_text.h"

namespace application {

namespace {

void Add(std::vector<FontInUse>& uses, const vcl::TFont& font, const std::string& text) {
  auto same = [&font](const FontInUse& use) { return use.Font.SameFace(font); };
  auto it = std::find_if(uses.begin(), uses.end(), same);
  if (it == uses.end()) it = uses.insert(uses.end(), {font, ""});
  for (char c : text)
    if (it->Text.find(c) == std::string::npos) it->Text += c;
}

vcl::TFont FontOf(const vcl::TFontLayout& layout) {
  vcl::TFont font;
  vcl::detail::ApplyFont(font, layout);
  return font;
}

template <class F> void AddLayout(std::vector<FontInUse>& uses, const vcl::TFormLayout<F>& form) {
  Add(uses, FontOf(form.Font), "");
  for (const vcl::TChildLayout<F>& child : form.Children)
    Add(uses, FontOf(child.Font.value_or(form.Font)), child.Caption);
}

// What each font's bitmap face draws, as the package fonts-wine installs it: the digest of every
// glyph of the face's code page at the font's strike (text/glyph_digest.h). A face file damaged
// where the glyphs, their advances or the strike's lines are read would draw other texts, or
// place them elsewhere, without a word. Strikes are drawn as they are stored; the scalable
// "Symbol" face is not here, as its pixels are the rasteriser's as much as the file's.
struct ExpectedFace {
  const char* Name;
  int Height;
  text::CodePage Page;
  std::uint64_t Digest;
};

constexpr ExpectedFace kExpectedFaces[] = {
    {"MS Sans Serif", -11, text::CodePage::Western, 0xF4111627834ABF8A},
    {"MS Sans Serif", -10, text::CodePage::Western, 0xF4111627834ABF8A},
    {"Small Fonts", -9, text::CodePage::CentralEuropean, 0x4D0F4615D88C444B},
};

// The digest of what the font's face draws as its package installs it; nothing for a font
// whose face is not among them.
std::optional<std::uint64_t> ExpectedDigest(const vcl::TFont& font) {
  for (const ExpectedFace& e : kExpectedFaces)
    if (font.Name == e.Name && font.Height == e.Height && font.CodePage() == e.Page)
      return e.Digest;
  return std::nullopt;
}

} // namespace

std::vector<FontInUse> FontsInUse() {
  std::vector<FontInUse> uses;
  // The plot's canvas keeps the font a new bitmap's canvas gets. Labels may draw any of these
  // characters; the axes draw digits, "-", "*" and spaces, which are among them.
  Add(uses, vcl::TFont{}, plotting::LabelCharacters());
  AddLayout(uses, plotting::TDraw2D::StoredLayout());
  AddLayout(uses, TControl_Panel::StoredLayout());
  return uses;
}

void CheckFonts(const std::vector<FontInUse>& fonts) {
  for (const FontInUse& use : fonts) {
    const vcl::TFont& font = use.Font;
    auto face = text::GlyphFace::Open(font.Name, font.Height, font.CodePage());
    const std::u32string codes = text::DecodeText(use.Text, font.CodePage());
    if (const auto missing = face->FirstMissing(codes)) {
      const char byte = use.Text[codes.find(*missing)];
      throw rtl::Exception("The font \"" + font.Name + "\" (" + face->File() +
                           ") has no glyph for \"" + rtl::Printable(std::string(1, byte)) +
                           "\", which the program draws in it");
    }
    const std::optional<std::uint64_t> expected = ExpectedDigest(font);
    if (expected &&
        text::GlyphDigest(*face, text::CodePageCharacters(font.CodePage())) != *expected)
      throw rtl::Exception(text::DamagedFaceMessage(face->File(), font.Name));
  }
}

} // namespace application
