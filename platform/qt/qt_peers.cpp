#include "platform/qt/qt_peers.h"

#include <QPalette>

#include "platform/text/code_page.h"
#include "platform/text/glyph_face.h"

namespace qtws {

QColor ToQColor(vcl::TColor c) {
  const vcl::TColor rgb = vcl::ColorToRGB(c);
  return QColor(rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
}

QString CaptionOf(vcl::TControl& control) {
  return QString::fromStdU32String(text::DecodeText(control.Caption(), control.Font()->CodePage()));
}

// The installed sans face at the font's character height, rendered as the desktop renders
// text. (The drawing surface is different: there every pixel must hold a colour asked for.)
QFont ToQFont(vcl::TFont& font) {
  QFont f(QStringLiteral("sans-serif"));
  f.setPixelSize(text::StandInFor(font.Height).Ascent);
  return f;
}

void ApplyColors(QWidget& w, vcl::TControl& control) {
  QPalette palette = w.palette();
  palette.setColor(QPalette::Window, ToQColor(control.Color));
  palette.setColor(QPalette::WindowText, ToQColor(control.Font()->Color));
  w.setPalette(palette);
}

QWidget* ParentWidget(vcl::TControl& control) {
  auto* peer = control.Parent() ? dynamic_cast<QtPeer*>(control.Parent()->Peer()) : nullptr;
  return peer ? peer->Widget() : nullptr;
}

} // namespace qtws
