/*
 * Builds the Python class TDraw2D on top of a shared Plot, with the small classes that lead to its
 * pen. Nearly every operation takes the raw tuple and dictionary of a call, lets Arguments match
 * and convert them, and passes the results to the plot window's method. Conversion comes before
 * that call, so a refused argument draws nothing. Library errors pass out of these functions
 * uncaught, except in save, which turns them into OSError. Segment and Triangle have a second,
 * quicker overload, and the order in which the two are registered matters.
 */
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "bindings/python/arguments.h"
#include "bindings/python/plot.h"
#include "bindings/python/registration.h"
#include "construction/render_options.h"
#include "platform/rtl/sysutils.h"

namespace quavenor_python {

namespace {

using plotting::TDraw2D;
using plotting::TMatrix3;
using plotting::TPoint3;
using PlotHolder = std::shared_ptr<Plot>;

// D.Image1.Canvas.Pen: each keeps its plot alive.
struct Image1 {
  // The holder is copied from Image1 to Canvas to Pen, so a script may keep just the pen of a plot
  // it has otherwise dropped. None of the three stores a pointer to the surface: each access finds
  // it again through the plot.
  PlotHolder plot;
};
struct Canvas {
  PlotHolder plot;
};
struct Pen {
  PlotHolder plot;
};

// An operation's argument names, whose order gives the indices used with Arguments. N must equal
// the number of names listed: a larger N leaves null pointers at the end, which Match would
// compare with a string. The tables are static because Arguments keeps a reference to them, not a
// copy.
template <std::size_t N> using Names = std::array<const char*, N>;

// The picture's scale, as the picture tool takes it; 1 when not given.
int ScaleOf(py::handle value, const char* function) {
  // An optional argument left out is a null handle. None is an object, so it does not count as
  // left out and goes on to ToInteger.
  if (!value) return 1;
  const int scale = ToInteger(value, function, "scale");
  if (scale < 1 || scale > tools::kLargestScale)
    throw py::value_error(std::string(function) + ": scale must be from 1 to " +
                          std::to_string(tools::kLargestScale) + ", not " + std::to_string(scale));
  return scale;
}

// Pen, Canvas and Image1 are returned by value, yet D.Image1.Canvas.Pen.Width = 2 changes the real
// pen: each temporary carries only the holder, and the setter writes through it to the plot.
void AddCanvas(py::module_& m) {
  py::class_<Pen>(m, "TPen", "The canvas's pen, shared by every drawing operation.")
      .def_property(
          "Width", [](const Pen& p) { return p.plot->Draw2D().Image1->Canvas()->Pen->Width; },
          [](Pen& p, py::handle v) {
            // The lambda takes a raw handle so that a wrong type gets ToInteger's error, naming
            // TPen and Width. It does not test the range itself.
            p.plot->Draw2D().Image1->Canvas()->Pen->Width = ToInteger(v, "TPen", "Width");
          },
          "The width of the lines drawn from now on: 1 or 2 pixels (another width is refused "
          "when\nsomething is drawn). A new plot's pen is 1 pixel wide.");
  py::class_<Canvas>(m, "TCanvas", "The canvas of the drawing surface.")
      .def_property_readonly(
          "Pen", [](const Canvas& c) { return Pen{c.plot}; }, "The pen (TPen).");
  py::class_<Image1>(m, "TImage", "The drawing surface.")
      .def_property_readonly(
          "Canvas", [](const Image1& i) { return Canvas{i.plot}; }, "The canvas (TCanvas).")
      .def_property_readonly(
          "Width", [](const Image1& i) { return i.plot->Draw2D().Image1->Width(); },
          "The surface's width in pixels: the x extent of the world-to-pixel mapping.")
      .def_property_readonly(
          "Height", [](const Image1& i) { return i.plot->Draw2D().Image1->Height(); },
          "The surface's height in pixels: the y extent of the world-to-pixel mapping.");
}

// A field of the plot window that constructions read and write, converted as the operations'
// arguments are.
template <class T, class Convert>
void AddField(py::class_<Plot, PlotHolder>& c, const char* name, T TDraw2D::*field, Convert convert,
              const char* doc) {
  // The getter returns the field by value, so changing a returned TPoint3 leaves the plot as it
  // was; a new point has to be assigned whole. The lambda keeps name as a bare pointer, so it must
  // outlive the class, as the literals in AddFields do.
  c.def_property(
      name, [field](Plot& p) { return p.Draw2D().*field; },
      [field, name, convert](Plot& p, py::handle v) {
        // The conversion runs before the store, so a refused value raises and the field keeps what
        // it held.
        p.Draw2D().*field = convert(v, "TDraw2D", name);
      },
      doc);
}

// Each loop gathers fields that share one member type, one conversion and one docstring. Only the
// first pair is spelled std::pair: it fixes the type of the list, and the braces after it are
// converted to that type.
void AddFields(py::class_<Plot, PlotHolder>& c) {
  for (auto [name, field] : {std::pair{"ScaleX", &TDraw2D::ScaleX},
                             {"ScaleY", &TDraw2D::ScaleY},
                             {"OffsetX", &TDraw2D::OffsetX},
                             {"OffsetY", &TDraw2D::OffsetY}})
    AddField(c, name, field, ToNumber, "The world-to-pixel mapping that SetWindow sets.");
  // Assigning a bound stores that field and nothing else: the setter does not call SetWindow, so
  // the scales and offsets stay as they were.
  for (auto [name, field] : {std::pair{"XMin", &TDraw2D::XMin},
                             {"XMax", &TDraw2D::XMax},
                             {"YMin", &TDraw2D::YMin},
                             {"YMax", &TDraw2D::YMax}})
    AddField(c, name, field, ToNumber, "A bound of the demonstration's world window.");
  for (auto [name, field] : {std::pair{"VertexA", &TDraw2D::VertexA},
                             {"VertexB", &TDraw2D::VertexB},
                             {"VertexC", &TDraw2D::VertexC}})
    AddField(c, name, field, ToPoint, "A vertex of the demonstration's triangle.");
  for (auto [name, field] : {std::pair{"MovedA", &TDraw2D::MovedA},
                             {"MovedB", &TDraw2D::MovedB},
                             {"MovedC", &TDraw2D::MovedC}})
    AddField(c, name, field, ToPoint, "An image of a vertex under the demonstration's last move.");
  for (auto [name, field] : {std::pair{"ColorR", &TDraw2D::ColorR},
                             {"ColorG", &TDraw2D::ColorG},
                             {"ColorB", &TDraw2D::ColorB}})
    AddField(c, name, field, ToColour, "A part of the demonstration's current colour, 0 to 255.");
}

// py::args and py::kwargs accept any call, so it is Arguments, not pybind11, that refuses a wrong
// one. PixelX(1, x=2) puts 1 in slot 0, finds the slot taken when it reaches the keyword, and
// raises "PixelX: x is given twice".
void AddSurfaceAndMapping(py::class_<Plot, PlotHolder>& c) {
  c.def(
      "SetDrawingSize",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        // Keywords may come in any order: SetDrawingSize(H=300, W=500) puts 500 in slot 0 and 300
        // in slot 1.
        static constexpr Names<2> names{"W", "H"};
        const Arguments args("SetDrawingSize", names, a, k);
        p.Draw2D().SetDrawingSize(args.Integer(0), args.Integer(1));
      },
      "SetDrawingSize(W, H)\n\nMakes Image1 a W x H, 24-bit surface and its panel the same size, "
      "and shows the window;\nboth sizes at least 1.");
  c.def(
      "ClearPlot",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<3> names{"R", "G", "B"};
        const Arguments args("ClearPlot", names, a, k);
        // C++ leaves open the order in which these arguments are converted, so with two bad
        // colours either may be the one named.
        p.Draw2D().ClearPlot(args.Colour(0), args.Colour(1), args.Colour(2));
      },
      "ClearPlot(R, G, B)\n\nFills the whole surface with the colour, which also becomes the "
      "brush: the background of\nevery text drawn later.");
  c.def(
      "SetWindow",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<4> names{"XLeft", "XRight", "YBottom", "YTop"};
        const Arguments args("SetWindow", names, a, k);
        p.Draw2D().SetWindow(args.Number(0), args.Number(1), args.Number(2), args.Number(3));
      },
      "SetWindow(XLeft, XRight, YBottom, YTop)\n\nStretches the world window [XLeft, XRight] x "
      "[YBottom, YTop] over the whole of Image1, x to\nthe right and y upwards. Equal bounds "
      "raise EZeroDivide (\"Floating point division by zero\").");
  c.def(
      "PixelX",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<1> names{"x"};
        return p.Draw2D().PixelX(Arguments("PixelX", names, a, k).Number(0));
      },
      "PixelX(x) -> int\n\nThe pixel column of world x, rounded to the nearest with ties to even; "
      "outside the\n32-bit range, or NaN, is an invalid floating point operation (EInvalidOp).");
  c.def(
      "PixelY",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<1> names{"y"};
        return p.Draw2D().PixelY(Arguments("PixelY", names, a, k).Number(0));
      },
      "PixelY(y) -> int\n\nThe pixel row of world y, rounded to the nearest with ties to even; "
      "outside the\n32-bit range, or NaN, is an invalid floating point operation (EInvalidOp).");
}

