#!/usr/bin/python3
"""Draws built scene files side by side into one PNG, without the game.

A VIEW is a scene file's name, or several joined by "/" and drawn over each other, then any number of ",+NODE"
to show and ",-NODE" to hide (wildcards allowed): s01/s01_p02,+s01_p02_open,-s01_p02_lid
With "@STEP" after the names, a room is shown just before that hint step is spent: s01/s01_p02@7, or s01@end
Without a VIEW, every scene file of the folder is drawn.
"""

import argparse
import fnmatch
import json
import sys
from pathlib import Path

import cairo
from PIL import Image, ImageDraw

from kit import DESIGN_SIZE, ContentError
from kit.built import BuiltContent, walk
from kit.bundle import CACHE
from kit.painter import Painter

DIMMER_OPACITY = 178
CAPTION_HEIGHT = 16
COVERED_TOP, COVERED_BOTTOM = 230, 120


def visibility_at(step: str, options: argparse.Namespace) -> dict[str, bool]:
    moments = json.loads((options.out / CACHE / f"{options.name}.moments").read_text())
    if step not in moments:
        raise ContentError(f'{options.name} has no step "{step}"')
    return moments[step]


def draw_view(content: BuiltContent, view: str, options: argparse.Namespace) -> Image.Image:
    files, *switches = view.split(",")
    files, _, step = files.partition("@")
    visibility = visibility_at(step, options) if step else {}
    size = tuple(round(length * options.scale) for length in options.size)
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, *size)
    context = cairo.Context(surface)
    context.set_source_rgb(0.3, 0.3, 0.3)
    context.paint()
    context.transform(cairo.Matrix(options.scale, 0, 0, -options.scale, 0, size[1]))
    for name in files.split("/"):
        root = content.scene(name)["root"]
        for node in walk(root):
            if node.get("name") == "black_bg":
                node["opacity"] = DIMMER_OPACITY
            node["visible"] = visibility.get(node.get("name"), node.get("visible", True))
            for switch in switches:
                if fnmatch.fnmatchcase(node.get("name", ""), switch[1:]):
                    node["visible"] = switch[0] == "+"
        Painter(content, context, options.taps).paint_root(root, options.size)
    if options.zones:
        context.set_source_rgba(1, 0, 0, 0.25)
        context.rectangle(0, 0, options.size[0], COVERED_BOTTOM)
        context.rectangle(0, options.size[1] - COVERED_TOP, options.size[0], COVERED_TOP)
        context.fill()
    surface.flush()
    return Image.frombytes("RGB", size, bytes(surface.get_data()), "raw", "BGRX", surface.get_stride())


def contact_sheet(pictures: list[tuple[str, Image.Image]], columns: int) -> Image.Image:
    width, height = pictures[0][1].width + 4, pictures[0][1].height + CAPTION_HEIGHT
    columns = min(columns, len(pictures))
    sheet = Image.new("RGB", (width * columns, height * -(-len(pictures) // columns)), "white")
    for index, (caption, picture) in enumerate(pictures):
        x, y = index % columns * width, index // columns * height
        sheet.paste("white", (x, y, x + width, y + CAPTION_HEIGHT))
        ImageDraw.Draw(sheet).text((x + 2, y + 2), caption, "black")
        sheet.paste(picture, (x, y + CAPTION_HEIGHT))
    return sheet


def parse_options() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--out", type=Path, required=True, help="the folder that holds lobby/ and res/")
    parser.add_argument("--png", type=Path, required=True, help="the picture to write")
    parser.add_argument("--scale", type=float, default=0.6, help="pixels to a design unit (0.6)")
    parser.add_argument("--columns", type=int, default=4, help="views in a row (4)")
    parser.add_argument("--size", type=lambda text: tuple(map(int, text.split("x"))), default=DESIGN_SIZE,
                        metavar="WxH", help="the screen in design units (750x1334)")  # fmt: skip
    parser.add_argument("--taps", action="store_true", help="outline the tap targets")
    parser.add_argument("--zones", action="store_true", help="mark what the room interface covers")
    parser.add_argument("name", metavar="NAME", help='"lobby" or a room')
    parser.add_argument("views", nargs="*", metavar="VIEW")
    return parser.parse_intermixed_args()


def main() -> None:
    options = parse_options()
    lobby = options.out / "lobby"
    folder = lobby if options.name == "lobby" else options.out / "res" / options.name
    content = BuiltContent(lobby, folder)
    views = options.views or sorted(path.stem for path in folder.glob("*.csb"))
    if not views:
        sys.exit(f"error: no scene files have been built in {folder}")
    try:
        pictures = [(view, draw_view(content, view, options)) for view in views]
    except ContentError as error:
        sys.exit(f"error: {error}")
    contact_sheet(pictures, options.columns).save(options.png)


if __name__ == "__main__":
    main()
