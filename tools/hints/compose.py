#!/usr/bin/python3
"""Makes a room's hint and answer pictures out of screenshots of its walkthrough, so that they can't go stale."""

import argparse
import json
import plistlib
import shutil
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageStat

WIDTH = 600
GAP = 10
# The rows of a screenshot that the room's interface leaves free.
FREE_TOP, FREE_BOTTOM = 232, 1212
# The least of the surroundings that a view shows when it shares the picture with others.
SHORTEST_SHARED_VIEW = 470
UNMARKED_SHARED_VIEW = 760
RING_MARGIN = 12
# A hint lights where to look, an oval round each named node at least this wide, and dims the rest. The oval
# follows the node's shape, so that a tall door doesn't light the people beside it.
LOOK_RADIUS = 120
LOOK_MARGIN = 30
LOOK_SOFTNESS = 28
DIMMED = (38, 30, 52, 150)
# A hint and an answer are the same picture when less than this share of their pixels tell them apart.
LEAST_DIFFERENCE = 0.005
VISIBLE_CHANGE = 24
BADGE = 190
# A side of a view this wide is a bar when most of it is the backdrop that dims the scene behind a pop-up, or,
# on a scene, when it is darker than half of the view.
BAR_WIDTH = 8
BAR_SHARE = 0.5
DARK_SIDE = 0.5
# A pixel that differs this little from the shot without the pop-up's parts is the backdrop.
BACKDROP_CHANGE = 12
# A remark's box reaches this far beyond its text.
REMARK_MARGIN = 20
# Marks are drawn this many times too large, to come out smooth.
OVERSIZE = 2
CORAL, PAPER, WHITE = "#f0506e", "#fff9f3", "#ffffff"

Box = tuple[float, float, float, float]


def item_picture(room: Path, item: str) -> Image.Image:
    frame = "img/items/" + item.replace("_i.png", "_p.png")
    for path in room.glob("*.plist"):
        sheet = plistlib.loads(path.read_bytes())
        if frame in sheet["files"]:
            return Image.open(room / sheet["files"][frame]).convert("RGBA")
        if frame in sheet["regions"]:
            x, y, width, height = map(int, sheet["regions"][frame].split())
            return Image.open(room / sheet["picture"]).convert("RGBA").crop((x, y, x + width, y + height))
    sys.exit(f"{room.name}: there is no item {item}")


def rows_to_show(
    boxes: list[Box], beside: list[Box], alone: bool, rows: tuple[float, float] = (FREE_TOP, FREE_BOTTOM)
) -> tuple[int, int]:
    """The rows round the marks, grown so as not to cut through the buttons beside them, within those rows."""
    free_top, free_bottom = rows
    if alone:
        return round(free_top), round(free_bottom)
    top = min((y for _, y, _, _ in boxes), default=(FREE_TOP + FREE_BOTTOM) / 2)
    bottom = max((y + height for _, y, _, height in boxes), default=top)
    wanted = max(bottom - top + 160, SHORTEST_SHARED_VIEW) if boxes else UNMARKED_SHARED_VIEW
    height = min(wanted, free_bottom - free_top)
    first = min(max((top + bottom - height) / 2, free_top), free_bottom - height)
    last = first + height
    for _, y, _, box_height in sorted(beside, key=lambda box: abs(box[1] + box[3] / 2 - (top + bottom) / 2)):
        if first < y + box_height and y < last:
            first, last = max(min(first, y - RING_MARGIN), free_top), min(
                max(last, y + box_height + RING_MARGIN), free_bottom
            )
    return round(first), round(last)


def spot_round(box: Box) -> Box:
    """The box of the oval that a hint lights round a node, as left, top, width and height."""
    x, y, width, height = box
    across, down = (max(LOOK_RADIUS, side / 2 * 2**0.5 + LOOK_MARGIN) for side in (width, height))
    return (x + width / 2 - across, y + height / 2 - down, 2 * across, 2 * down)


def kept_inside(spot: Box, size: tuple[int, int]) -> Box:
    """The light moved in from the edges of the view, and made smaller where it is larger than the view."""
    x, y, width, height = spot
    width, height = min(width, size[0]), min(height, size[1])
    centre_x, centre_y = x + spot[2] / 2, y + spot[3] / 2
    x = min(max(centre_x - width / 2, 0), size[0] - width)
    y = min(max(centre_y - height / 2, 0), size[1] - height)
    return (x, y, width, height)


