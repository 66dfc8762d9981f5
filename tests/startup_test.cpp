// Start-up with no display: both windows, their layouts, the main window, the white surface,
// ClearPlot and the event entry.
#include <cstring>

#include "tests/support/expect_error.h"
#include "tests/support/headless_app.h"
#include "tests/support/pixels.h"

namespace {

using application::Control_Panel;
using plotting::Draw2D;

using StartUp = HeadlessApp;

TEST_F(StartUp, PlotWindowIsTheMainWindowAtItsPlace) {
  EXPECT_EQ(vcl::Application->MainForm(), Draw2D);
  EXPECT_EQ(Draw2D->Caption(), "Quavenor");
  EXPECT_EQ(Draw2D->Left(), 60);
  EXPECT_EQ(Draw2D->Top(), 150);
  EXPECT_EQ(Draw2D->ClientWidth(), 500);
  EXPECT_EQ(Draw2D->ClientHeight(), 500);
  // The outer size is the client area plus the frame: 8 pixels across (508 - 500) and 27 down (527
  // - 500). A change to the client size has to move these two numbers with it.
  EXPECT_EQ(Draw2D->Width(), 508);
  EXPECT_EQ(Draw2D->Height(), 527);
  EXPECT_TRUE(Draw2D->Visible());
  EXPECT_EQ(Draw2D->Color, vcl::clWhite);
  for (vcl::TControl* c :
       {static_cast<vcl::TControl*>(Draw2D->Panel1), static_cast<vcl::TControl*>(Draw2D->Image1)}) {
    EXPECT_EQ(c->Left(), 0);
    EXPECT_EQ(c->Top(), 0);
    EXPECT_EQ(c->Width(), 500);
    EXPECT_EQ(c->Height(), 500);
    EXPECT_EQ(c->Align(), vcl::TAlign::alNone);
  }
  // The image lies inside the panel, so its zero Left and Top are counted from the panel's corner,
  // and moving the panel moves the drawing too.
  EXPECT_EQ(Draw2D->Image1->Parent(), Draw2D->Panel1);
  EXPECT_TRUE(Draw2D->Image1->AutoSize);
}

TEST_F(StartUp, ControlWindowLayout) {
  EXPECT_EQ(Control_Panel->Caption(), "Control Panel");
  EXPECT_EQ(Control_Panel->Left(), 178);
  EXPECT_EQ(Control_Panel->Top(), 35);
  EXPECT_EQ(Control_Panel->Width(), 219);
  EXPECT_EQ(Control_Panel->Height(), 112);
  EXPECT_TRUE(Control_Panel->Visible());
  EXPECT_EQ(Control_Panel->Font()->Name, "MS Sans Serif");
  // A negative height gives the height of the characters themselves, without the internal leading
  // that a positive one would include.
  EXPECT_EQ(Control_Panel->Font()->Height, -10);

  struct Row {
    vcl::TControl* control;
    const char* name;
    int left, top, width, height, tabOrder;
    const char* fontName;
    int fontHeight;
    vcl::TFontCharset charset;
  } rows[] = {
      {Control_Panel->Button1, "Button1", 7, 7, 72, 33, 0, "MS Sans Serif", -10,
       vcl::TFontCharset::DEFAULT_CHARSET},
      {Control_Panel->Button2, "Button2", 91, 7, 59, 33, 1, "MS Sans Serif", -10,
       vcl::TFontCharset::DEFAULT_CHARSET},
      {Control_Panel->StaticText9, "StaticText9", 7, 51, 11, 15, 2, "Symbol", -9,
       vcl::TFontCharset::SYMBOL_CHARSET},
      {Control_Panel->StaticText10, "StaticText10", 20, 51, 74, 15, 3, "Small Fonts", -9,
       vcl::TFontCharset::EASTEUROPE_CHARSET},
  };
  // Children in creation order, which is also the tab order.
  ASSERT_EQ(Control_Panel->Controls().size(), 4u);
  // The ASSERT before the loop ends the test when the count is wrong, so the index cannot run past
  // the list. The rows must stay in creation order because control i is compared with row i by
  // pointer.
  for (std::size_t i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    EXPECT_EQ(Control_Panel->Controls()[i], r.control) << r.name;
    EXPECT_EQ(r.control->Name, r.name);
    EXPECT_EQ(r.control->Left(), r.left) << r.name;
    EXPECT_EQ(r.control->Top(), r.top) << r.name;
    EXPECT_EQ(r.control->Width(), r.width) << r.name;
    EXPECT_EQ(r.control->Height(), r.height) << r.name;
    EXPECT_EQ(r.control->TabOrder, r.tabOrder) << r.name;
    EXPECT_EQ(r.control->Font()->Name, r.fontName) << r.name;
    EXPECT_EQ(r.control->Font()->Height, r.fontHeight) << r.name;
    EXPECT_EQ(r.control->Font()->Charset, r.charset) << r.name;
  }
  EXPECT_EQ(Control_Panel->Button1->Caption(), "Draw");
  EXPECT_EQ(Control_Panel->Button2->Caption(), "Exit");
  // A single byte whose glyph depends on the Symbol font and the SYMBOL_CHARSET checked in this
  // control's row; with another font or charset it would show as a different character.
  EXPECT_EQ(Control_Panel->StaticText9->Caption(), "\xE3");
  EXPECT_FALSE(Control_Panel->StaticText10->Caption().empty());
  // The credit line fits its 74 x 15 pixels in its font.
  vcl::TBitmap probe;
  *probe.Canvas()->Font = *Control_Panel->StaticText10->Font();
  // The limit is the width in StaticText10's row, so the two change together. Measuring on a
  // bitmap's canvas needs no window on a display.
  EXPECT_LE(probe.Canvas()->TextWidth(Control_Panel->StaticText10->Caption()), 74);
}

// Owner and Parent are separate relations: the image's parent is Panel1, yet its owner is the
// form. The count of 2 holds only while the application owns nothing besides the two forms.
TEST_F(StartUp, FormsAreOwnedByTheApplication) {
  EXPECT_EQ(Control_Panel->Owner(), vcl::Application);
  EXPECT_EQ(Draw2D->Owner(), vcl::Application);
  EXPECT_EQ(Draw2D->Image1->Owner(), Draw2D);
  EXPECT_EQ(vcl::Application->ComponentCount(), 2);
}

TEST_F(StartUp, SurfaceIs500By500WhiteAt24Bits) {
  EXPECT_EQ(Surface().Width(), 500);
  EXPECT_EQ(Surface().Height(), 500);
  EXPECT_EQ(Surface().PixelFormat(), vcl::TPixelFormat::pf24bit);
  // ASSERT stops at the first wrong pixel and names its place, where EXPECT could report up to
  // 250000 failures.
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 500; ++x)
      ASSERT_EQ(Surface().Pixel(x, y), vcl::clWhite) << x << "," << y;
  EXPECT_EQ(Canvas().Pen->Color, vcl::clWhite);
  EXPECT_EQ(Canvas().Brush->Color, vcl::clWhite);
  EXPECT_EQ(Canvas().Pen->Width, 1);
}

