#include "platform/qt/qt_fonts.h"

#include <algorithm>
#include <map>
#include <string>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>

#include "platform/rtl/sysutils.h"
#include "platform/text/described_faces.h"
#include "platform/text/glyph_face.h"
#include "platform/text/widget_copy.h"
#include "platform/vcl/graphics.h"

namespace qtws {

namespace {

// The Qt family of each copy that has been loaded, by file.
std::map<std::string, QString>& Families() {
  static std::map<std::string, QString> families;
  return families;
}

const text::DescribedFace* FaceOf(const vcl::TFont& font) {
  return text::FindDescribedFace(font.Name, font.CodePage());
}

} // namespace

void CheckDescribedFaceCopies() {
  for (const text::DescribedFace& face : text::DescribedFaces())
    if (face.WidgetCopy) text::CheckWidgetCopy(face);
}

void LoadDescribedFaces() {
  for (const text::DescribedFace& face : text::DescribedFaces()) {
    if (!face.WidgetCopy || Families().count(face.WidgetCopy)) continue;
    const std::string path = text::FacePath(face.WidgetCopy);
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) throw rtl::Exception(text::MissingFaceMessage(path, face.Name));
    Families()[face.WidgetCopy] = families.front();
  }
  QApplication::setFont(ToQFont(vcl::TFont{}));
}

// The copy's family at the cell height of the strike the canvas would draw with; the bitmap
// copies hold the same strikes under that pixel size. Names with no copy keep Qt's sans face at
// the stand-in size.
QFont ToQFont(const vcl::TFont& font) {
  const text::DescribedFace* face = FaceOf(font);
  const auto family =
      face && face->WidgetCopy ? Families().find(face->WidgetCopy) : Families().end();
  if (family == Families().end()) {
    QFont f(QStringLiteral("sans-serif"));
    f.setPixelSize(text::StandInFor(font.Height).Ascent);
    return f;
  }
  QFont f(family->second);
  f.setPixelSize(text::GlyphFace::Open(font.Name, font.Height, font.CodePage())->CellHeight());
  // A glyph the face lacks shows as the face's own sign, never as another face's glyph.
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
  return f;
}

std::optional<QPixmap> DrawnCaption(vcl::TControl& control) {
  const vcl::TFont& font = *control.Font();
  const text::DescribedFace* face = FaceOf(font);
  if (!face || face->WidgetCopy) return std::nullopt;
  vcl::TBitmap bitmap;
  vcl::TCanvas& canvas = *bitmap.Canvas();
  *canvas.Font = font;
  canvas.Brush->Color = control.Color;
  bitmap.SetSize(std::max(1, canvas.TextWidth(control.Caption())),
                 text::GlyphFace::Open(font.Name, font.Height, font.CodePage())->CellHeight());
  canvas.TextOut(0, 0, control.Caption());
  const QImage image(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.Stride(),
                     QImage::Format_BGR888);
  return QPixmap::fromImage(image);
}

} // namespace qtws