// pybind11 tries overloads in the order they are registered, and the one with py::args accepts any
// call, so the quick Segment and Triangle must come first or they would never be reached.
// Segment(P, Q, 255, 0, 0) takes the quick one; with 256 the PlainColour caster returns false and
// the named overload reports R. True also goes on to it, since the caster wants an exact int.
void AddLines(py::class_<Plot, PlotHolder>& c) {
  // The usual calls of the operations that constructions repeat in loops, TPoint3s and plain
  // ints, take the quick way: pybind11 converts them without making the tuple and the dictionary
  // of named arguments. Any other call goes on to the next overload, which names what it refuses.
  c.def("Segment", [](Plot& p, const TPoint3& P, const TPoint3& Q, PlainColour R, PlainColour G,
                      PlainColour B) { p.Draw2D().Segment(P, Q, R.Value, G.Value, B.Value); });
  c.def(
      "Segment",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<5> names{"P", "Q", "R", "G", "B"};
        const Arguments args("Segment", names, a, k);
        p.Draw2D().Segment(args.Point(0), args.Point(1), args.Colour(2), args.Colour(3),
                           args.Colour(4));
      },
      "Segment(P, Q, R, G, B)\n\nThe segment from P to Q (TPoint3s; w is not read), drawn with "
      "the canvas's pen width\nin the colour R, G, B up to, not including, its end pixel.");
  c.def(
      "HorizontalLine",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<6> names{"X1", "X2", "Y", "R", "G", "B"};
        const Arguments args("HorizontalLine", names, a, k);
        // The two varying numbers come first and the fixed one third: HorizontalLine(0, 4, 2, ...)
        // runs from (0, 2) to (4, 2), whereas VerticalLine(0, 4, 2, ...) runs from (2, 0) to (2,
        // 4).
        p.Draw2D().HorizontalLine(args.Number(0), args.Number(1), args.Number(2), args.Colour(3),
                                  args.Colour(4), args.Colour(5));
      },
      "HorizontalLine(X1, X2, Y, R, G, B)\n\nThe segment from (X1, Y) to (X2, Y), drawn as "
      "Segment draws it.");
  c.def(
      "VerticalLine",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<6> names{"Y1", "Y2", "X", "R", "G", "B"};
        const Arguments args("VerticalLine", names, a, k);
        p.Draw2D().VerticalLine(args.Number(0), args.Number(1), args.Number(2), args.Colour(3),
                                args.Colour(4), args.Colour(5));
      },
      "VerticalLine(Y1, Y2, X, R, G, B)\n\nThe segment from (X, Y1) to (X, Y2), drawn as Segment "
      "draws it.");
  c.def("Triangle", [](Plot& p, const TPoint3& P1, const TPoint3& P2, const TPoint3& P3,
                       PlainColour R, PlainColour G, PlainColour B) {
    p.Draw2D().Triangle(P1, P2, P3, R.Value, G.Value, B.Value);
  });
  c.def(
      "Triangle",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<6> names{"P1", "P2", "P3", "R", "G", "B"};
        const Arguments args("Triangle", names, a, k);
        p.Draw2D().Triangle(args.Point(0), args.Point(1), args.Point(2), args.Colour(3),
                            args.Colour(4), args.Colour(5));
      },
      "Triangle(P1, P2, P3, R, G, B)\n\nThe outline P1-P2, P2-P3, P3-P1, each side drawn as "
      "Segment draws it.");
}

