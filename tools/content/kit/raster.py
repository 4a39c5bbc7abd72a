"""Turns SVG into pixels, and pixels into picture files."""

import io

import cairo
import gi
from PIL import Image

from .errors import ContentError

gi.require_version("Rsvg", "2.0")
from gi.repository import GLib, Rsvg  # noqa: E402 - the version has to be chosen first

JPEG_QUALITY = 90


def svg(width: float, height: float, *body: str, view: tuple[float, ...] | None = None) -> str:
    """An SVG document of width x height pixels that shows `view` (x, y, width, height) of the body."""
    view_box = " ".join(f"{number:g}" for number in view or (0, 0, width, height))
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width:g}" height="{height:g}" viewBox="{view_box}">{"".join(body)}</svg>'
    )


def render(document: str) -> Image.Image:
    """The RGBA pixels of an SVG document, at the size it declares."""
    try:
        handle = Rsvg.Handle.new_from_data(document.encode())
    except GLib.Error as error:
        raise ContentError(f"bad SVG: {error.message}") from error
    has_size, width, height = handle.get_intrinsic_size_in_pixels()
    if not has_size:
        raise ContentError("the SVG document declares no width and height")
    size = (max(1, round(width)), max(1, round(height)))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = size
    handle.render_document(cairo.Context(surface), viewport)
    surface.flush()
    return Image.frombytes("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride())


def encode(pixels: Image.Image, suffix: str) -> bytes:
    """The bytes of a ".png" or ".jpg" file. A JPEG is laid over white."""
    out = io.BytesIO()
    if suffix == ".png":
        pixels.save(out, "PNG", compress_level=4)
    else:
        opaque = Image.alpha_composite(Image.new("RGBA", pixels.size, "white"), pixels).convert("RGB")
        opaque.save(out, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    return out.getvalue()
