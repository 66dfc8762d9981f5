// The Qt widget set on Qt's offscreen platform: the real start-up realised as widgets, the
// error box, the tab order, painting from the bitmap and closing windows.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <tuple>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "application/control_panel.h"
#include "application/plot_description.h"
#include "application/startup.h"
#include "platform/qt/qt_peers.h"
#include "platform/qt/qt_widgetset.h"
#include "plotting/graph2d_2005.h"
#include "tests/support/refused_control.h"

namespace {

using application::Control_Panel;
using plotting::Draw2D;

QWidget* TopLevel(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == title && w->isVisible()) return w;
  return nullptr;
}

// How many pixels of the image differ from the plot bitmap's pixels starting at origin.
int DifferingFromTheBitmap(const QImage& shown, QPoint origin) {
  const vcl::TBitmap& bitmap = *Draw2D->Image1->Picture()->Bitmap();
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb p = shown.pixel(x, y);
      differing +=
          vcl::RGB(qRed(p), qGreen(p), qBlue(p)) != bitmap.Pixel(origin.x() + x, origin.y() + y);
    }
  return differing;
}

class QtWidgets : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "qt_widgets_test";
    static char* argv[] = {name, nullptr};
    widgetSet = new qtws::QtWidgetSet(argc, argv);
  }
  static void TearDownTestSuite() {
    delete widgetSet;
    widgetSet = nullptr;
  }
  QtWidgets() {
    application::StartUp(widgetSet);
    QApplication::processEvents();
  }
  ~QtWidgets() override { application::ShutDown(); }

  static qtws::QtWidgetSet* widgetSet;
};
qtws::QtWidgetSet* QtWidgets::widgetSet = nullptr;

TEST_F(QtWidgets, BothWindowsWithTheirControls) {
  QWidget* plot = TopLevel("Quavenor");
  QWidget* panel = TopLevel("Control Panel");
  ASSERT_TRUE(plot && panel);
  EXPECT_EQ(plot->size(), QSize(500, 500));
  EXPECT_EQ(plot->pos(), QPoint(60, 150));
  EXPECT_EQ(panel->size(), QSize(211, 85));
  EXPECT_EQ(panel->pos(), QPoint(178, 35));
  QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[0]->text(), "Draw");
  EXPECT_EQ(buttons[0]->geometry(), QRect(7, 7, 72, 33));
  EXPECT_EQ(buttons[1]->text(), "Exit");
  QList<QLabel*> labels = panel->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 2);
  EXPECT_EQ(labels[0]->accessibleName(), QString(QChar(0x00A9))); // the Symbol font's 0xE3
  EXPECT_EQ(labels[1]->geometry(), QRect(20, 51, 74, 15));
  // The credit line fits its 74 x 15 pixels, the captions their buttons.
  EXPECT_LE(labels[1]->fontMetrics().horizontalAdvance(labels[1]->text()), 74);
  EXPECT_LE(labels[1]->fontMetrics().height(), 15);
  for (QPushButton* b : buttons)
    EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()), 59);
}

// The ink of a caption as Qt shows it, against the same text drawn by the canvas in the same
// font: both as the set of black pixels, moved so that their bounding boxes start at (0, 0).
using Ink = std::set<std::pair<int, int>>;
Ink Normalised(const Ink& ink) {
  int left = INT_MAX, top = INT_MAX;
  for (auto [x, y] : ink)
    left = std::min(left, x), top = std::min(top, y);
  Ink moved;
  for (auto [x, y] : ink)
    moved.insert({x - left, y - top});
  return moved;
}
Ink InkShown(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == 0) ink.insert({x, y});
  return Normalised(ink);
}
Ink InkOnTheCanvas(const vcl::TFont& font, const std::string& text) {
  vcl::TBitmap bitmap;
  bitmap.SetSize(100, 30);
  *bitmap.Canvas()->Font = font;
  bitmap.Canvas()->Font->Color = vcl::clBlack;
  bitmap.Canvas()->TextOut(0, 0, text);
  Ink ink;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Pixel(x, y) == vcl::clBlack) ink.insert({x, y});
  return Normalised(ink);
}

TEST_F(QtWidgets, CaptionsInTheDescribedFaces) {
  struct Case {
    vcl::TControl* control;
    const char* family; // none: drawn as a picture
    int pixelSize;
  } cases[] = {
      {Control_Panel->Button1, "MS Sans Serif", 13},
      {Control_Panel->Button2, "MS Sans Serif", 13},
      {Control_Panel->StaticText9, nullptr, 0},
      {Control_Panel->StaticText10, "Small Fonts", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name);
    auto* peer = dynamic_cast<qtws::QtPeer*>(c.control->Peer());
    ASSERT_TRUE(peer);
    QWidget& widget = *peer->Widget();
    if (c.family) {
      EXPECT_EQ(widget.font().family(), c.family);
      EXPECT_EQ(widget.font().pixelSize(), c.pixelSize);
    }
    const Ink shown = InkShown(widget);
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown, InkOnTheCanvas(*c.control->Font(), c.control->Caption()));
  }
  // Error boxes and anything else the toolkit writes: "MS Sans Serif" at 8 points.
  EXPECT_EQ(QApplication::font().family(), "MS Sans Serif");
}

