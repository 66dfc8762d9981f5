// What the FreeType faces and the baked glyph tables share: sizes, the glyph cache and runs.
#include "platform/text/glyph_face.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "platform/rtl/sysutils.h"

namespace text {

// Both signs of height lead to one character height: 13 gives (143 + 6) / 13 = 11, the same as
// -11, and so pixel size 9, ascent 11 and cell height 13.
StandInSize StandInFor(int fontHeight) {
  // A positive height is the cell height; the character height is then 11/13 of it.
  const int charHeight = fontHeight < 0 ? -fontHeight : (fontHeight * 11 + 6) / 13;
  // Only a height of 0 comes to this fallback; even 1 gives (11 + 6) / 13 = 1.
  const int h = charHeight > 0 ? charHeight : 11;
  return {std::max(1, (h * 9 + 5) / 11), h, (h * 13 + 5) / 11};
}

namespace {
// Glyphs are rendered whole: a giant font would mean giant bitmaps.
void CheckFontHeight(int height) {
  constexpr int kLargestHeight = 1000;
  if (height < -kLargestHeight || height > kLargestHeight)
    throw rtl::Exception("Font height " + std::to_string(height) + " is out of range (at most " +
                         std::to_string(kLargestHeight) + " pixels)");
}
} // namespace

GlyphFace::GlyphFace(ImplPtr impl, std::string file, FaceMetrics metrics)
    : impl_(std::move(impl)), file_(std::move(file)), metrics_(metrics), ascii_(128),
      asciiReady_(128, false) {}

// Impl is incomplete here; its deletion goes through ImplDeleter, defined beside each Impl.
GlyphFace::~GlyphFace() = default;

std::shared_ptr<GlyphFace> GlyphFace::Open(const std::string& name, int height, CodePage page) {
  CheckFontHeight(height);
  // Keyed by the height as asked, so 0 and -11 are separate entries. The map holds its own
  // reference, which keeps a face loaded after its last user lets go.
  static std::map<std::tuple<std::string, int, CodePage>, std::shared_ptr<GlyphFace>> faces;
  auto key = std::make_tuple(name, height, page);
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  std::shared_ptr<GlyphFace> face = Load(name, height, page);
  faces.emplace(std::move(key), face);
  return face;
}

// A row 0 1 1 0 1 gives the runs 1..3 and 4..5, ends exclusive.
void MakeRuns(Glyph& g) {
  g.Runs.clear();
  for (int y = 0; y < g.Rows; ++y) {
    const std::uint8_t* row = g.Bits.data() + std::size_t(y) * g.Width;
    for (int x = 0; x < g.Width;) {
      if (!row[x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < g.Width && row[x])
        ++x;
      g.Runs.push_back({y, start, x});
    }
  }
}

// The reference stays good while the face lives: ascii_ keeps its 128 slots and unordered_map does
// not move its elements.
const Glyph& GlyphFace::Get(char32_t code) {
  if (code < 128) {
    if (!asciiReady_[code]) {
      ascii_[code] = Render(code);
      // Set after Render, so that a throw leaves the glyph to be rendered next time.
      asciiReady_[code] = true;
    }
    return ascii_[code];
  }
  auto it = others_.find(code);
  if (it == others_.end()) it = others_.emplace(code, Render(code)).first;
  return it->second;
}

int GlyphFace::TextWidth(std::u32string_view text) {
  int width = 0;
  for (char32_t c : text)
    width += Get(c).Advance;
  return width;
}

std::optional<char32_t> GlyphFace::FirstMissing(std::u32string_view text) const {
  for (char32_t c : text)
    if (!Has(c)) return c;
  return std::nullopt;
}

} // namespace text
