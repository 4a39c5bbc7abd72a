#!/usr/bin/python3
"""Draws the game's icon for the desktop's menus, from the same picture as the window's icon.

OUT gets the layout of an icon theme: hicolor/scalable/apps/NAME.svg and hicolor/<N>x<N>/apps/NAME.png.
"""

import argparse
import sys
from pathlib import Path

from kit import raster

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY))

from content.lobby import emblem  # noqa: E402 - found through the repository's folder

# The sizes that menus, docks and software centres ask a theme for.
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
# Up to this side the icon is drawn in fewer, larger shapes, which stay apart at a few pixels.
LARGEST_SMALL_SIZE = 48


def documents(name: str) -> dict[str, str]:
    """Each file of the theme, by its path, as SVG."""
    side = emblem.ICON_SIDE
    picture = emblem.app_icon()
    small = emblem.small_app_icon()
    files = {f"hicolor/scalable/apps/{name}.svg": raster.svg(side, side, picture)}
    for size in SIZES:
        drawing = small if size <= LARGEST_SMALL_SIZE else picture
        files[f"hicolor/{size}x{size}/apps/{name}.png"] = raster.svg(
            size, size, drawing, view=(0, 0, side, side)
        )
    return files


def write_if_changed(path: Path, data: bytes) -> None:
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder that gets hicolor/")
    parser.add_argument("--name", required=True, help="the icon's name, which the desktop entry gives")
    options = parser.parse_args()
    for path, document in documents(options.name).items():
        data = document.encode() if path.endswith(".svg") else raster.encode(raster.render(document), ".png")
        write_if_changed(options.out / path, data)
    print(f"{len(SIZES) + 1} icons drawn in {options.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