def covers(spot: Box, ring: Box) -> bool:
    """Whether all four corners of the ring, as left, top, right and bottom, lie in the oval."""
    x, y, width, height = spot
    centre_x, centre_y = x + width / 2, y + height / 2
    return all(
        ((corner_x - centre_x) / (width / 2)) ** 2 + ((corner_y - centre_y) / (height / 2)) ** 2 <= 1
        for corner_x in (ring[0], ring[2])
        for corner_y in (ring[1], ring[3])
    )


def frame_of(shot: dict, screen: Image.Image) -> Box:
    """The columns and rows that show the pop-up on top, as left, top, right and bottom, within the free rows.

    That is where the shot differs from the one without the pop-up's parts, which leaves out the margin of
    darkened scene that a card's picture may have. Without a pop-up it is the screen."""
    left, top, right, bottom = 0, FREE_TOP, screen.width, FREE_BOTTOM
    if shot.get("behind"):
        left, top, right, bottom = backdrop_mask(screen, Image.open(shot["behind"])).getbbox() or (
            left,
            top,
            right,
            bottom,
        )
    return (left, max(top, FREE_TOP), right, min(bottom, FREE_BOTTOM))


def backdrop_mask(screen: Image.Image, behind: Image.Image) -> Image.Image:
    """White where the screen shows something other than the backdrop."""
    change = ImageChops.difference(screen.convert("RGB"), behind.convert("RGB")).convert("L")
    return change.point(lambda value: value > BACKDROP_CHANGE and 255)


def is_dark(grey: Image.Image, box: Box) -> bool:
    """Whether that part of the view is much darker than the view as a whole."""
    return ImageStat.Stat(grey.crop(box)).mean[0] < DARK_SIDE * ImageStat.Stat(grey).mean[0]


def has_dark_bar(view: Image.Image, shown: Image.Image | None = None) -> bool:
    """Whether a side of the view is the backdrop, where the mask of what is shown is known, or else dark."""
    width, height = view.size
    sides = ((0, 0, BAR_WIDTH, height), (width - BAR_WIDTH, 0, width, height))
    if shown is not None:
        return any(ImageStat.Stat(shown.crop(side)).mean[0] < (1 - BAR_SHARE) * 255 for side in sides)
    grey = view.convert("L")
    return any(is_dark(grey, side) for side in sides)


def clear_of_remarks(
    rows: tuple[int, int], marks: list[Box], remarks: list[Box], where: str
) -> tuple[int, int]:
    """The rows cut short of each remark that they would show, on the side of the remark."""
    first, last = rows
    marked_top = min((y for _, y, _, _ in marks), default=(first + last) / 2)
    marked_bottom = max((y + height for _, y, _, height in marks), default=marked_top)
    for _, y, _, height in remarks:
        top, bottom = y - REMARK_MARGIN, y + height + REMARK_MARGIN
        if bottom <= first or last <= top:
            continue
        if bottom <= marked_top:
            first = round(bottom)
        elif top >= marked_bottom:
            last = round(top)
        else:
            sys.exit(f"{where} has a remark over what it marks")
    return first, last


def draw_spots(view: Image.Image, spots: list[Box]) -> None:
    """Dims all but soft discs round the places to look at, each with a white rim; nothing without places."""
    if not spots:
        return
    lit = Image.new("L", view.size, 0)
    rims = Image.new("RGBA", (view.width * OVERSIZE, view.height * OVERSIZE))
    for x, y, width, height in spots:
        ImageDraw.Draw(lit).ellipse((x, y, x + width, y + height), fill=255)
        ImageDraw.Draw(rims).ellipse(
            tuple(edge * OVERSIZE for edge in (x, y, x + width, y + height)),
            outline=WHITE,
            width=5 * OVERSIZE,
        )
    lit = lit.filter(ImageFilter.GaussianBlur(LOOK_SOFTNESS))
    view.alpha_composite(
        Image.composite(Image.new("RGBA", view.size), Image.new("RGBA", view.size, DIMMED), lit)
    )
    view.alpha_composite(rims.resize(view.size, Image.LANCZOS))


