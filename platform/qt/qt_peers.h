// Peers that show the component model's controls as Qt widgets. Each control's peer lives in
// the file named like the component file its control comes from: qt_forms.cpp (forms),
// qt_controls.cpp (buttons, static texts), qt_extctrls.cpp (panels, images).
#pragma once

#include <memory>

#include <QAccessibleInterface>
#include <QColor>
#include <QString>
#include <QStyle>
#include <QWidget>

#include "platform/qt/qt_fonts.h"
#include "platform/vcl/controls.h"

namespace vcl {
class TForm;
class TPanel;
class TImage;
} // namespace vcl

namespace qtws {

class QtPeer : public vcl::IControlPeer {
public:
  virtual QWidget* Widget() const = 0;
};

// The peer of each control class the widget set shows, chosen by QtWidgetSet::CreatePeer.
std::unique_ptr<QtPeer> MakeFormPeer(vcl::TForm& form);
std::unique_ptr<QtPeer> MakeButtonPeer(vcl::TButton& button);
std::unique_ptr<QtPeer> MakeStaticTextPeer(vcl::TStaticText& text);
std::unique_ptr<QtPeer> MakePanelPeer(vcl::TPanel& panel);
std::unique_ptr<QtPeer> MakeImagePeer(vcl::TImage& image);

// What a screen reader meets for a form's window and for an image; installed with the widget
// set, before any widget exists, as Qt keeps the first interface made for a widget.
QAccessibleInterface* FormAccessible(const QString& className, QObject* object);
QAccessibleInterface* ImageAccessible(const QString& className, QObject* object);

QColor ToQColor(vcl::TColor c);
QString CaptionOf(vcl::TControl& control);
void ApplyColors(QWidget& w, vcl::TControl& control);
// The widget of the control's parent, or null for a window.
QWidget* ParentWidget(vcl::TControl& control);
// The platform's classic look, which the windows' widgets are drawn in: Qt's own "Windows"
// style, its buttons with the platform's two-pixel bevel and dotted focus mark.
QStyle* ClassicStyle();
// The colours the platform's buttons take from the system: those the Win32 build shows under
// Wine, which the windows are compared with.
void ApplyButtonColors(QWidget& button);

// A peer owning one widget of type W; the control's state reaches it through Sync.
template <class W> class WidgetPeer : public QtPeer {
public:
  WidgetPeer(vcl::TControl& control, W* widget) : control_(control), widget_(widget) {
    // A style set on a widget does not pass to its children, so each widget takes it.
    widget_->setStyle(ClassicStyle());
  }
  ~WidgetPeer() override { delete widget_; }

  QWidget* Widget() const override { return widget_; }
  void StyleChanged() override { widget_->setFont(ToQFont(*control_.Font())); }
  void BoundsChanged() override {
    widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
  }
  void CaptionChanged() override {}
  void VisibleChanged() override { widget_->setVisible(control_.Visible()); }
  void Invalidate() override { widget_->update(); }
  void AccessibilityChanged() override {
    widget_->setAccessibleName(QString::fromStdString(control_.AccessibleName()));
    widget_->setAccessibleDescription(QString::fromStdString(control_.AccessibleDescription()));
  }

protected:
  vcl::TControl& control_;
  W* widget_;
};

} // namespace qtws