TEST_F(StartUp, FieldsStartAtZero) {
  plotting::TDraw2D& p = Plot();
  for (double v : {p.ScaleX, p.ScaleY, p.OffsetX, p.OffsetY, p.XMin, p.XMax, p.YMin, p.YMax})
    EXPECT_EQ(v, 0.0);
  for (const plotting::TPoint3* q :
       {&p.VertexA, &p.VertexB, &p.VertexC, &p.MovedA, &p.MovedB, &p.MovedC})
    EXPECT_TRUE(q->x == 0 && q->y == 0 && q->w == 0);
  EXPECT_EQ(p.ColorR + p.ColorG + p.ColorB, 0);
}

TEST_F(StartUp, ClearPlotFillsEverythingWithTheColourValue) {
  // Red sits in the lowest byte of a colour value and blue in the third: (255, 0, 0) gives 255,
  // and (0, 0, 255) gives 255 x 65536 = 16711680.
  struct Case {
    plotting::Byte r, g, b;
    vcl::TColor value;
  } cases[] = {{255, 0, 0, 255}, {0, 0, 255, 16711680}, {0, 0, 0, 0}};
  Canvas().Pen->Width = 2; // a wide pen must not leave any pixel out
  for (const Case& c : cases) {
    Plot().ClearPlot(c.r, c.g, c.b);
    EXPECT_EQ(Canvas().Pen->Color, c.value);
    EXPECT_EQ(Canvas().Brush->Color, c.value);
    // The pen's colour is replaced by the clearing, but its width stays as the caller set it.
    EXPECT_EQ(Canvas().Pen->Width, 2);
    // 250000 is 500 x 500, so a single pixel left in another colour fails the check, borders and
    // corners included.
    EXPECT_EQ(PixelsOf(Surface(), c.value).size(), 250000u);
  }
}

// Clears a surface that holds a real drawing, with the canvas in whatever state the drawing left
// it, so neither old pixels nor leftover pen and brush settings may show through.
TEST_F(StartUp, ClearPlotAfterADrawingBlackensEveryPixel) {
  PressDraw();
  Plot().ClearPlot(0, 0, 0);
  EXPECT_EQ(PixelsOf(Surface(), vcl::clBlack).size(), 250000u);
}