// Shared by AxisX and AxisY, each putting its own call line in front. With exponent 2, the tick
// numbered 3 stands at 3 x 10^2 = 300.
constexpr const char* kAxisDoc =
    "\n\nAxes with ticks, tick indices and the power-of-ten scale label: a horizontal axis from "
    "X1 to\nX2 at height Y, a vertical one from Y1 to Y2 at X (X1 < X2, Y1 < Y2). A tick "
    "numbered h\nstands at h x 10^exponent, the exponent being the one the label \"*10\" shows. "
    "A range the\naxis cannot mark (reversed, empty, not finite) raises ValueError.";

void AddAxesAndLabels(py::class_<Plot, PlotHolder>& c) {
  // The joined docstring is a temporary that dies at the end of this statement. That is long
  // enough, because pybind11 copies the text while def runs.
  c.def(
      "AxisX",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<6> names{"X1", "X2", "Y", "R", "G", "B"};
        const Arguments args("AxisX", names, a, k);
        p.Draw2D().AxisX(args.Number(0), args.Number(1), args.Number(2), args.Colour(3),
                         args.Colour(4), args.Colour(5));
      },
      (std::string("AxisX(X1, X2, Y, R, G, B)") + kAxisDoc).c_str());
  c.def(
      "AxisY",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<6> names{"Y1", "Y2", "X", "R", "G", "B"};
        const Arguments args("AxisY", names, a, k);
        p.Draw2D().AxisY(args.Number(0), args.Number(1), args.Number(2), args.Colour(3),
                         args.Colour(4), args.Colour(5));
      },
      (std::string("AxisY(Y1, Y2, X, R, G, B)") + kAxisDoc).c_str());
  c.def(
      "Label",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<6> names{"X", "Y", "Text", "R", "G", "B"};
        const Arguments args("Label", names, a, k);
        p.Draw2D().Label(args.Number(0), args.Number(1), args.Text(2), args.Colour(3),
                         args.Colour(4), args.Colour(5));
      },
      "Label(X, Y, Text, R, G, B)\n\nA text at a world point: the top-left corner of its first "
      "character at the point's pixel,\nin the canvas's font (the axes' numbers) and the colour "
      "R, G, B, on a box of the background\ncolour. The printable ASCII characters and the "
      "printable upper half of Windows-1252 (such\nas \"\\u00b0\" for the degree sign) may be "
      "drawn; anything else raises ValueError before\nanything is drawn.");
}