// The control window as the Win32 build shows it under Wine with the faces, at start with the
// focus on "Draw" (tests/fixtures/README.md): every pixel, by region.
TEST_F(QtWidgets, ControlWindowLooksAsThePlatformDrawsIt) {
  QWidget* panel = TopLevel("Control Panel");
  ASSERT_TRUE(panel);
  panel->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
  const QImage shown = panel->grab().toImage();
  const QImage platform(
      QStringLiteral(QUAVENOR_SOURCE_DIR "/tests/fixtures/control_panel_wine.png"));
  ASSERT_EQ(shown.size(), platform.size());
  struct Region {
    const char* name;
    QRect rect;
  } regions[] = {
      {"Draw: bevel, focus mark, caption", QRect(7, 7, 72, 33)},
      {"Exit: bevel, caption", QRect(91, 7, 59, 33)},
      {"the copyright sign", QRect(7, 51, 11, 15)},
      {"the credit text", QRect(20, 51, 74, 15)},
  };
  std::map<std::string, int> differing;
  for (const Region& r : regions)
    differing[r.name] = 0;
  differing["elsewhere"] = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == platform.pixel(x, y)) continue;
      const Region* in = std::find_if(std::begin(regions), std::end(regions),
                                      [&](const Region& r) { return r.rect.contains(x, y); });
      ++differing[in == std::end(regions) ? "elsewhere" : in->name];
    }
  for (const auto& [region, count] : differing)
    EXPECT_EQ(count, 0) << "pixels differing in " << region;
}

// A button held down shows the platform's bevel turned round: dark edges above and left, light
// ones below and right, each with its own colour (the fixture: "Exit" held down under Wine).
TEST_F(QtWidgets, AButtonHeldDownHasThePlatformsSunkenBevel) {
  QWidget* panel = TopLevel("Control Panel");
  ASSERT_TRUE(panel);
  QPushButton* exit = panel->findChildren<QPushButton*>()[1];
  exit->setDown(true);
  const QImage shown = panel->grab().toImage();
  exit->setDown(false);
  const QImage platform(
      QStringLiteral(QUAVENOR_SOURCE_DIR "/tests/fixtures/control_panel_wine_exit_held.png"));
  ASSERT_EQ(shown.size(), platform.size());
  const QRect bevel = exit->geometry(), inside = bevel.adjusted(2, 2, -2, -2);
  int differing = 0;
  for (int y = bevel.top(); y <= bevel.bottom(); ++y)
    for (int x = bevel.left(); x <= bevel.right(); ++x)
      differing += !inside.contains(x, y) && shown.pixel(x, y) != platform.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

// The copyright sign of the credit line, the Symbol face's 0xE3 at height -9, as the face draws
// it: outlines not fitted to the pixel grid, as the face's table of sizes asks at every size, and
// its baseline where the platform puts the face's, 9 pixels below the control's top, the credit
// text's too. Fitted, the sign was a blob like a mirrored "e", 2 pixels higher.
TEST_F(QtWidgets, CopyrightSignAsTheSymbolFaceDrawsIt) {
  const std::string expected = "...........\n"
                               "...........\n"
                               "...........\n"
                               ".####......\n"
                               "#.##.#.....\n"
                               "##...#.....\n"
                               "##...#.....\n"
                               "#.##.#.....\n"
                               ".####......\n"
                               "...........\n"
                               "...........\n"
                               "...........\n"
                               "...........\n"
                               "...........\n"
                               "...........\n";
  auto* peer = dynamic_cast<qtws::QtPeer*>(Control_Panel->StaticText9->Peer());
  ASSERT_TRUE(peer);
  const QImage shown = peer->Widget()->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(11, 15));
  std::string drawn;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x)
      drawn += (shown.pixel(x, y) & 0xFFFFFF) == 0 ? '#' : '.';
    drawn += '\n';
  }
  EXPECT_EQ(drawn, expected);
}

TEST_F(QtWidgets, WindowsNameTheInstalledLauncherEntry) {
  const QString entry = QGuiApplication::desktopFileName() + ".desktop";
  EXPECT_TRUE(QFile::exists(QStringLiteral(QUAVENOR_SOURCE_DIR "/desktop/") + entry))
      << entry.toStdString();
}

