// A construction: what one press of "Draw" draws on Quavenor's plot window, written by its user
// with the same plotting operations as Quavenor's own demonstration.
//
// A program includes this header and defines the one function
//
//     void Construction(plotting::TDraw2D& Draw2D) { ... }
//
// Built with the Quavenor package (CMake: find_package(Quavenor) and
// quavenor_add_construction(NAME FILE.cpp); pkg-config: quavenor), the program shows the same
// two windows as Quavenor, and each press of "Draw" calls Construction on the plot window, which
// keeps its state between presses. Run as `NAME --render FILE.png [--presses N] [--scale S]`, it
// draws with no display and writes the picture as PNG, as quavenor-render does; as
// `NAME --record FILE.json [--presses N]` it writes the record of what the presses drew.
//
// The plot window is a 500 x 500 white surface when the first press comes; the canvas's pen is
// Draw2D.Image1->Canvas()->Pen (its Width 1 or 2). Every operation of TDraw2D is described in
// plotting/graph2d_2005.h. A floating-point error raised by an operation ("Invalid floating
// point operation", "Floating point division by zero", "Floating point overflow") ends the press
// where it happened and shows its message in an error box; with --render it is printed in one
// line and the program ends with status 1. So does any other exception that the construction
// lets through.
#pragma once

#if __cplusplus < 202002L
#error "Quavenor's headers need C++20: build with -std=c++20 (quavenor_add_construction does)"
#endif

#include "plotting/graph2d_2005.h"

using plotting::Byte;
using plotting::TDraw2D;
using plotting::TMatrix3;
using plotting::TPoint3;

// Defined by the program.
void Construction(plotting::TDraw2D& Draw2D);