// Where a C++ method writes to out-parameters, the lambda gives it fresh locals and returns them
// by value. The inputs are converted copies, so the Python objects passed in stay unchanged.
void AddTransforms(py::class_<Plot, PlotHolder>& c) {
  c.def(
      "PointTimesMatrix",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<2> names{"P", "M"};
        const Arguments args("PointTimesMatrix", names, a, k);
        TPoint3 out{};
        p.Draw2D().PointTimesMatrix(args.Point(0), args.Matrix(1), out);
        return out;
      },
      "PointTimesMatrix(P, M) -> TPoint3\n\nThe image P x M of the point P (a row vector). Each "
      "product and sum is formed in the\n80-bit extended format and each running sum rounded to "
      "Double, the same on every machine.");
  c.def(
      "TransformTriangle",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<4> names{"P1", "P2", "P3", "M"};
        const Arguments args("TransformTriangle", names, a, k);
        TPoint3 out1{}, out2{}, out3{};
        p.Draw2D().TransformTriangle(args.Point(0), args.Point(1), args.Point(2), args.Matrix(3),
                                     out1, out2, out3);
        // make_tuple copies the three locals into new Python objects, so the tuple holds no
        // reference to this function's stack.
        return py::make_tuple(out1, out2, out3);
      },
      "TransformTriangle(P1, P2, P3, M) -> (TPoint3, TPoint3, TPoint3)\n\nThe images of the "
      "three vertices, each as PointTimesMatrix forms it.");
  c.def(
      "MatrixTimesMatrix",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<2> names{"A", "B"};
        const Arguments args("MatrixTimesMatrix", names, a, k);
        TMatrix3 out{};
        // The order matters. Let A be a quarter turn counter-clockwise and B a shift by (1, 0):
        // the point (1, 0) goes to (0, 1), then to (1, 1). With A and B exchanged it goes to (2,
        // 0), then to (0, 2).
        p.Draw2D().MatrixTimesMatrix(args.Matrix(0), args.Matrix(1), out);
        return out;
      },
      "MatrixTimesMatrix(A, B) -> TMatrix3\n\nThe product A x B, each row of A times B as "
      "PointTimesMatrix does it: a point times the\nproduct is transformed first by A, then by "
      "B.");
  c.def(
      "TranslationMatrix",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<1> names{"V"};
        TMatrix3 out{};
        p.Draw2D().TranslationMatrix(Arguments("TranslationMatrix", names, a, k).Point(0), out);
        return out;
      },
      "TranslationMatrix(V) -> TMatrix3\n\nThe shift by (V.x, V.y); V.w is not read.");
  c.def(
      "RotationMatrix",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<1> names{"Angle"};
        TMatrix3 out{};
        p.Draw2D().RotationMatrix(Arguments("RotationMatrix", names, a, k).Number(0), out);
        return out;
      },
      "RotationMatrix(Angle) -> TMatrix3\n\nThe rotation counter-clockwise about the origin by "
      "Angle radians (see DegreesToRadians).");
  // The three builders have the same shape, no input and one matrix out, so one lambda serves them
  // through a member pointer. It also keeps name as a bare pointer, which works because the names
  // are literals.
  for (auto [name, builder, doc] :
       {std::tuple{"PointReflectionMatrix", &TDraw2D::PointReflectionMatrix,
                   "PointReflectionMatrix() -> TMatrix3\n\nThe reflection through the origin."},
        std::tuple{"ReflectionXMatrix", &TDraw2D::ReflectionXMatrix,
                   "ReflectionXMatrix() -> TMatrix3\n\nThe reflection in the x axis."},
        std::tuple{"ReflectionYMatrix", &TDraw2D::ReflectionYMatrix,
                   "ReflectionYMatrix() -> TMatrix3\n\nThe reflection in the y axis."}})
    c.def(
        name,
        [builder, name](Plot& p, const py::args& a, const py::kwargs& k) {
          static constexpr Names<0> names{};
          // Built only for the check its constructor makes. With an empty name table
          // ReflectionXMatrix(1) raises "takes 0 arguments, 1 given" and a keyword is reported as
          // unknown; without this line both would be silently ignored.
          Arguments(name, names, a, k);
          TMatrix3 out{};
          (p.Draw2D().*builder)(out);
          return out;
        },
        doc);
  c.def(
      "DegreesToRadians",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<1> names{"Degrees"};
        return p.Draw2D().DegreesToRadians(Arguments("DegreesToRadians", names, a, k).Number(0));
      },
      "DegreesToRadians(Degrees) -> float\n\nDegrees x pi / 180 in the extended format (pi to 64 "
      "bits), rounded to Double: the angle\nfor RotationMatrix.");
}

