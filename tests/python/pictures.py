"""Pictures as the Python tests compare them: PNG bytes or files decoded to RGB pixels."""
import io

from PIL import Image


def pixels(png):
    """The size and the RGB bytes of a PNG given as bytes or as a path."""
    image = Image.open(io.BytesIO(png) if isinstance(png, bytes) else png)
    return image.size, image.convert("RGB").tobytes()


def differing_pixels(png, expected):
    """How many pixels of png differ from expected's; both pictures must be the same size."""
    (size, drawn), (expected_size, wanted) = pixels(png), pixels(expected)
    assert size == expected_size, f"{size} pixels, expected {expected_size}"
    return sum(drawn[i:i + 3] != wanted[i:i + 3] for i in range(0, len(drawn), 3))
