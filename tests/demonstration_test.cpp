// One and more presses of "Draw" through the real start-up: the six triangles, the fields left
// behind, the pen widths of the first and later presses, and the colours in the picture.
#include <set>

#include "application/plot_description.h"
#include "tests/support/headless_app.h"
#include "tests/support/picture.h"

namespace {

using Demonstration = HeadlessApp;

const vcl::TColor kRed = vcl::RGB(255, 0, 0);
const vcl::TColor kFigureColours[] = {vcl::RGB(0, 0, 0),     vcl::RGB(160, 0, 0),
                                      vcl::RGB(0, 160, 0),   vcl::RGB(0, 0, 160),
                                      vcl::RGB(0, 160, 160), vcl::RGB(160, 0, 160)};

bool IsFigureColour(vcl::TColor c) {
  for (vcl::TColor f : kFigureColours)
    if (c == f) return true;
  return false;
}

TEST_F(Demonstration, FieldsAfterAPress) {
  PressDraw();
  plotting::TDraw2D& p = Plot();
  EXPECT_TRUE(vcl::Application->ErrorLog().empty());
  EXPECT_EQ(p.YMin, -8.5);
  EXPECT_EQ(p.XMin, -9);
  EXPECT_EQ(p.XMax, 9);
  EXPECT_EQ(p.YMax, 9.5);
  EXPECT_EQ(p.ScaleX, p.ScaleY);
  EXPECT_EQ(p.OffsetX, 250);
  EXPECT_EQ(p.OffsetY, 263.8888888888889);
  EXPECT_TRUE(p.VertexA.x == 8 && p.VertexA.y == 2 && p.VertexA.w == 1);
  EXPECT_TRUE(p.VertexC.x == 3 && p.VertexC.y == 4 && p.VertexC.w == 1);
  EXPECT_EQ(p.ColorR, 160);
  EXPECT_EQ(p.ColorG, 0);
  EXPECT_EQ(p.ColorB, 160);
  // The rotation by pi/3 rounded to 40 bits (not the Double nearest pi/3), with cos and sin
  // rounded to Double and every product and sum extended, each sum stored to Double.
  struct Image {
    const plotting::TPoint3& got;
    double x, y;
  } images[] = {{p.MovedA, 2.2679491924254425, 7.928203230277134},
                {p.MovedB, 2.1339745962114804, 5.696152422708161},
                {p.MovedC, -1.9641016151410489, 4.598076211351909}};
  for (const Image& i : images) {
    EXPECT_EQ(i.got.x, i.x);
    EXPECT_EQ(i.got.y, i.y);
    EXPECT_EQ(i.got.w, 1);
  }
}

TEST_F(Demonstration, PlotDescriptionFollowsTheTriangleAndTheAxes) {
  PressDraw();
  plotting::TDraw2D& p = Plot();
  const std::string& description = p.Image1->AccessibleDescription();
  EXPECT_NE(description.find("x from -9 to 9, y from -8.5 to 9.5"), std::string::npos);
  EXPECT_NE(description.find("original: (8, 2), (6, 1), (3, 4)."), std::string::npos);
  // What the text is made from changes between presses: the text changes with it.
  p.VertexA = {7, 2, 1};
  p.XMax = 10;
  application::UpdatePlotDescription(true);
  EXPECT_NE(description.find("x from -9 to 10,"), std::string::npos) << description;
  EXPECT_NE(description.find("original: (7, 2), (6, 1), (3, 4)."), std::string::npos);
  EXPECT_NE(description.find("reflection in the x axis: (7, -2),"), std::string::npos);
  application::UpdatePlotDescription(false);
  EXPECT_EQ(description, "Empty white surface. Press Draw to draw the scene.");
  PressDraw();
  EXPECT_NE(description.find("original: (8, 2), (6, 1), (3, 4)."), std::string::npos);
}

TEST_F(Demonstration, VerticesOfTheSixTrianglesInTheirColours) {
  PressDraw();
  struct Figure {
    vcl::TColor colour;
    vcl::TPoint a, b, c;
  } figures[] = {
      {vcl::RGB(0, 0, 0), {472, 208}, {417, 236}, {333, 153}},
      {vcl::RGB(160, 0, 0), {319, 278}, {264, 306}, {181, 222}},
      {vcl::RGB(0, 160, 0), {472, 319}, {417, 292}, {333, 375}},
      {vcl::RGB(0, 0, 160), {28, 208}, {83, 236}, {167, 153}},
      {vcl::RGB(0, 160, 160), {28, 319}, {83, 292}, {167, 375}},
      {vcl::RGB(160, 0, 160), {313, 44}, {309, 106}, {195, 136}},
  };
  for (const Figure& f : figures)
    for (vcl::TPoint v : {f.a, f.b, f.c}) {
      // A two-pixel pen caps each vertex with the 2 x 2 block up and left of it.
      for (int dy : {-1, 0})
        for (int dx : {-1, 0})
          EXPECT_EQ(Surface().Pixel(v.X + dx, v.Y + dy), f.colour) << v.X << "," << v.Y;
    }
}

TEST_F(Demonstration, FirstPressDrawsThinAxesLaterPressesWideOnes) {
  PressDraw();
  // Column 100 and row 100 cross no tick, text or triangle.
  EXPECT_EQ(Surface().Pixel(100, 264), kRed);
  EXPECT_EQ(Surface().Pixel(100, 263), vcl::clWhite);
  EXPECT_EQ(Surface().Pixel(250, 100), kRed);
  EXPECT_EQ(Surface().Pixel(249, 100), vcl::clWhite);
  EXPECT_EQ(Canvas().Pen->Width, 2);
  const Picture first = PictureOf(Surface());

  PressDraw();
  EXPECT_EQ(Surface().Pixel(100, 263), kRed);
  EXPECT_EQ(Surface().Pixel(249, 100), kRed);
  const Picture second = PictureOf(Surface());
  // The triangles, drawn last, are the same pixels in the same colours.
  for (std::size_t i = 0; i < first.Pixels.size(); ++i) {
    if (IsFigureColour(first.Pixels[i]) || IsFigureColour(second.Pixels[i])) {
      ASSERT_EQ(first.Pixels[i], second.Pixels[i]) << i % 500 << "," << i / 500;
    }
  }

  PressDraw();
  EXPECT_TRUE(PictureOf(Surface()).Pixels == second.Pixels);
  EXPECT_TRUE(vcl::Application->ErrorLog().empty());
}

TEST_F(Demonstration, OnlyTheEightColoursOfTheScene) {
  PressDraw();
  const Picture picture = PictureOf(Surface());
  const std::set<vcl::TColor> seen(picture.Pixels.begin(), picture.Pixels.end());
  std::set<vcl::TColor> scene(std::begin(kFigureColours), std::end(kFigureColours));
  scene.insert({kRed, vcl::clWhite});
  EXPECT_EQ(seen, scene);
}

} // namespace
