#include "platform/qt/qt_widgetset.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "platform/qt/qt_display.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_icon.h"
#include "platform/qt/qt_peers.h"
#include "platform/qt/qt_start.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

namespace qtws {

struct QtWidgetSet::Impl {
  Impl(int& argc, char** argv, const vcl::TStartFailure& failed) : watch(failed), app(argc, argv) {
    watch.Started();
    ReleaseDisplayCheck();
  }
  StartWatch watch; // made first: it holds what the toolkit says while the application starts
  QApplication app;
};

QtWidgetSet::QtWidgetSet(int& argc, char** argv, const vcl::TStartFailure& failed)
    : impl_(std::make_unique<Impl>(argc, argv, failed)) {
  // The model decides what closing a window means: only the main window ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  // Lets a Wayland shell match the windows to the installed launcher entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quavenor.Quavenor"));
  // Where no theme has the launcher entry's icon (a build tree, X window managers), the windows
  // still carry it.
  QApplication::setWindowIcon(ProgramIcon());
  QAccessible::installFactory(FormAccessible);
  QAccessible::installFactory(ImageAccessible);
  LoadDescribedFaces();
}

QtWidgetSet::~QtWidgetSet() = default;

std::unique_ptr<vcl::IControlPeer> QtWidgetSet::CreatePeer(vcl::TControl& control) {
  return vcl::MakePeerByClass(control, "Qt", MakeFormPeer, MakeButtonPeer, MakeStaticTextPeer,
                              MakePanelPeer, MakeImagePeer);
}

void QtWidgetSet::ShowErrorBox(const std::string& title, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                  QString::fromStdString(message), QMessageBox::Ok);
  // In the windows' classic look too; a style does not pass to a widget's children.
  box.setStyle(ClassicStyle());
  for (QWidget* child : box.findChildren<QWidget*>())
    child->setStyle(ClassicStyle());
  for (QAbstractButton* button : box.buttons())
    ApplyButtonColors(*button);
  box.exec();
}

void QtWidgetSet::RunLoop() {
  impl_->app.exec();
}

void QtWidgetSet::QuitLoop() {
  impl_->app.quit();
}

} // namespace qtws