// A refused size changes nothing: not the surface, not the windows around it.
TEST_F(StartUp, SetDrawingSizeRefusesSurfacesThatCannotBeHeld) {
  // The large widths sit where 32-bit arithmetic wraps. At three bytes a pixel, 715827883 columns
  // need 2147483649 bytes a row, two more than the largest signed 32-bit integer, and 1431655765
  // columns need 4294967295, which would read as -1.
  const struct {
    int width, height;
    const char* error;
  } cases[] = {
      {0, 500, "The drawing surface must be at least 1 x 1 pixels, not 0 x 500"},
      {500, -1, "The drawing surface must be at least 1 x 1 pixels, not 500 x -1"},
      {715827883, 500, "Bitmap too large: 715827883 x 500"},
      {1431655765, 1, "Bitmap too large: 1431655765 x 1"},
      {500, 2147483647, "Bitmap too large: 500 x 2147483647"},
      {2147483647, 2147483647, "Bitmap too large: 2147483647 x 2147483647"},
  };
  // The cases share one window, so each refusal must leave the 500 x 500 state intact for the next
  // one as well.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(ErrorOf([&] { Plot().SetDrawingSize(c.width, c.height); }), c.error);
    EXPECT_EQ(Surface().Width(), 500);
    EXPECT_EQ(Surface().Height(), 500);
    EXPECT_EQ(Draw2D->Panel1->Width(), 500);
    EXPECT_EQ(Draw2D->Image1->Height(), 500);
  }
  // An exception in a click handler ends up in the error log and does not reach the test, so the
  // empty log is what shows that drawing still works after the refusals.
  PressDraw();
  EXPECT_TRUE(vcl::Application->ErrorLog().empty());
}

// The size is taken whole: a wide, low surface is not first tried at the old height.
TEST_F(StartUp, SetDrawingSizeTakesWidthAndHeightTogether) {
  // Setting the width first would pass through 1000000 x 500, which is 1500000000 bytes at 24 bits
  // a pixel, although the final surface needs only about 3000000.
  Plot().SetDrawingSize(1000000, 1);
  EXPECT_EQ(Surface().Width(), 1000000);
  EXPECT_EQ(Surface().Height(), 1);
}

TEST_F(StartUp, HandlerErrorsGoToTheErrorBoxAndTheNextEventRuns) {
  int runs = 0;
  // The test's handler takes the place of the button's own, so these clicks throw instead of doing
  // what the Exit button normally does.
  Control_Panel->Button2->OnClick = [&](vcl::TObject*) {
    ++runs;
    throw rtl::EZeroDivide();
  };
  Control_Panel->Button2->Click();
  Control_Panel->Button2->Click();
  // The second run proves that the first exception neither escaped from Click nor kept the button
  // from working.
  EXPECT_EQ(runs, 2);
  ASSERT_EQ(vcl::Application->ErrorLog().size(), 2u);
  EXPECT_EQ(vcl::Application->ErrorLog()[0], "Floating point division by zero");
}

TEST_F(StartUp, ClosingTheControlWindowHidesItClosingThePlotWindowEnds) {
  // The control window has to be closed first: the application must be seen still running
  // afterwards, and closing the main window ends it.
  Control_Panel->Close();
  EXPECT_FALSE(Control_Panel->Visible());
  EXPECT_FALSE(vcl::Application->Terminated());
  Draw2D->Close();
  EXPECT_TRUE(vcl::Application->Terminated());
}

TEST_F(StartUp, MinimisingThePlotWindowMinimisesTheApplication) {
  using enum vcl::TWindowState;
  // The steps build on each other: every row starts from the states the previous row left, so rows
  // cannot be reordered or removed singly. The sixth differs from the fourth in that the plot
  // window is already normal, so no restoring takes place and the panel, minimised on its own in
  // the fifth, stays minimised.
  struct Step {
    vcl::TForm* form;
    vcl::TWindowState by_user;
    vcl::TWindowState plot, panel;
  } steps[] = {
      {Control_Panel, wsMinimized, wsNormal, wsMinimized}, // the control window alone
      {Control_Panel, wsNormal, wsNormal, wsNormal},
      {Draw2D, wsMinimized, wsMinimized, wsMinimized}, // the main window takes the rest along
      {Draw2D, wsNormal, wsNormal, wsNormal},
      // A report of the state the window already has (a resize, say) changes nothing.
      {Control_Panel, wsMinimized, wsNormal, wsMinimized},
      {Draw2D, wsNormal, wsNormal, wsMinimized},
      {Control_Panel, wsNormal, wsNormal, wsNormal},
  };
  for (const Step& s : steps) {
    s.form->WindowStateChangedByUser(s.by_user);
    EXPECT_EQ(Draw2D->WindowState(), s.plot) << s.form->Name << " " << int(s.by_user);
    EXPECT_EQ(Control_Panel->WindowState(), s.panel) << s.form->Name << " " << int(s.by_user);
  }
  // A hidden window stays as it is.
  Control_Panel->Close();
  // The plot window does change from normal to minimised here, as in the third step, but the
  // closed panel is no longer visible and so is not taken along.
  Draw2D->WindowStateChangedByUser(wsMinimized);
  EXPECT_EQ(Control_Panel->WindowState(), wsNormal);
}

} // namespace
