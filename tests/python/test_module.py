"""The module quavenor as a Python program uses it: the library's numbers and pictures under the
library's names, out-parameters as results, and every bad argument a clear Python error."""
import copy
import gc
import math
import os
import pathlib
import pickle
import runpy

import pytest

import quavenor
from pictures import differing_pixels, pixels

SOURCE = pathlib.Path(__file__).resolve().parents[2]
FIXTURES = SOURCE / "tests" / "fixtures"
P0, P1 = quavenor.TPoint3(0, 0, 1), quavenor.TPoint3(1, 1, 1)


def demonstration_window():
    D = quavenor.TDraw2D()
    D.SetWindow(-9, 9, -8.5, 9.5)
    return D


# --- pictures -------------------------------------------------------------------------------

def test_a_new_plot_is_500_by_500_white_with_a_one_pixel_pen():
    D = quavenor.TDraw2D()
    size, rgb = pixels(D.picture())
    assert size == (500, 500) and set(rgb) == {255}
    assert D.Image1.Canvas.Pen.Width == 1


@pytest.mark.parametrize("presses, reference", [(1, "scene_full.png"), (2, "scene_press2.png")])
def test_demonstration_is_the_programs_picture(presses, reference):
    assert differing_pixels(quavenor.demonstration(presses).picture(), FIXTURES / reference) == 0


@pytest.mark.skipif("QUAVENOR_RENDER" not in os.environ, reason="no quavenor-render given")
@pytest.mark.parametrize("presses, scale", [(1, 1), (2, 1), (1, 3)])
def test_picture_is_the_bytes_that_quavenor_render_writes(presses, scale, tmp_path):
    out = tmp_path / "render.png"
    assert os.system(f"'{os.environ['QUAVENOR_RENDER']}' --presses {presses} --scale {scale} "
                     f"'{out}'") == 0
    assert quavenor.demonstration(presses).picture(scale) == out.read_bytes()


def test_save_writes_the_picture(tmp_path):
    D = quavenor.demonstration()
    D.save(tmp_path / "scene.png", scale=2)
    assert (tmp_path / "scene.png").read_bytes() == D.picture(2)
    assert pixels(tmp_path / "scene.png")[0] == (1000, 1000)
    assert D._repr_png_() == D.picture()


def test_run_presses_the_construction_on_one_plot():
    plots = []
    D = quavenor.run(plots.append, presses=3)
    assert plots == [D, D, D]
    assert quavenor.run(plots.append, 0).picture() == quavenor.TDraw2D().picture()


def rotation_about_p(D):
    """The exercise rotate-about-a-point, solved in Python as its C++ solution does."""
    D.SetWindow(-10, 10, -10, 10)
    D.AxisX(-10, 10, 0, 255, 0, 0)
    D.AxisY(-10, 10, 0, 255, 0, 0)
    D.Image1.Canvas.Pen.Width = 2
    A, B, C = quavenor.TPoint3(1, 1, 1), quavenor.TPoint3(4, 1, 1), quavenor.TPoint3(1, 3, 1)
    D.Triangle(A, B, C, 0, 0, 0)
    ToOrigin = D.TranslationMatrix(quavenor.TPoint3(-2, -2, 1))
    Turn = D.RotationMatrix(D.DegreesToRadians(90))
    Back = D.TranslationMatrix(quavenor.TPoint3(2, 2, 1))
    M = D.MatrixTimesMatrix(D.MatrixTimesMatrix(ToOrigin, Turn), Back)
    D.Triangle(*D.TransformTriangle(A, B, C, M), 0, 0, 160)


def test_record_is_the_cpp_solutions_record():
    expected = SOURCE / "exercises" / "rotate-about-a-point" / "expected.json"
    assert quavenor.record(rotation_about_p) == expected.read_text()
    assert quavenor.record(rotation_about_p, presses=0).endswith('"operations": []}\n')


EXERCISES = sorted(p.parent.name for p in (SOURCE / "exercises").glob("*/exercise.json"))


