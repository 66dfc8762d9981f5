// A fixture that runs the program's real start-up with no display and ends it afterwards.
#pragma once

#include <gtest/gtest.h>

#include "application/control_panel.h"
#include "application/startup.h"
#include "plotting/graph2d_2005.h"

class HeadlessApp : public ::testing::Test {
protected:
  HeadlessApp() { application::StartUp(nullptr); }
  ~HeadlessApp() override { application::ShutDown(); }

  static plotting::TDraw2D& Plot() { return *plotting::Draw2D; }
  static vcl::TBitmap& Surface() { return *plotting::Draw2D->Image1->Picture()->Bitmap(); }
  static vcl::TCanvas& Canvas() { return *plotting::Draw2D->Image1->Canvas(); }
  static void PressDraw() { application::Control_Panel->Button1->Click(); }
};
