#include "platform/qt/qt_peers.h"

#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <qdrawutil.h>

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

namespace {

// The "Windows" style draws a button's bevel with the face's colour as the inner light edge
// (above and left when raised, below and right when pressed) and its focus mark a pixel further
// in; the platform's button has an edge of its own colour there and the mark right inside the
// two-pixel bevel.
class PlatformButtons : public QProxyStyle {
public:
  PlatformButtons() : QProxyStyle(QStringLiteral("Windows")) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelButtonCommand) {
      QPalette edges = option->palette;
      edges.setColor(QPalette::Button, option->palette.color(QPalette::Midlight));
      const bool pressed = option->state & (State_Sunken | State_On);
      qDrawWinButton(painter, option->rect, edges, pressed,
                     &option->palette.brush(QPalette::Button));
      return;
    }
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    if (element == PE_FrameFocusRect && focus && qobject_cast<const QPushButton*>(widget)) {
      QStyleOptionFocusRect mark = *focus;
      mark.rect = widget->rect().adjusted(2, 2, -2, -2);
      QProxyStyle::drawPrimitive(element, &mark, painter, widget);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

} // namespace

// The platform takes its buttons' colours from the system; these are the ones the Win32 build
// shows under Wine, which the windows are compared with: the face, and the bevel's light and
// dark edges, outer and inner.
void ApplyButtonColors(QWidget& button) {
  QPalette palette = button.palette();
  palette.setColor(QPalette::Button, QColor(245, 245, 245));
  palette.setColor(QPalette::Light, QColor(255, 255, 255));
  palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
  palette.setColor(QPalette::Dark, QColor(166, 166, 166));
  palette.setColor(QPalette::Shadow, QColor(106, 106, 106));
  button.setPalette(palette);
}

QStyle* ClassicStyle() {
  // Made once and kept for the process's life, as widgets do not own their style.
  static QStyle* const style = new PlatformButtons;
  return style;
}

} // namespace qtws