// The icon the launcher entry names, at each size it is installed in, on both windows.
TEST_F(QtWidgets, BothWindowsCarryTheProgramsIcon) {
  for (const QString title : {"Quavenor", "Control Panel"}) {
    const QWidget* window = TopLevel(title);
    ASSERT_NE(window, nullptr) << title.toStdString();
    for (int size : {16, 32, 48, 64, 128, 256}) {
      const QImage shipped(QStringLiteral(QUAVENOR_SOURCE_DIR "/desktop/icons/%1/"
                                                              "org.quavenor.Quavenor.png")
                               .arg(size));
      ASSERT_FALSE(shipped.isNull()) << size;
      const QImage carried = window->windowIcon().pixmap(QSize(size, size)).toImage();
      // Compared as a pixmap holds them: premultiplied by alpha.
      EXPECT_EQ(carried.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                shipped.convertToFormat(QImage::Format_ARGB32_Premultiplied))
          << title.toStdString() << " at " << size;
    }
  }
}

TEST_F(QtWidgets, TabOrderIsButtonsThenTexts) {
  QWidget* panel = TopLevel("Control Panel");
  ASSERT_TRUE(panel);
  QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
  QList<QLabel*> labels = panel->findChildren<QLabel*>();
  EXPECT_EQ(buttons[0]->nextInFocusChain(), buttons[1]);
  EXPECT_EQ(buttons[1]->nextInFocusChain(), labels[0]);
  EXPECT_EQ(labels[0]->nextInFocusChain(), labels[1]);
}

TEST_F(QtWidgets, ReturnEnterAndSpacePressTheFocusedButton) {
  QWidget* panel = TopLevel("Control Panel");
  ASSERT_TRUE(panel);
  int draws = 0, exits = 0;
  Control_Panel->Button1->OnClick = [&](vcl::TObject*) { ++draws; };
  Control_Panel->Button2->OnClick = [&](vcl::TObject*) { ++exits; };
  QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int button;
    int draws, exits; // counts after the key
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, 0, 1, 0},      {Qt::Key_Enter, Qt::KeypadModifier, 0, 2, 0},
      {Qt::Key_Space, Qt::NoModifier, 0, 3, 0},       {Qt::Key_Return, Qt::NoModifier, 1, 3, 1},
      {Qt::Key_Return, Qt::ControlModifier, 0, 3, 1}, // not a press
      {Qt::Key_A, Qt::NoModifier, 0, 3, 1},
  };
  for (const Case& c : cases) {
    buttons[c.button]->setFocus();
    QTest::keyClick(buttons[c.button], c.key, c.modifiers);
    QApplication::processEvents();
    EXPECT_EQ(draws, c.draws) << "key " << c.key << " on button " << c.button;
    EXPECT_EQ(exits, c.exits) << "key " << c.key << " on button " << c.button;
  }
}

TEST_F(QtWidgets, ScreenReadersMeetFramesButtonsAndADescribedPlot) {
  QWidget* plot = TopLevel("Quavenor");
  QWidget* panel = TopLevel("Control Panel");
  ASSERT_TRUE(plot && panel);
  struct Case {
    QObject* object;
    QAccessible::Role role;
    const char* name;
  } cases[] = {
      {plot, QAccessible::Window, "Quavenor"},
      {panel, QAccessible::Window, "Control Panel"},
      {panel->findChildren<QPushButton*>()[0], QAccessible::PushButton, "Draw"},
      {panel->findChildren<QPushButton*>()[1], QAccessible::PushButton, "Exit"},
      {plot->childAt(0, 0), QAccessible::Graphic, "Plot"},
  };
  for (const Case& c : cases) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.object);
    ASSERT_TRUE(a) << c.name;
    EXPECT_EQ(a->role(), c.role) << c.name;
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
  }

  QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(plot->childAt(0, 0));
  EXPECT_EQ(surface->text(QAccessible::Description).toStdString(),
            "Empty white surface. Press Draw to draw the scene.");
  panel->findChildren<QPushButton*>()[0]->click();
  const std::string drawn = surface->text(QAccessible::Description).toStdString();
  for (const char* part : {
           "Red axes: x from -9 to 9, y from -8.5 to 9.5.",
           "Black triangle, the original: (8, 2), (6, 1), (3, 4).",
           "Dark red triangle, translation by (-5.5, -2.5): (2.5, -0.5), (0.5, -1.5), (-2.5, 1.5).",
           "Dark green triangle, reflection in the x axis: (8, -2), (6, -1), (3, -4).",
           "Dark blue triangle, reflection in the y axis: (-8, 2), (-6, 1), (-3, 4).",
           "Dark cyan triangle, point reflection through the origin: (-8, -2), (-6, -1), (-3, -4).",
           "Dark magenta triangle, rotation by 60 degrees counter-clockwise about the origin: "
           "(2.268, 7.928), (2.134, 5.696), (-1.964, 4.598).",
       })
    EXPECT_NE(drawn.find(part), std::string::npos) << part << "\nnot in: " << drawn;

  // The description follows the scene, not a fixed text.
  Draw2D->VertexA = {1, 1, 1};
  Control_Panel->Button1->OnClick = [](vcl::TObject*) { application::UpdatePlotDescription(true); };
  panel->findChildren<QPushButton*>()[0]->click();
  EXPECT_NE(surface->text(QAccessible::Description)
                .toStdString()
                .find("Dark green triangle, reflection in the x axis: (1, -1), (6, -1), (3, -4)."),
            std::string::npos)
      << surface->text(QAccessible::Description).toStdString();
}

