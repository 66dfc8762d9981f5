// The peer of TForm: a top-level window.
#include <algorithm>
#include <vector>

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEvent>
#include <QWindow>

#include "platform/qt/qt_peers.h"
#include "platform/vcl/forms.h"

namespace qtws {

namespace {

class FormWindow : public QWidget {
public:
  explicit FormWindow(vcl::TForm& form) : form_(form) {}

protected:
  void closeEvent(QCloseEvent* event) override {
    // The model hides the window or ends the program; Qt's own close is not wanted.
    event->ignore();
    form_.Close();
  }

  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    form_.WindowStateChangedByUser(isMinimized() ? vcl::TWindowState::wsMinimized
                                                 : vcl::TWindowState::wsNormal);
  }

private:
  vcl::TForm& form_;
};

class FormPeer : public WidgetPeer<FormWindow> {
public:
  explicit FormPeer(vcl::TForm& form) : WidgetPeer(form, new FormWindow(form)), form_(form) {
    widget_->setAutoFillBackground(true);
  }
  void StyleChanged() override {
    WidgetPeer::StyleChanged();
    ApplyColors(*widget_, form_);
  }
  // Left and Top place the outer frame, title bar included; the client area has the form's
  // client size. Once Qt has made the native window, moving the widget would place its client
  // area instead, so the position then goes to the window's frame explicitly.
  void BoundsChanged() override {
    widget_->resize(std::max(form_.ClientWidth(), 1), std::max(form_.ClientHeight(), 1));
    const QPoint frame(form_.Left(), form_.Top());
    if (QWindow* window = widget_->windowHandle())
      window->setFramePosition(frame);
    else
      widget_->move(frame);
  }
  void CaptionChanged() override { widget_->setWindowTitle(CaptionOf(form_)); }
  void WindowStateChanged() override {
    const bool minimised = form_.WindowState() == vcl::TWindowState::wsMinimized;
    if (widget_->isMinimized() == minimised) return;
    widget_->setWindowState(minimised ? widget_->windowState() | Qt::WindowMinimized
                                      : widget_->windowState() & ~Qt::WindowMinimized);
  }
  void ChildrenRealised() override {
    const std::vector<vcl::TControl*> order = form_.ControlsInTabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
      auto* a = dynamic_cast<QtPeer*>(order[i - 1]->Peer());
      auto* b = dynamic_cast<QtPeer*>(order[i]->Peer());
      if (a && b) QWidget::setTabOrder(a->Widget(), b->Widget());
    }
  }

private:
  vcl::TForm& form_;
};

} // namespace

// A screen reader meets a form as a frame (Qt's window role) named by its caption.
QAccessibleInterface* FormAccessible(const QString&, QObject* object) {
  auto* window = dynamic_cast<FormWindow*>(object);
  return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

std::unique_ptr<QtPeer> MakeFormPeer(vcl::TForm& form) {
  return std::make_unique<FormPeer>(form);
}

} // namespace qtws