def ring_round(box: Box, view: Image.Image) -> Box:
    """Left, top, right and bottom, kept inside the view."""
    x, y, width, height = box
    return (
        max(x - RING_MARGIN, 4),
        max(y - RING_MARGIN, 4),
        min(x + width + RING_MARGIN, view.width - 4),
        min(y + height + RING_MARGIN, view.height - 4),
    )


def draw_number(pen: ImageDraw.ImageDraw, x: float, y: float, label: str) -> None:
    font = ImageFont.truetype("Quicksand-Bold.ttf", 38 * OVERSIZE)
    half_height = 27 * OVERSIZE
    half_width = max(font.getlength(label) / 2 + 12 * OVERSIZE, half_height)
    y = max(y, half_height)
    pen.rounded_rectangle(
        (x - half_width, y - half_height, x + half_width, y + half_height),
        half_height - 1,
        fill=CORAL,
        outline=WHITE,
        width=3 * OVERSIZE,
    )
    pen.text((x, y), label, fill=WHITE, font=font, anchor="mm")


def draw_rings(view: Image.Image, rings: list[Box], numbered: bool) -> None:
    """A node that is named several times gets one ring, with all its numbers."""
    layer = Image.new("RGBA", (view.width * OVERSIZE, view.height * OVERSIZE))
    pen = ImageDraw.Draw(layer)
    turns = defaultdict(list)
    for turn, ring in enumerate(rings, 1):
        turns[tuple(round(edge * OVERSIZE) for edge in ring)].append(str(turn))
    for left, top, right, bottom in turns:
        radius = min(right - left, bottom - top, 150 * OVERSIZE) // 3
        pen.rounded_rectangle((left - 6, top - 6, right + 6, bottom + 6), radius + 6, outline=WHITE, width=26)
        pen.rounded_rectangle((left, top, right, bottom), radius, outline=CORAL, width=14)
    for (left, top, right, _), labels in turns.items() if numbered else ():
        draw_number(pen, (left + right) / 2, top - 8 * OVERSIZE, ",".join(labels))
    view.alpha_composite(layer.resize(view.size, Image.LANCZOS))


