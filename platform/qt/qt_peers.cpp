#include "platform/qt/qt_peers.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <QPalette>
#include <cxxabi.h>

#include "platform/text/glyph_face.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

namespace qtws {

namespace {
std::string ClassName(const vcl::TControl& control) {
  const char* mangled = typeid(control).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return name;
}
} // namespace

std::unique_ptr<QtPeer> MakePeer(vcl::TControl& control) {
  if (auto* form = dynamic_cast<vcl::TForm*>(&control)) return MakeFormPeer(*form);
  if (auto* button = dynamic_cast<vcl::TButton*>(&control)) return MakeButtonPeer(*button);
  if (auto* text = dynamic_cast<vcl::TStaticText*>(&control)) return MakeStaticTextPeer(*text);
  if (auto* panel = dynamic_cast<vcl::TPanel*>(&control)) return MakePanelPeer(*panel);
  if (auto* image = dynamic_cast<vcl::TImage*>(&control)) return MakeImagePeer(*image);
  throw std::logic_error("the Qt widget set has no peer for the control class " +
                         ClassName(control));
}

QColor ToQColor(vcl::TColor c) {
  const vcl::TColor rgb = vcl::ColorToRGB(c);
  return QColor(rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
}

QString CaptionOf(vcl::TControl& control) {
  const bool symbol = control.Font()->Charset == vcl::TFontCharset::SYMBOL_CHARSET;
  return QString::fromStdU32String(text::DecodeText(control.Caption(), symbol));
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