@pytest.mark.parametrize("exercise", EXERCISES)
def test_each_exercises_python_solution_draws_the_cpp_solutions_record(exercise):
    folder = SOURCE / "exercises" / exercise
    solution = runpy.run_path(str(folder / "solution.py"))["Construction"]
    assert quavenor.record(solution) == (folder / "expected.json").read_text()
    # The starting code draws the frame: the solution's record up to its answer.
    start = runpy.run_path(str(folder / "start.py"))["Construction"]
    frame = quavenor.record(start)[:-len("\n]}\n")]
    assert (folder / "expected.json").read_text().startswith(frame + ",\n")


def test_record_passes_errors_on_and_names_bad_arguments():
    with pytest.raises(quavenor.EZeroDivide, match="Floating point division by zero"):
        quavenor.record(lambda D: D.SetWindow(1, 1, 0, 1) or D.PixelX(0))
    with pytest.raises(TypeError, match="record: construction must be callable, not int"):
        quavenor.record(3)
    with pytest.raises(ValueError, match="record: presses must be from 0 to 1000, not -1"):
        quavenor.record(rotation_about_p, -1)


def numpy_type_name(value):
    """The type's name as Python writes it: numpy.bool_ in NumPy 1, numpy.bool in NumPy 2."""
    return f"{type(value).__module__}.{type(value).__name__}"


@pytest.mark.parametrize("value", ["array([3.0])", "array([[1.0]])", "bool_(True)"])
def test_numpy_values_that_are_no_numbers_are_named(value):
    numpy = pytest.importorskip("numpy")
    number = eval("numpy." + value)
    with pytest.raises(TypeError) as raised:
        demonstration_window().PixelX(number)
    assert str(raised.value) == f"PixelX: x must be a number, not {numpy_type_name(number)}"


@pytest.mark.parametrize("value", ["array([5])", "array(5.0)", "bool_(True)"])
def test_numpy_values_that_are_no_colours_are_named(value):
    numpy = pytest.importorskip("numpy")
    colour = eval("numpy." + value)
    with pytest.raises(TypeError) as raised:
        quavenor.TDraw2D().Segment(P0, P1, colour, 0, 0)
    assert str(raised.value) == (
        f"Segment: R must be an integer from 0 to 255, not {numpy_type_name(colour)}")


def test_numpy_scalars_and_arrays_of_no_axes_are_numbers():
    numpy = pytest.importorskip("numpy")
    D = demonstration_window()
    for x in (numpy.float64(2.5), numpy.array(2.5), numpy.int64(2), numpy.array(2)):
        assert D.PixelX(x) == D.PixelX(float(x))
    D.Segment(P0, P1, numpy.uint8(7), numpy.array(8), numpy.int64(9))


@pytest.mark.parametrize("copy_of", [copy.copy, copy.deepcopy,
                                     lambda value: pickle.loads(pickle.dumps(value))],
                         ids=["copy", "deepcopy", "pickle"])
def test_points_and_matrices_are_plain_values(copy_of):
    P = quavenor.TPoint3(1.5, -0.0, 1)
    M = quavenor.TMatrix3([[1, 2, 3], [4, 5, 6], [7, 8, 0.25]])
    for value in (P, M):
        copied = copy_of(value)
        assert copied == value and copied is not value and type(copied) is type(value)
    copied = copy_of(P)
    copied.x = 9
    assert P.x == 1.5, "a copy is a value of its own"
    assert math.copysign(1, copy_of(P).y) == -1, "-0.0 stays -0.0"


def test_the_pen_widens_the_lines_drawn_after_it():
    def drawn(width):
        D = demonstration_window()
        D.Image1.Canvas.Pen.Width = width
        D.Segment(P0, (5, 0, 1), 0, 0, 0)
        return pixels(D.picture())[1].count(0) // 3
    assert drawn(2) > drawn(1) > 0


def test_the_canvas_outlives_its_plot():
    pen = quavenor.TDraw2D().Image1.Canvas.Pen
    gc.collect()
    pen.Width = 2
    assert pen.Width == 2


# --- numbers: the library's, under its names, out-parameters as results ----------------------

@pytest.mark.parametrize("method, value, pixel", [
    ("PixelX", 2.5, 2), ("PixelX", 3.5, 4), ("PixelX", -1.5, -2), ("PixelX", -0.5, 0),
    ("PixelY", 2.5, 498), ("PixelY", 0.5, 500)])
