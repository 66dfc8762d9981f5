"""The notebooks in examples/notebooks, executed in a Jupyter kernel of this Python: each shows
its C++ example's expected picture inline, pixel for pixel."""
import base64
import json
import pathlib
import sys

import nbclient
import nbformat
import pytest

from pictures import differing_pixels

SOURCE = pathlib.Path(__file__).resolve().parents[2]
NOTEBOOKS = sorted((SOURCE / "examples" / "notebooks").glob("*.ipynb"))


@pytest.fixture(scope="module")
def kernel(tmp_path_factory, monkeypatch_module):
    """A Jupyter kernel that runs this very interpreter, whatever else comes first on PATH."""
    folder = tmp_path_factory.mktemp("jupyter") / "kernels" / "quavenor-test"
    folder.mkdir(parents=True)
    (folder / "kernel.json").write_text(json.dumps({
        "argv": [sys.executable, "-m", "ipykernel_launcher", "-f", "{connection_file}"],
        "display_name": "Quavenor tests", "language": "python"}))
    monkeypatch_module.setenv("JUPYTER_PATH", str(folder.parents[1]))
    return "quavenor-test"


@pytest.fixture(scope="module")
def monkeypatch_module():
    with pytest.MonkeyPatch.context() as patch:
        yield patch


def test_every_example_has_a_notebook():
    examples = {p.stem for p in (SOURCE / "examples").glob("*.cpp")}
    assert examples and examples == {p.stem for p in NOTEBOOKS}


@pytest.mark.parametrize("notebook", NOTEBOOKS, ids=lambda p: p.stem)
def test_notebook_shows_the_expected_picture(notebook, kernel, tmp_path):
    book = nbformat.read(notebook, as_version=4)
    nbclient.NotebookClient(book, timeout=300, kernel_name=kernel,
                            resources={"metadata": {"path": str(tmp_path)}}).execute()
    pictures = [base64.b64decode(output["data"]["image/png"])
                for cell in book.cells if cell.cell_type == "code"
                for output in cell.outputs if "image/png" in output.get("data", {})]
    assert len(pictures) == 1, "one inline picture, at the end"
    expected = SOURCE / "examples" / "expected" / f"{notebook.stem}.png"
    assert differing_pixels(pictures[0], expected) == 0
