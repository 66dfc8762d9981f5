#include "platform/qt/qt_display.h"

#include <dlfcn.h>

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <xcb/xcb.h>

#include "platform/rtl/sysutils.h"

namespace qtws {

namespace {

// The environment variable's value, or null when it is not there or empty.
const char* Environment(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

// The display check's own X connection, held until the toolkit has made its own: an X server
// that resets when its last client leaves (Xvfb as xvfb-run starts it) would otherwise reset
// just as the toolkit connects, and refuse it.
xcb_connection_t*& HeldConnection() {
  static xcb_connection_t* connection = nullptr;
  return connection;
}

// Whether the X display named by DISPLAY can be used; if not, why, or nothing when it cannot be
// reached at all. The screen is asked for as the toolkit asks for it: a display that cannot be
// reached, or a screen it does not have, would make the toolkit abort.
bool XDisplayUsable(std::string& why) {
  int screen = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen);
  const int error = xcb_connection_has_error(connection);
  if (error == XCB_CONN_CLOSED_INVALID_SCREEN) why = "it has no screen " + std::to_string(screen);
  if (error != 0 || HeldConnection())
    xcb_disconnect(connection);
  else
    HeldConnection() = connection;
  return error == 0;
}

// Whether the Wayland compositor can be reached; if not, why. A socket that cannot be reached
// would make the toolkit abort. The client library is loaded only here: without it no Wayland
// plugin could run either.
bool WaylandReachable(std::string& why) {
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

// The names the installed platform plugins answer to, in lower case, as the toolkit compares
// them; read from each plugin's description, without loading it.
std::set<std::string> InstalledPlatforms() {
  QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms"};
  if (const char* paths = Environment("QT_PLUGIN_PATH"))
    for (const QString& f : QString::fromLocal8Bit(paths).split(':', Qt::SkipEmptyParts))
      folders.push_back(f + "/platforms");
  if (const char* path = Environment("QT_QPA_PLATFORM_PLUGIN_PATH"))
    folders.push_back(QString::fromLocal8Bit(path));
  std::set<std::string> names;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      const QJsonObject description = QPluginLoader(dir.filePath(file)).metaData();
      if (!description.value("IID").toString().contains("QPlatformIntegrationFactoryInterface"))
        continue;
      for (const QJsonValue key : description.value("MetaData").toObject().value("Keys").toArray())
        names.insert(key.toString().toLower().toStdString());
    }
  }
  return names;
}

// One entry of the toolkit's list, "name[:arguments]", as the toolkit reads it.
struct ListedPlatform {
  std::string entry;
  std::string written; // the name as the entry gives it
  std::string name;    // in lower case
};

std::vector<ListedPlatform> SplitList(const std::string& list) {
  std::vector<ListedPlatform> platforms;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    const std::string entry = list.substr(start, end - start);
    const std::size_t nameStart = entry.find_first_not_of(':');
    if (nameStart != std::string::npos) {
      const std::string written = entry.substr(nameStart, entry.find(':', nameStart) - nameStart);
      std::string name = written;
      for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
      platforms.push_back({entry, written, name});
    }
    start = end + 1;
  }
  return platforms;
}

bool IsWayland(const std::string& name) {
  return name.starts_with("wayland");
}

// The platforms besides Wayland and X that show both windows: in images of their own, which
// tests read back, and to remote viewers. The others show one window filling a screen, or none.
bool ShowsWindows(const std::string& name) {
  return name == "offscreen" || name == "vnc";
}

std::string Quoted(const char* text) {
  return "\"" + rtl::Printable(text ? text : "") + "\"";
}

std::string NotInstalled(const std::string& name, const std::set<std::string>& installed) {
  std::string names;
  for (const std::string& n : installed)
    names += (names.empty() ? "" : ", ") + n;
  return "QT_QPA_PLATFORM names the display platform " + Quoted(name.c_str()) +
         ", which is not installed (installed: " + names + ")";
}

std::string ShowsNoWindows(const std::string& name) {
  return "QT_QPA_PLATFORM names the display platform " + Quoted(name.c_str()) +
         ", which cannot show the program's two windows";
}

std::string WaylandName() {
  const char* name = Environment("WAYLAND_DISPLAY");
  return Quoted(name ? name : "wayland-0");
}

// The Wayland and X displays asked for, each tried once, and why one that failed did.
class Displays {
public:
  explicit Displays(const std::set<std::string>& installed) : installed_(installed) {}

