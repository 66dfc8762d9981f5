// The peers of the standard controls: TButton as a push button, TStaticText as a label.
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "platform/qt/qt_peers.h"

namespace qtws {

namespace {

// Return and Enter press the focused button, as Space does; Qt keeps them for a dialog's default
// button otherwise.
class PushButton : public QPushButton {
public:
  using QPushButton::QPushButton;

protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

class ButtonPeer : public WidgetPeer<PushButton> {
public:
  explicit ButtonPeer(vcl::TButton& button)
      : WidgetPeer(button, new PushButton(ParentWidget(button))) {
    ApplyButtonColors(*widget_);
    QObject::connect(widget_, &QPushButton::clicked, [&button] { button.Click(); });
  }
  void CaptionChanged() override { widget_->setText(CaptionOf(control_)); }
};

class StaticTextPeer : public WidgetPeer<QLabel> {
public:
  // The platform's static control writes its text from its top left corner; a label would
  // centre it in the control's height.
  explicit StaticTextPeer(vcl::TStaticText& text)
      : WidgetPeer(text, new QLabel(ParentWidget(text))) {
    widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  void StyleChanged() override {
    WidgetPeer::StyleChanged();
    ApplyColors(*widget_, control_);
  }
  void CaptionChanged() override {
    if (const auto picture = DrawnCaption(control_))
      widget_->setPixmap(*picture);
    else
      widget_->setText(CaptionOf(control_));
    StaticTextPeer::AccessibilityChanged();
  }
  // A caption shown as a picture is still read out as its text.
  void AccessibilityChanged() override {
    WidgetPeer::AccessibilityChanged();
    if (control_.AccessibleName().empty() && widget_->text().isEmpty())
      widget_->setAccessibleName(CaptionOf(control_));
  }
};

} // namespace

std::unique_ptr<QtPeer> MakeButtonPeer(vcl::TButton& button) {
  return std::make_unique<ButtonPeer>(button);
}

std::unique_ptr<QtPeer> MakeStaticTextPeer(vcl::TStaticText& text) {
  return std::make_unique<StaticTextPeer>(text);
}

} // namespace qtws