def test_pixels_round_ties_to_even(method, value, pixel):
    D = quavenor.TDraw2D()
    D.SetWindow(0, 500, 0, 500)
    assert getattr(D, method)(value) == pixel


def test_matrices_are_read_as_rows():
    M = quavenor.TDraw2D().TranslationMatrix(quavenor.TPoint3(-5.5, -2.5, 1))
    assert M.rows == ((1, 0, 0), (0, 1, 0), (-5.5, -2.5, 1))
    assert M[2][0] == -5.5 and list(M) == list(M.rows)
    assert quavenor.TMatrix3(M.rows) == M


def test_a_product_moves_by_the_left_factor_first():
    D = quavenor.TDraw2D()
    reflect, shift = D.ReflectionXMatrix(), D.TranslationMatrix((9, 0, 1))
    glide = D.MatrixTimesMatrix(reflect, shift)
    P = quavenor.TPoint3(-8, 2, 1)
    assert D.PointTimesMatrix(P, glide) == quavenor.TPoint3(1, -2, 1)
    assert D.TransformTriangle(P, P1, P0, glide) == tuple(
        D.PointTimesMatrix(Q, glide) for Q in (P, P1, P0))


def test_points_unpack_in_the_order_x_y_w():
    x, y, w = quavenor.TPoint3(8, 2, 1)
    assert (x, y, w) == (8, 2, 1)


# --- errors -----------------------------------------------------------------------------------

@pytest.mark.parametrize("call, error, message", [
    (lambda D: D.SetWindow(1, 1, 0, 1), quavenor.EZeroDivide, "Floating point division by zero"),
    (lambda D: demonstration_window().PixelX(80_000_000), quavenor.EInvalidOp,
     "Invalid floating point operation"),
    (lambda D: D.PixelY(math.nan), quavenor.EInvalidOp, "Invalid floating point operation"),
    (lambda D: D.RotationMatrix(math.inf), quavenor.EInvalidOp,
     "Invalid floating point operation"),
    (lambda D: D.PointTimesMatrix((1e308, 0, 1), [[10, 0, 0], [0, 1, 0], [0, 0, 1]]),
     quavenor.EOverflow, "Floating point overflow"),
], ids=["zero divide", "pixel out of range", "NaN pixel", "infinite angle", "overflow"])
def test_floating_point_errors_have_their_class_and_message(call, error, message):
    with pytest.raises(error) as raised:
        call(quavenor.TDraw2D())
    assert str(raised.value) == message
    assert isinstance(raised.value, quavenor.EMathError)
    assert isinstance(raised.value, ArithmeticError)


