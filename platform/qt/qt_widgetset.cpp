#include "platform/qt/qt_widgetset.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <xcb/xcb.h>

#include "platform/qt/qt_peers.h"
#include "platform/rtl/sysutils.h"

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

bool WaylandPluginInstalled() {
  std::vector<QString> folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
  if (EnvironmentHas("QT_PLUGIN_PATH"))
    for (const QString& f : QString::fromLocal8Bit(std::getenv("QT_PLUGIN_PATH")).split(':'))
      folders.push_back(f);
  for (const QString& folder : folders)
    if (!QDir(folder + "/platforms").entryList({"libqwayland-*.so"}, QDir::Files).isEmpty())
      return true;
  return false;
}

// Whether the toolkit's Wayland platform can start; if not, why. A socket that cannot be
// reached, like a missing plugin, would make the toolkit abort. The client library is loaded
// only here: without it no Wayland plugin could run either.
bool WaylandUsable(std::string& why) {
  if (!WaylandPluginInstalled()) {
    why = "no Wayland platform plugin is installed";
    return false;
  }
  void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    why = "the Wayland client library is not installed";
    return false;
  }
  // The library's own complaints would be a second line: the reason goes into ours.
  using LogHandler = void (*)(const char*, va_list);
  if (auto setLog =
          reinterpret_cast<void (*)(LogHandler)>(dlsym(library, "wl_log_set_handler_client")))
    setLog([](const char*, va_list) {});
  using Connect = void* (*)(const char*);
  using Disconnect = void (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(library, "wl_display_connect"));
  auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "wl_display_disconnect"));
  bool ok = false;
  if (connect && disconnect) {
    errno = 0;
    if (void* display = connect(nullptr)) {
      disconnect(display);
      ok = true;
    } else {
      why = errno ? std::strerror(errno) : "the compositor cannot be reached";
    }
  } else {
    why = "the Wayland client library is incomplete";
  }
  dlclose(library);
  return ok;
}

bool StartsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Why no display can be used, in one line; set by DisplayAvailable.
std::string noDisplay;

} // namespace

bool DisplayAvailable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool chosen = platform && *platform;
  if (chosen && !StartsWith(platform, "wayland") && std::strcmp(platform, "xcb") != 0)
    return true; // another platform (offscreen, vnc, ...) reports its own problems
  const bool wantWayland =
      chosen ? StartsWith(platform, "wayland") : EnvironmentHas("WAYLAND_DISPLAY");
  const bool wantX = chosen ? std::strcmp(platform, "xcb") == 0 : EnvironmentHas("DISPLAY");
  std::string waylandProblem;
  const bool wayland = wantWayland && WaylandUsable(waylandProblem);
  const bool x = wantX && XDisplayReachable();
  if (!chosen) {
    // Name the platform that works: the toolkit's own choice could be the one that does not.
    if (wayland && !x) setenv("QT_QPA_PLATFORM", "wayland", 1);
    if (x && !wayland && wantWayland) setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
  if (wayland || x) return true;
  const std::string hint = "; quavenor-render FILE.png draws the picture without one";
  const std::string waylandName =
      "\"" +
      rtl::Printable(EnvironmentHas("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY")
                                                       : "wayland-0") +
      "\"";
  const std::string xName =
      "\"" + rtl::Printable(EnvironmentHas("DISPLAY") ? std::getenv("DISPLAY") : "") + "\"";
  if (!wantWayland && !wantX)
    noDisplay = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)" + hint;
  else if (wantWayland && wantX)
    noDisplay = "cannot use the Wayland display " + waylandName + " (" + waylandProblem +
                ") and cannot open the display " + xName + hint;
  else if (wantWayland)
    noDisplay =
        "cannot use the Wayland display " + waylandName + " (" + waylandProblem + ")" + hint;
  else
    noDisplay = "cannot open the display " + xName + hint;
  return false;
}

void ReportNoDisplay() {
  std::fprintf(stderr, "quavenor: %s\n", noDisplay.c_str());
}

struct QtWidgetSet::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};

QtWidgetSet::QtWidgetSet(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {
  // The model decides what closing a window means: only the main window ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  // Lets a Wayland shell match the windows to the installed launcher entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quavenor.Quavenor"));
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