void AddPicture(py::class_<Plot, PlotHolder>& c) {
  c.def(
      "picture",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<1> names{"scale"};
        // The final 1 makes scale optional. Match requires slot i only while i + 1 < 1, which
        // never holds, so picture() leaves slot 0 null and ScaleOf supplies 1.
        const Arguments args("picture", names, a, k, 1);
        // Wrapped in py::bytes because pybind11 turns a std::string into a str by decoding it as
        // UTF-8, and PNG data, whose first byte is 0x89, is not valid UTF-8.
        return py::bytes(p.Png(ScaleOf(args.Object(0), "picture")));
      },
      "picture(scale=1) -> bytes\n\nThe plot as PNG, each pixel a scale x scale square (scale 1 "
      "to 8), the same bytes as\nquavenor-render writes.");
  c.def(
      "save",
      [](Plot& p, const py::args& a, const py::kwargs& k) {
        static constexpr Names<2> names{"path", "scale"};
        const Arguments args("save", names, a, k, 1);
        // Path and scale are settled before the try block, so their own errors pass through
        // unchanged and a bad scale leaves an existing file as it was.
        const std::string path = PathOf(args.Object(0), "save");
        const int scale = ScaleOf(args.Object(1), "save");
        // Without this catch the error would go to the translation that RegisterErrors sets up,
        // where the library's general errors become ValueError; a script that handles failed
        // writes looks for OSError.
        try {
          p.Save(path, scale);
        } catch (const rtl::Exception& e) {
          // The Python error must be set before error_already_set is constructed, since its
          // constructor takes over the pending error.
          PyErr_SetString(PyExc_OSError, e.what());
          throw py::error_already_set();
        }
      },
      "save(path, scale=1)\n\nWrites the plot as a PNG file, as quavenor-render writes it: a "
      "file the user owns is replaced\nwhole or not at all, a new file appears only when "
      "complete, any other file (reached through a\nlink, another user's) is rewritten in "
      "place once the picture is complete, and a device is\nwritten as the bytes come. Raises "
      "OSError naming the path and the reason.");
  c.def(
      "_repr_png_", [](Plot& p) { return py::bytes(p.Png(1)); },
      "The plot as PNG, for a notebook to show inline.");
}

} // namespace

