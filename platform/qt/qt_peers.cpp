#include "platform/qt/qt_peers.h"

#include <QPalette>

#include "platform/text/code_page.h"

namespace qtws {

QColor ToQColor(vcl::TColor c) {
  const vcl::TColor rgb = vcl::ColorToRGB(c);
  return QColor(rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
}

QString CaptionOf(vcl::TControl& control) {
  return QString::fromStdU32String(text::DecodeText(control.Caption(), control.Font()->CodePage()));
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