TEST_F(QtWidgets, PlotWindowShowsItsBitmapAfterDraw) {
  QWidget* panel = TopLevel("Control Panel");
  ASSERT_TRUE(panel);
  panel->findChildren<QPushButton*>()[0]->click();
  QApplication::processEvents();
  const QImage shown = TopLevel("Quavenor")->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(500, 500));
  EXPECT_EQ(DifferingFromTheBitmap(shown, {0, 0}), 0);
}

// A repaint of part of the window copies the same part of the bitmap to the same place.
TEST_F(QtWidgets, PartOfThePlotWindowRepaintsFromTheSamePartOfTheBitmap) {
  TopLevel("Control Panel")->findChildren<QPushButton*>()[0]->click();
  QApplication::processEvents();
  for (const QRect part :
       {QRect(200, 240, 100, 60), QRect(450, 0, 50, 30), QRect(0, 480, 500, 20)}) {
    const QImage shown = TopLevel("Quavenor")->grab(part).toImage();
    ASSERT_EQ(shown.size(), part.size());
    EXPECT_EQ(DifferingFromTheBitmap(shown, part.topLeft()), 0) << part.x() << "," << part.y();
  }
}

TEST_F(QtWidgets, HandlerErrorShowsAnErrorBoxAndTheProgramGoesOn) {
  int runs = 0;
  Control_Panel->Button1->OnClick = [&](vcl::TObject*) {
    if (++runs == 1) throw rtl::EOverflow();
  };
  QString shownText;
  QImage ok;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    shownText = box->text();
    ok = box->button(QMessageBox::Ok)->grab().toImage();
    box->button(QMessageBox::Ok)->click();
  });
  QPushButton* draw = TopLevel("Control Panel")->findChildren<QPushButton*>()[0];
  draw->click(); // returns when the box is closed
  EXPECT_EQ(shownText, "Floating point overflow");
  // Its button in the classic look, as the control window's: square corners, the default
  // button's frame, and inside it the bevel's edges in the platform's colours.
  ASSERT_FALSE(ok.isNull());
  const int right = ok.width() - 2, bottom = ok.height() - 2;
  for (const auto& [x, y, colour] : {std::tuple{0, 0, 0x6A6A6Au},
                                     {1, 1, 0xFFFFFFu},
                                     {2, 2, 0xE3E3E3u},
                                     {right, bottom, 0x6A6A6Au},
                                     {right - 1, bottom - 1, 0xA6A6A6u}})
    EXPECT_EQ(ok.pixel(x, y) & 0xFFFFFF, colour) << x << "," << y;
  draw->click();
  EXPECT_EQ(runs, 2);
}

TEST_F(QtWidgets, MinimisingThePlotWindowMinimisesTheApplication) {
  QWidget* plot = TopLevel("Quavenor");
  QWidget* panel = TopLevel("Control Panel");
  ASSERT_TRUE(plot && panel);
  panel->showMinimized(); // the control window alone: the plot window stays
  QApplication::processEvents();
  EXPECT_FALSE(plot->isMinimized());
  panel->showNormal();
  plot->showMinimized();
  QApplication::processEvents();
  EXPECT_TRUE(panel->isMinimized());
  plot->showNormal();
  QApplication::processEvents();
  EXPECT_FALSE(panel->isMinimized());
}

TEST_F(QtWidgets, AControlClassWithoutAPeerIsRefused) {
  vcl::TPanel panel(nullptr);
  ExpectAnUnknownClassRefused(panel, *widgetSet);
  auto* panelPeer = dynamic_cast<qtws::QtPeer*>(panel.Peer());
  ASSERT_TRUE(panelPeer);
  EXPECT_TRUE(panelPeer->Widget()->findChildren<QWidget*>().isEmpty());
}

TEST_F(QtWidgets, ClosingWindows) {
  TopLevel("Control Panel")->close();
  QApplication::processEvents();
  EXPECT_FALSE(Control_Panel->Visible());
  EXPECT_EQ(TopLevel("Control Panel"), nullptr);
  EXPECT_FALSE(vcl::Application->Terminated());
  TopLevel("Quavenor")->close();
  EXPECT_TRUE(vcl::Application->Terminated());
}

} // namespace
