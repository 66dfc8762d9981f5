#include "platform/qt/qt_peers.h"

#include <algorithm>
#include <vector>

#include <QCloseEvent>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/text/glyph_face.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

namespace qtws {

namespace {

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

// A peer owning one widget of type W.
template <class W> class WidgetPeer : public QtPeer {
public:
  WidgetPeer(vcl::TControl& control, W* widget) : control_(control), widget_(widget) {
    widget_->setFont(ToQFont(*control.Font()));
    WidgetPeer::BoundsChanged();
    widget_->setVisible(control.Visible());
  }
  ~WidgetPeer() override { delete widget_; }

  QWidget* Widget() const override { return widget_; }
  void BoundsChanged() override {
    widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
  }
  void CaptionChanged() override {}
  void VisibleChanged() override { widget_->setVisible(control_.Visible()); }
  void Invalidate() override { widget_->update(); }

protected:
  vcl::TControl& control_;
  W* widget_;
};

QWidget* ParentWidget(vcl::TControl& control) {
  auto* peer = control.Parent() ? dynamic_cast<QtPeer*>(control.Parent()->Peer()) : nullptr;
  return peer ? peer->Widget() : nullptr;
}

// ---- Forms ----

class FormWindow : public QWidget {
public:
  explicit FormWindow(vcl::TForm& form) : form_(form) {}

protected:
  void closeEvent(QCloseEvent* event) override {
    // The model hides the window or ends the program; Qt's own close is not wanted.
    event->ignore();
    vcl::Application->Dispatch(&form_, [this](vcl::TObject*) { form_.Close(); });
  }

  // Minimising the main window minimises the whole application, and restoring it restores the
  // rest; any other window minimises on its own.
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !vcl::Application ||
        vcl::Application->MainForm() != &form_)
      return;
    const bool minimised = isMinimized();
    for (int i = 0; i < vcl::Application->ComponentCount(); ++i) {
      auto* other = dynamic_cast<vcl::TForm*>(vcl::Application->Components(i));
      auto* peer = other ? dynamic_cast<QtPeer*>(other->Peer()) : nullptr;
      if (!peer || other == &form_ || !other->Visible()) continue;
      QWidget* w = peer->Widget();
      w->setWindowState(minimised ? w->windowState() | Qt::WindowMinimized
                                  : w->windowState() & ~Qt::WindowMinimized);
    }
  }

private:
  vcl::TForm& form_;
};

class FormPeer : public WidgetPeer<FormWindow> {
public:
  explicit FormPeer(vcl::TForm& form) : WidgetPeer(form, new FormWindow(form)), form_(form) {
    widget_->setAutoFillBackground(true);
    ApplyColors(*widget_, form);
    FormPeer::BoundsChanged();
    FormPeer::CaptionChanged();
  }
  // Left and Top place the outer frame; the client area has the form's client size.
  void BoundsChanged() override {
    widget_->move(form_.Left(), form_.Top());
    widget_->resize(std::max(form_.ClientWidth(), 1), std::max(form_.ClientHeight(), 1));
  }
  void CaptionChanged() override { widget_->setWindowTitle(CaptionOf(form_)); }
  void ChildrenRealised() override {
    std::vector<vcl::TControl*> order;
    for (vcl::TControl* c : form_.Controls())
      if (c->TabOrder >= 0) order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](auto* a, auto* b) { return a->TabOrder < b->TabOrder; });
    for (std::size_t i = 1; i < order.size(); ++i) {
      auto* a = dynamic_cast<QtPeer*>(order[i - 1]->Peer());
      auto* b = dynamic_cast<QtPeer*>(order[i]->Peer());
      if (a && b) QWidget::setTabOrder(a->Widget(), b->Widget());
    }
  }

private:
  vcl::TForm& form_;
};

// ---- Controls ----

class PanelPeer : public WidgetPeer<QWidget> {
public:
  explicit PanelPeer(vcl::TControl& control)
      : WidgetPeer(control, new QWidget(ParentWidget(control))) {
    widget_->setAutoFillBackground(true);
    ApplyColors(*widget_, control);
  }
};

// Paints the image's bitmap; only the part the window asks for is copied.
class ImageWidget : public QWidget {
public:
  ImageWidget(vcl::TImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    if (!image_.Picture()->HasBitmap()) return;
    vcl::TBitmap* bitmap = image_.Picture()->Bitmap();
    if (bitmap->Width() == 0 || bitmap->Height() == 0) return;
    const QImage view(bitmap->ScanLine(0), bitmap->Width(), bitmap->Height(), bitmap->Stride(),
                      QImage::Format_BGR888);
    QPainter painter(this);
    painter.drawImage(0, 0, view);
  }

private:
  vcl::TImage& image_;
};

class ImagePeer : public WidgetPeer<ImageWidget> {
public:
  explicit ImagePeer(vcl::TImage& image)
      : WidgetPeer(image, new ImageWidget(image, ParentWidget(image))) {}
};

class ButtonPeer : public WidgetPeer<QPushButton> {
public:
  explicit ButtonPeer(vcl::TControl& control)
      : WidgetPeer(control, new QPushButton(ParentWidget(control))) {
    ButtonPeer::CaptionChanged();
    QObject::connect(widget_, &QPushButton::clicked, [&control] { control.Click(); });
  }
  void CaptionChanged() override { widget_->setText(CaptionOf(control_)); }
};

class StaticTextPeer : public WidgetPeer<QLabel> {
public:
  explicit StaticTextPeer(vcl::TControl& control)
      : WidgetPeer(control, new QLabel(ParentWidget(control))) {
    ApplyColors(*widget_, control);
    StaticTextPeer::CaptionChanged();
  }
  void CaptionChanged() override { widget_->setText(CaptionOf(control_)); }
};

} // namespace

std::unique_ptr<QtPeer> MakePeer(vcl::TControl& control) {
  if (auto* form = dynamic_cast<vcl::TForm*>(&control)) return std::make_unique<FormPeer>(*form);
  if (auto* image = dynamic_cast<vcl::TImage*>(&control))
    return std::make_unique<ImagePeer>(*image);
  if (dynamic_cast<vcl::TButton*>(&control)) return std::make_unique<ButtonPeer>(control);
  if (dynamic_cast<vcl::TStaticText*>(&control)) return std::make_unique<StaticTextPeer>(control);
  return std::make_unique<PanelPeer>(control);
}

} // namespace qtws
