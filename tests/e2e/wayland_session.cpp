// wayland-session PICTURE.png: the program's own start-up on Qt's Wayland platform, driven from
// inside as a user would: once both windows are shown it clicks "Draw", writes the drawing
// surface as the toolkit paints it (at the screen's scale factor) to PICTURE.png, and clicks
// "Exit", which must end the process with status 0. A compositor gives no way to inject clicks from
// outside, so the clicks go through Qt's own event delivery to the real buttons.
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <cstdio>

#include "application/startup.h"
#include "platform/qt/qt_widgetset.h"
#include "platform/rtl/system.h"
#include "platform/vcl/forms.h"

namespace {

QWidget* Shown(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == title && w->isVisible()) return w;
  return nullptr;
}

QPushButton* Button(QWidget* window, const QString& text) {
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

[[noreturn]] void Fail(const char* message) {
  std::fprintf(stderr, "wayland-session: %s\n", message);
  std::_Exit(3);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) Fail("usage: wayland-session PICTURE.png");
  int toolkitArgc = 1;
  qtws::QtWidgetSet widgetSet(toolkitArgc, argv);
  if (QGuiApplication::platformName() != "wayland") Fail("not on the Wayland platform");
  rtl::AddExitProc([] { application::ShutDown(); });
  application::StartUp(&widgetSet);
  const QString picture = QString::fromLocal8Bit(argv[1]);
  QTimer::singleShot(0, [picture] {
    QWidget* plot = Shown("Quavenor");
    QWidget* panel = Shown("Control Panel");
    if (!plot || !panel) Fail("the two windows are not shown");
    if (!QTest::qWaitForWindowExposed(plot) || !QTest::qWaitForWindowExposed(panel))
      Fail("the compositor does not show the windows");
    QPushButton* draw = Button(panel, "Draw");
    QPushButton* exit = Button(panel, "Exit");
    if (!draw || !exit) Fail("no \"Draw\" and \"Exit\" buttons");
    QTest::mouseClick(draw, Qt::LeftButton);
    QApplication::processEvents();
    // The drawing surface itself: the window around it may be a pixel larger where the
    // toolkit's own decorations round their margins.
    QWidget* surface = plot->childAt(0, 0);
    if (!surface || surface->size() != QSize(500, 500)) Fail("no 500 x 500 surface at 0, 0");
    if (!surface->grab().toImage().save(picture, "PNG")) Fail("cannot write the picture");
    QTest::mouseClick(exit, Qt::LeftButton);
    Fail("\"Exit\" did not end the program");
  });
  vcl::Application->Run();
  Fail("the message loop ended without \"Exit\"");
}