def badge_of(item: Image.Image) -> Image.Image:
    side = BADGE * OVERSIZE
    badge = Image.new("RGBA", (side, side))
    ImageDraw.Draw(badge).rounded_rectangle(
        (0, 0, side - 1, side - 1), side // 4, fill=PAPER, outline=CORAL, width=14
    )
    item = item.crop(item.getbbox())
    scale = side * 0.78 / max(item.size)
    item = item.resize((round(item.width * scale), round(item.height * scale)), Image.LANCZOS)
    badge.alpha_composite(item, ((side - item.width) // 2, (side - item.height) // 2))
    return badge.resize((BADGE, BADGE), Image.LANCZOS)


def draw_items(view: Image.Image, items: list[Image.Image], rings: list[Box]) -> None:
    """In a row: in the corner that covers least of the rings, or in the middle when there are none."""
    edge = 16
    width = len(items) * (BADGE + edge) - edge

    def covered(corner: tuple[int, int]) -> float:
        x, y = corner
        return sum(
            max(0, min(x + width, right) - max(x, left)) * max(0, min(y + BADGE, bottom) - max(y, top))
            for left, top, right, bottom in rings
        )

    corners = [(x, y) for y in (edge, view.height - BADGE - edge) for x in (edge, view.width - width - edge)]
    x, y = min(corners, key=covered) if rings else ((view.width - width) // 2, (view.height - BADGE) // 2)
    for index, item in enumerate(items):
        view.alpha_composite(badge_of(item), (x + index * (BADGE + edge), y))


def draw_view(shot: dict, room: Path, alone: bool) -> Image.Image:
    """An answer rings what to tap, in order when numbered; a hint only lights the places to look at.

    A close-up shows its pop-up only, without the darkened scene at its sides."""
    screen = Image.open(shot["shot"]).convert("RGBA")
    is_hint = shot["kind"] == "hint"
    where = f"{room.name}: step {shot['step']}: the {shot['kind']}"
    if is_hint and shot["numbered"]:
        sys.exit(f"{room.name}: step {shot['step']}: a hint can't give the order, which is the answer")
    if shot.get("tips"):
        sys.exit(f"{where} is taken with a remark of the tips line on the screen")
    marks = [spot_round(box) for box in shot["boxes"]] if is_hint else shot["boxes"]
    left, free_top, right, free_bottom = frame_of(shot, screen)
    rows = rows_to_show(marks, shot["beside"], alone, (free_top, free_bottom))
    top, bottom = clear_of_remarks(rows, marks, shot.get("remarks", []), where)
    view = screen.crop((left, top, right, bottom))
    shown = backdrop_mask(screen, Image.open(shot["behind"])) if shot.get("behind") else None
    if has_dark_bar(view, shown and shown.crop((left, top, right, bottom))):
        sys.exit(f"{where} has a dark bar at its side")
    marks = [(x - left, y - top, width, height) for x, y, width, height in marks]
    rings = [ring_round(box, view) for box in marks]
    if shot["items"] and not rings:
        view = Image.blend(view, Image.new("RGBA", view.size, PAPER), 0.75)
    if is_hint:
        spots = [kept_inside(spot, view.size) for spot in marks]
        for spot, (x, y, width, height) in zip(spots, shot["boxes"]):
            middle = (x - left + width / 2, y - top + height / 2)
            if not covers(spot, middle + middle):
                sys.exit(f"{where} lights a place that its picture can't hold")
        # A view with no marks is the same for a hint as for an answer, which the build can then tell.
        draw_spots(view, spots)
    else:
        draw_rings(view, rings, shot["numbered"])
    draw_items(view, [item_picture(room, item) for item in shot["items"]], rings)
    # Every view keeps the scale of the screen, so that a narrow pop-up isn't blown up to the picture's width.
    scale = WIDTH / screen.width
    return view.resize((round(view.width * scale), round(view.height * scale)), Image.LANCZOS)


def stack(views: list[Image.Image], room_for_picture: float = float("inf")) -> Image.Image:
    """The views one below the other, made smaller where they would stand taller than the page has room for."""
    height = sum(view.height + GAP for view in views) - GAP
    scale = min(1, room_for_picture / height)
    picture = Image.new("RGB", (WIDTH, round(height * scale)), PAPER)
    y = 0
    for view in views:
        view = view.resize((round(view.width * scale), round(view.height * scale)), Image.LANCZOS)
        picture.paste(view, ((WIDTH - view.width) // 2, y))
        y += view.height + round(GAP * scale)
    return picture


def look_alike(first: Image.Image, second: Image.Image) -> bool:
    if first.size != second.size:
        return False
    changed = (
        ImageChops.difference(first, second).convert("L").point(lambda value: value > VISIBLE_CHANGE and 255)
    )
    return changed.histogram()[255] < LEAST_DIFFERENCE * first.width * first.height


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("rehearse", help="the program that plays the walkthrough")
    parser.add_argument("room", type=Path, help="the room's built folder")
    parser.add_argument("shots", type=Path, help="a folder for the screenshots")
    options = parser.parse_args()

    shutil.rmtree(options.shots, ignore_errors=True)
    options.shots.mkdir(parents=True)
    played = subprocess.run(
        [options.rehearse, options.room.name, options.shots], stdout=subprocess.PIPE, text=True
    )
    if played.returncode != 0:
        return 1

    pictures = defaultdict(list)
    for shot in map(json.loads, played.stdout.splitlines()):
        pictures[options.room / shot["picture"]].append(shot)
    shutil.rmtree(options.room / "img/hint_images", ignore_errors=True)
    composed = defaultdict(dict)
    for path, shots in pictures.items():
        room_for_picture = min(shot["room"][1] * WIDTH / shot["room"][0] for shot in shots)
        picture = stack([draw_view(shot, options.room, len(shots) == 1) for shot in shots], room_for_picture)
        composed[shots[0]["step"]][shots[0]["kind"]] = picture
        path.parent.mkdir(parents=True, exist_ok=True)
        picture.save(path, quality=85)
    for step, both in composed.items():
        if len(both) == 2 and look_alike(both["hint"], both["answer"]):
            sys.exit(f"{options.room.name}: step {step} has the same picture for its hint and its answer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