@pytest.mark.parametrize("call, error, message", [
    (lambda D: D.Segment(P0, P1, 256, 0, 0), ValueError, "Segment: R must be from 0 to 255, not 256"),
    (lambda D: D.ClearPlot(0, -1, 0), ValueError, "ClearPlot: G must be from 0 to 255, not -1"),
    (lambda D: D.Segment(P0, P1, 0, 0, 0.5), TypeError, "Segment: B must be an integer"),
    (lambda D: D.Segment(P0, P1, True, 0, 0), TypeError, "Segment: R must be an integer"),
    (lambda D: D.Segment(P0, P1, 0, 0), TypeError, "Segment: B is missing"),
    (lambda D: D.Segment(P0, P1, 0, 0, 0, 0), TypeError, "Segment: takes 5 arguments, 6 given"),
    (lambda D: D.Segment(P0, P1, 0, 0, 0, Z=1), TypeError, "Segment: no argument is called 'Z'"),
    (lambda D: D.Segment(P0, P1, 0, 0, 0, R=1), TypeError, "Segment: R is given twice"),
    (lambda D: D.SetWindow("0", 1, 0, 1), TypeError, "SetWindow: XLeft must be a number, not str"),
    (lambda D: D.SetWindow(0, 10**400, 0, 1), ValueError, "SetWindow: XRight is too large"),
    (lambda D: D.Segment((0, 0), P1, 0, 0, 0), ValueError, "Segment: P must hold three numbers"),
    (lambda D: D.Segment(P0, (0, None, 1), 0, 0, 0), TypeError, "Segment: Q.y must be a number"),
    (lambda D: D.Triangle(P0, P1, "P3", 0, 0, 0), TypeError, "Triangle: P3 must be a TPoint3"),
    (lambda D: D.PointTimesMatrix(P0, [[1, 0, 0]]), ValueError,
     "PointTimesMatrix: M must have three rows"),
    (lambda D: D.MatrixTimesMatrix([[1, 0, 0], [0, 1], [0, 0, 1]], [[0] * 3] * 3), ValueError,
     "MatrixTimesMatrix: A[1] must hold three numbers"),
    (lambda D: D.AxisX(math.nan, 1, 0, 0, 0, 0), ValueError, "AxisX from nan to 1"),
    (lambda D: D.Label(0, 0, b"A", 0, 0, 0), TypeError, "Label: Text must be a str, not bytes"),
    (lambda D: D.Label(0, 0, "\u4e00", 0, 0, 0), ValueError, "Label: the plot's font cannot draw"),
    (lambda D: D.SetDrawingSize(0, 10), ValueError, "at least 1 x 1 pixels"),
    (lambda D: D.SetDrawingSize(2**31, 10), ValueError, "SetDrawingSize: W must be a 32-bit"),
    (lambda D: setattr(D.Image1.Canvas.Pen, "Width", "2"), TypeError, "Width must be an integer"),
    (lambda D: [setattr(D.Image1.Canvas.Pen, "Width", 3), D.Segment(P0, P1, 0, 0, 0)],
     ValueError, "Pen width 3 is not supported"),
    (lambda D: quavenor.TPoint3(1, 2), TypeError, "TPoint3: w is missing"),
    (lambda D: D.picture(scale=9), ValueError, "picture: scale must be from 1 to 8, not 9"),
    (lambda D: D.save("a\0b.png"), ValueError, "save: path contains a NUL character"),
    (lambda D: D.save(5), TypeError, "save: path must be a str, bytes or os.PathLike, not int"),
    (lambda D: D.save("/nonexistent/plot.png"), OSError, '"/nonexistent/plot.png"'),
    (lambda D: quavenor.run(D, presses=1), TypeError, "run: construction must be callable"),
    (lambda D: quavenor.demonstration(presses=-1), ValueError,
     "demonstration: presses must be from 0 to 1000, not -1"),
])
def test_bad_arguments_are_named(call, error, message):
    with pytest.raises(error) as raised:
        call(quavenor.TDraw2D())
    assert message in str(raised.value)


STRANGE = [None, "1", math.nan, math.inf, -1e308, 2**70, -2**31, (), [1, 2, 3], object(),
           b"\xff", quavenor.TPoint3(1, 2, 3)]
OPERATIONS = [name for name in dir(quavenor.TDraw2D)
              if name[0].isupper() and callable(getattr(quavenor.TDraw2D, name))]


@pytest.mark.parametrize("name", OPERATIONS)
def test_strange_values_raise_python_errors(name, tmp_path):
    """Any value in any place: a Python error or a result, never a crash."""
    D = demonstration_window()
    for count in range(7):
        for strange in STRANGE:
            for place in range(count):
                args = [1] * count
                args[place] = strange
                try:
                    getattr(D, name)(*args)
                except (TypeError, ValueError, ArithmeticError, MemoryError):
                    pass


# --- documentation ----------------------------------------------------------------------------

def test_every_operation_says_how_it_is_called_and_what_it_does():
    names = OPERATIONS + ["picture", "save"]
    for name in names:
        doc = getattr(quavenor.TDraw2D, name).__doc__
        assert doc.startswith(name + "(") and len(doc.split("\n\n", 1)[1]) > 20, name
    for function in (quavenor.run, quavenor.demonstration, quavenor.TPoint3, quavenor.TMatrix3):
        assert function.__doc__


def test_help_says_what_the_header_says():
    assert "Stretches the world window [XLeft, XRight] x [YBottom, YTop] over the whole of " \
        "Image1" in quavenor.TDraw2D.SetWindow.__doc__
