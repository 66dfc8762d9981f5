// A small X11 helper for the end-to-end tests:
//   x-window-tool close WINDOW        sends WM_DELETE_WINDOW, as a window manager's close button
//   x-window-tool grab WINDOW FILE    writes the window's pixels, as the screen shows them, to PNG
//   x-window-tool geometry WINDOW     prints "X Y WIDTH HEIGHT" of the window on the screen
//   x-window-tool frame WINDOW        the same for its outer frame: the window manager's
//                                     decoration around it, or the window itself without one
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "picture/png_file.h"
#include "platform/rtl/sysutils.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "x-window-tool: %s\n", message.c_str());
  return 2;
}

int Close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return 0;
}

bool Geometry(Display* display, Window window, int& x, int& y, int& width, int& height) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  Window child;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
  width = attributes.width;
  height = attributes.height;
  return true;
}

// The top-level ancestor: a reparenting window manager's frame, or the window itself.
Window FrameOf(Display* display, Window window) {
  for (;;) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
    if (children) XFree(children);
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}

int Grab(Display* display, Window window, const std::string& file) {
  int x, y, width, height;
  if (!Geometry(display, window, x, y, width, height)) return Fail("no such window");
  // Read from the root window: what the screen shows at the window's place.
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
  if (!image) return Fail("cannot read the screen");
  vcl::TBitmap bitmap;
  bitmap.SetSize(width, height);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      const unsigned long p = XGetPixel(image, col, row);
      bitmap.FillSpan(row, col, col + 1, vcl::RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF));
    }
  XDestroyImage(image);
  try {
    tools::WritePng(bitmap, file);
  } catch (const rtl::Exception& e) {
    return Fail(e.Message);
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Fail("usage: x-window-tool close|grab|geometry|frame WINDOW [FILE]");
  Display* display = XOpenDisplay(nullptr);
  if (!display) return Fail("cannot open the display");
  const std::string command = argv[1];
  const Window window = std::strtoul(argv[2], nullptr, 0);
  int status;
  if (command == "close") {
    status = Close(display, window);
  } else if (command == "grab" && argc == 4) {
    status = Grab(display, window, argv[3]);
  } else if (command == "geometry" || command == "frame") {
    int x, y, w, h;
    const Window measured = command == "frame" ? FrameOf(display, window) : window;
    status = Geometry(display, measured, x, y, w, h) ? 0 : Fail("no such window");
    if (status == 0) std::printf("%d %d %d %d\n", x, y, w, h);
  } else {
    status = Fail("unknown command " + command);
  }
  XCloseDisplay(display);
  return status;
}