void RegisterDraw2D(py::module_& m) {
  AddCanvas(m);
  // PlotHolder has to be the holder type: Image1 shares it, and the functions in runs.cpp hand
  // over plots made with std::make_shared.
  py::class_<Plot, PlotHolder> c(
      m, "TDraw2D",
      "The plot window: its drawing surface Image1, the world-to-pixel mapping, segments and\n"
      "triangles, axes with scale labels, labels and the homogeneous-coordinate toolkit.\n"
      "Operations whose C++ form has out-parameters return the results.");
  c.def(py::init([](const py::args& a, const py::kwargs& k) {
          static constexpr Names<0> names{};
          Arguments("TDraw2D", names, a, k);
          return std::make_shared<Plot>();
        }),
        "TDraw2D()\n\nA new 500 x 500 white plot with a one-pixel pen, as a construction's first "
        "press finds it.");
  // Taking the holder, not a Plot&, is what lets the returned Image1 share ownership of the plot.
  c.def_property_readonly(
      "Image1", [](const PlotHolder& p) { return Image1{p}; },
      "The drawing surface; its canvas's pen is D.Image1.Canvas.Pen (Width 1 or 2).");
  AddFields(c);
  AddSurfaceAndMapping(c);
  AddLines(c);
  AddAxesAndLabels(c);
  AddTransforms(c);
  AddPicture(c);
}

} // namespace quavenor_python
