#include "platform/qt/qt_widgetset.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QMessageBox>
#include <xcb/xcb.h>

#include "platform/qt/qt_peers.h"

namespace qtws {

namespace {
// The environment variable is there and not empty.
bool EnvironmentHas(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// An X display named by DISPLAY that cannot be reached would make the toolkit abort.
bool XDisplayReachable() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool ok = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return ok;
}
} // namespace

bool DisplayAvailable() {
  if (EnvironmentHas("WAYLAND_DISPLAY") || EnvironmentHas("QT_QPA_PLATFORM")) return true;
  return EnvironmentHas("DISPLAY") && XDisplayReachable();
}

void ReportNoDisplay() {
  if (EnvironmentHas("DISPLAY"))
    std::fprintf(stderr,
                 "quavenor: cannot open the display \"%s\"; quavenor-render FILE.png "
                 "draws the picture without one\n",
                 std::getenv("DISPLAY"));
  else
    std::fprintf(stderr, "quavenor: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                         "quavenor-render FILE.png draws the picture without one\n");
}

struct QtWidgetSet::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};

QtWidgetSet::QtWidgetSet(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {
  // The model decides what closing a window means: only the main window ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  QAccessible::installFactory(FormAccessible);
  QAccessible::installFactory(ImageAccessible);
}

QtWidgetSet::~QtWidgetSet() = default;

std::unique_ptr<vcl::IControlPeer> QtWidgetSet::CreatePeer(vcl::TControl& control) {
  return MakePeer(control);
}

void QtWidgetSet::ShowErrorBox(const std::string& title, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                  QString::fromStdString(message), QMessageBox::Ok);
  box.exec();
}

void QtWidgetSet::RunLoop() {
  impl_->app.exec();
}

void QtWidgetSet::QuitLoop() {
  impl_->app.quit();
}

} // namespace qtws
