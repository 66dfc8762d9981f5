// A plot of its own for each TDraw2D that a Python program makes: the plot window built as the
// program builds it, with no display, and its picture as PNG.
#pragma once

#include <memory>
#include <string>

#include "plotting/graph2d_2005.h"

namespace quavenor_python {

class Plot {
public:
  // A 500 x 500 white surface with a one-pixel pen, as a construction's first press finds it.
  Plot();
  ~Plot();
  Plot(const Plot&) = delete;
  Plot& operator=(const Plot&) = delete;

  plotting::TDraw2D& Draw2D() { return *form_; }

  // The picture, each pixel a scale x scale square, as the picture tool writes it. Throws
  // rtl::Exception.
  std::string Png(int scale);
  void Save(const std::string& path, int scale);

private:
  std::unique_ptr<plotting::TDraw2D> form_;
};

} // namespace quavenor_python
