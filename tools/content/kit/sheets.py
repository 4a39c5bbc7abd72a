"""Packs pictures into a sprite sheet."""

import plistlib
import re

from PIL import Image

from .errors import ContentError

SHEET_WIDTH = 2048
MAX_SHEET_HEIGHT = 4096
GAP = 2  # keeps a scaled frame from picking up its neighbour's edge
# The game loads a packed picture whole, and keeps it. A larger frame gets a file, loaded only to be shown.
MAX_PACKED_PIXELS = 160 * 160

Region = tuple[int, int, int, int]


def declared_size(document: str) -> tuple[int, int]:
    """The width and height in the opening tag of an SVG document."""
    tag = re.search(r"<svg\b[^>]*>", document)
    found = [tag and re.search(rf"""\s{side}=["']([\d.]+)""", tag[0]) for side in ("width", "height")]
    if not all(found):
        raise ContentError("the SVG document declares no width and height")
    return round(float(found[0][1])), round(float(found[1][1]))


def is_packed(document: str) -> bool:
    width, height = declared_size(document)
    return width * height <= MAX_PACKED_PIXELS


def arrange(sizes: dict[str, tuple[int, int]]) -> dict[str, Region]:
    """Places the frames on shelves, the tallest first."""
    regions = {}
    x = y = shelf_end = GAP
    for name, (width, height) in sorted(sizes.items(), key=lambda entry: (-entry[1][1], entry[0])):
        if x + width + GAP > SHEET_WIDTH:
            x, y = GAP, shelf_end
        regions[name] = (x, y, width, height)
        x += width + GAP
        shelf_end = max(shelf_end, y + height + GAP)
        if x > SHEET_WIDTH or shelf_end > MAX_SHEET_HEIGHT:
            raise ContentError(f'the frame "{name}" does not fit on its sheet')
    return regions


def compose(regions: dict[str, Region], frames: dict[str, Image.Image]) -> Image.Image:
    width = max((x + w for x, _, w, _ in regions.values()), default=0) + GAP
    height = max((y + h for _, y, _, h in regions.values()), default=0) + GAP
    sheet = Image.new("RGBA", (width, height))
    for name, (x, y, _, _) in regions.items():
        sheet.paste(frames[name], (x, y))
    return sheet


def property_list(picture: str, regions: dict[str, Region], files: dict[str, str]) -> bytes:
    places = {name: " ".join(map(str, region)) for name, region in regions.items()}
    return plistlib.dumps({"picture": picture, "regions": places, "files": files})