  bool Wayland(const std::string& platform) {
    waylandWanted_ = true;
    if (!installed_.contains(platform)) {
      if (waylandProblem_.empty())
        waylandProblem_ = "the platform " + Quoted(platform.c_str()) + " is not installed";
      return false;
    }
    if (!compositorReached_) compositorReached_ = WaylandReachable(waylandProblem_);
    return *compositorReached_;
  }
  bool X() {
    xWanted_ = true;
    if (!xReached_) xReached_ = XDisplayUsable(xProblem_);
    return *xReached_;
  }

  // Whether a Wayland or an X display was asked for.
  bool Tried() const { return waylandWanted_ || xWanted_; }

  // Why neither display asked for can be used.
  std::string Problem() const {
    const std::string wayland =
        "cannot use the Wayland display " + WaylandName() + " (" + waylandProblem_ + ")";
    const std::string x = "cannot open the display " + Quoted(Environment("DISPLAY")) +
                          (xProblem_.empty() ? "" : " (" + xProblem_ + ")");
    if (waylandWanted_ && xWanted_) return wayland + " and " + x;
    if (waylandWanted_) return wayland;
    if (xWanted_) return x;
    return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  }

private:
  const std::set<std::string>& installed_;
  bool waylandWanted_ = false;
  bool xWanted_ = false;
  std::optional<bool> compositorReached_;
  std::optional<bool> xReached_;
  std::string waylandProblem_;
  std::string xProblem_;
};

// No platform named: Wayland when WAYLAND_DISPLAY is set, X when DISPLAY is. The one that
// works is named for the toolkit, whose own choice could be the one that does not.
std::optional<std::string> ChooseByDisplays(Displays& displays) {
  const bool wantWayland = Environment("WAYLAND_DISPLAY");
  const bool wayland = wantWayland && displays.Wayland("wayland");
  const bool x = Environment("DISPLAY") && displays.X();
  if (wayland && !x) setenv("QT_QPA_PLATFORM", "wayland", 1);
  if (x && !wayland && wantWayland) setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (wayland || x) return std::nullopt;
  return displays.Problem();
}

// The platforms listed, in order: each Wayland or X platform that cannot start, and each that
// cannot show the windows, is dropped from the list; a name no installed platform answers to is
// refused, as a mistyped one would end in the toolkit's abort.
std::optional<std::string> ChooseFromList(const std::string& list,
                                          const std::vector<ListedPlatform>& listed,
                                          const std::set<std::string>& installed,
                                          Displays& displays) {
  std::string kept;
  std::optional<std::string> noWindows; // the first platform that shows no windows
  for (const ListedPlatform& platform : listed) {
    bool usable = true;
    if (IsWayland(platform.name))
      usable = displays.Wayland(platform.name);
    else if (!installed.contains(platform.name))
      return NotInstalled(platform.written, installed);
    else if (platform.name == "xcb")
      usable = displays.X();
    else if (!ShowsWindows(platform.name)) {
      usable = false;
      if (!noWindows) noWindows = ShowsNoWindows(platform.written);
    }
    if (usable) kept += (kept.empty() ? "" : ";") + platform.entry;
  }
  if (kept.empty()) return displays.Tried() || !noWindows ? displays.Problem() : *noWindows;
  if (kept != list) setenv("QT_QPA_PLATFORM", kept.c_str(), 1);
  return std::nullopt;
}

} // namespace

std::optional<std::string> ChooseDisplay() {
  const std::set<std::string> installed = InstalledPlatforms();
  Displays displays(installed);
  const char* list = Environment("QT_QPA_PLATFORM");
  const std::vector<ListedPlatform> listed = list ? SplitList(list) : std::vector<ListedPlatform>{};
  if (listed.empty()) {
    unsetenv("QT_QPA_PLATFORM"); // a list of no names is no choice
    return ChooseByDisplays(displays);
  }
  return ChooseFromList(list, listed, installed, displays);
}

void ReleaseDisplayCheck() {
  if (HeldConnection()) xcb_disconnect(HeldConnection());
  HeldConnection() = nullptr;
}

std::string DisplayLostMessage() {
  // ChooseDisplay has left QT_QPA_PLATFORM naming the platforms that could start, or none.
  const char* list = Environment("QT_QPA_PLATFORM");
  const std::vector<ListedPlatform> listed = list ? SplitList(list) : std::vector<ListedPlatform>{};
  const std::string refused = " (it refused the toolkit's connection)";
  if (listed.empty() || listed.front().name == "xcb")
    return "cannot open the display " + Quoted(Environment("DISPLAY")) + refused;
  if (IsWayland(listed.front().name))
    return "cannot use the Wayland display " + WaylandName() + refused;
  return "the display platform " + Quoted(listed.front().written.c_str()) + " could not start";
}

} // namespace qtws
