"""The Python module against matplotlib and against C++, side by side in one run.

usage: /usr/bin/python3 bench/python_bench.py BUILD_DIR
(BUILD_DIR holds bindings/python/quavenor*.so and bench/segment-bench)

1. The demonstration drawn and encoded as PNG in the process, against matplotlib (Agg) drawing
   the same lines and tick texts and saving a PNG of the same size.
2. 100,000 Segment calls from Python, against the same calls from C++ (segment_bench.cpp).
Each figure is the best of several runs."""
import io
import pathlib
import subprocess
import sys
import time

build = pathlib.Path(sys.argv[1]).resolve()
sys.path.insert(0, str(build / "bindings" / "python"))
import matplotlib  # noqa: E402
matplotlib.use("Agg")
from matplotlib import pyplot  # noqa: E402
import quavenor  # noqa: E402


def best(function, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return min(times)


def scene_geometry():
    """The demonstration's lines in pixels (from the module itself) and its tick texts."""
    D = quavenor.TDraw2D()
    D.SetWindow(-9, 9, -8.5, 9.5)
    px = lambda P: (D.PixelX(tuple(P)[0]), D.PixelY(tuple(P)[1]))  # noqa: E731
    lines, texts = [], []
    lines.append(((px((-9, 0)), px((9, 0))), "red", 1))
    lines.append(((px((0, -8.5)), px((0, 9.5))), "red", 1))
    for h in range(-9, 9):
        x, y = px((h, 0))
        lines.append((((x, y - 3), (x, y + 3)), "red", 1))
        texts.append((x + 3, y + 5, str(h)))
    for h in range(-8, 10):
        x, y = px((0, h))
        lines.append((((x - 3, y), (x + 3, y)), "red", 1))
        texts.append((x - 25, y - 15, str(h)))
    A, B, C = (8, 2, 1), (6, 1, 1), (3, 4, 1)
    matrices = [(D.TranslationMatrix((-5.5, -2.5, 1)), (0.63, 0, 0)),
                (D.ReflectionXMatrix(), (0, 0.63, 0)), (D.ReflectionYMatrix(), (0, 0, 0.63)),
                (D.PointReflectionMatrix(), (0, 0.63, 0.63)),
                (D.RotationMatrix(1.0471975511973142), (0.63, 0, 0.63))]
    triangles = [((A, B, C), "black")] + [(D.TransformTriangle(A, B, C, M), colour)
                                          for M, colour in matrices]
    for vertices, colour in triangles:
        points = [px(P) for P in vertices]
        for i in range(3):
            lines.append(((points[i], points[(i + 1) % 3]), colour, 2))
    return lines, texts


def matplotlib_picture(lines, texts):
    figure = pyplot.figure(figsize=(5, 5), dpi=100)
    axes = figure.add_axes((0, 0, 1, 1))
    axes.set_axis_off()
    axes.set_xlim(0, 500)
    axes.set_ylim(500, 0)
    for ((x0, y0), (x1, y1)), colour, width in lines:
        axes.plot((x0, x1), (y0, y1), color=colour, linewidth=width)
    for x, y, text in texts:
        axes.text(x, y, text, color="red", fontsize=8, va="top")
    out = io.BytesIO()
    figure.savefig(out, format="png", dpi=100)
    pyplot.close(figure)
    return out.getvalue()


def main():
    lines, texts = scene_geometry()
    size = matplotlib.image.imread(io.BytesIO(matplotlib_picture(lines, texts))).shape[:2]
    assert size == (500, 500), size
    ours = best(lambda: quavenor.demonstration().picture(), 50)
    theirs = best(lambda: matplotlib_picture(lines, texts), 10)
    print(f"demonstration + PNG: quavenor {ours * 1e3:.2f} ms, matplotlib {theirs * 1e3:.2f} ms "
          f"({len(lines)} lines, {len(texts)} texts): {ours / theirs:.3f}x")

    D = quavenor.TDraw2D()
    D.SetWindow(-9, 9, -8.5, 9.5)
    segment = D.Segment
    pairs = [((x, y, 1), (x + 0.5, y + 0.5, 1))
             for x, y in ((i % 16 - 8, i // 16 % 16 - 8) for i in range(100000))]
    points = [(quavenor.TPoint3(*p), quavenor.TPoint3(*q)) for p, q in pairs]

    def calls():
        for P, Q in points:
            segment(P, Q, 0, 0, 0)
    python = best(calls, 5) / 100000 * 1e9
    cpp = float(subprocess.run([build / "bench" / "segment-bench"], check=True,
                               capture_output=True, text=True).stdout)
    print(f"100,000 Segment calls: Python {python:.0f} ns a call, C++ {cpp:.0f} ns a call: "
          f"{python / cpp:.2f}x")


main()
