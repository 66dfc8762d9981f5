/*
 * Reduces a face to one number by feeding its metrics and then each character's glyph, in the
 * order given, through a running hash. The same characters in another order give another digest,
 * so digests compare only over the same sequence.
 */
#include "platform/text/glyph_digest.h"

#include "platform/text/described_faces.h"

namespace text {

namespace {

class Fnv1a {
public:
  void Add(std::int64_t value) {
    // Eight bytes, lowest first, whatever the value's type or the machine's byte order.
    for (int i = 0; i < 8; ++i) {
      hash_ ^= std::uint8_t(value >> (8 * i));
      hash_ *= 0x100000001B3u;
    }
  }
  std::uint64_t Hash() const { return hash_; }

private:
  std::uint64_t hash_ = 0xCBF29CE484222325u;
};

} // namespace

std::u32string CodePageCharacters(CodePage page) {
  std::u32string characters;
  // An int counter, since a byte could not pass 0xFF to end the loop.
  for (int byte = 0x20; byte <= 0xFF; ++byte)
    characters += FromCodePage(std::uint8_t(byte), page);
  return characters;
}

std::uint64_t GlyphDigest(GlyphFace& face, std::u32string_view characters) {
  Fnv1a digest;
  digest.Add(face.Ascent());
  digest.Add(face.CellHeight());
  for (char32_t c : characters) {
    digest.Add(c);
    digest.Add(face.Has(c));
    if (!face.Has(c)) continue;
    const Glyph& g = face.Get(c);
    for (int value : {g.Advance, g.Left, g.Top, g.Width, g.Rows})
      digest.Add(value);
    for (std::uint8_t bit : g.Bits)
      digest.Add(bit);
  }
  return digest.Hash();
}

std::string DamagedFaceMessage(const std::string& path, std::string_view fontName) {
  return "The font file " + path + " for \"" + std::string(fontName) +
         "\" does not hold the glyphs that the package " + std::string(kFacePackage) +
         " installs: reinstall the package";
}

} // namespace text
