#!/usr/bin/python3
"""Makes a room's hint and answer pictures out of screenshots of its walkthrough, so that they can't go stale."""

import argparse
import json
import math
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
# Rings whose middles lie this close mark the same place, as a tile tapped again after it has moved.
SAME_PLACE = 12
# How far a number stands above its ring's top, and how far the badge of an item keeps from what is marked.
NUMBER_REACH = 40
BADGE_CLEARANCE = 8
BADGE_EDGE = 16
LARGEST_SHARE_COVERED = 0.15
# A hint lights where to look, an oval round each named node at least this wide, and dims the rest. The oval
# follows the node's shape, so that a tall door doesn't light the people beside it.
LOOK_RADIUS = 120
LOOK_MARGIN = 30
LOOK_SOFTNESS = 28
DIMMED = (38, 30, 52, 150)
# A hint and an answer are the same picture when less than this share of their pixels tell them apart.
LEAST_DIFFERENCE = 0.005
VISIBLE_CHANGE = 24
# An item's badge is this wide, or smaller where it would cover what a view marks.
BADGE_SIDES = (190, 160, 130)
# A side of a scene's view this wide is a bar when it is darker than half of the view.
BAR_WIDTH = 8
DARK_SIDE = 0.5
# A pixel of a pop-up's content that differs more than this from the content shown alone lets through what
# lies behind it, such as a rounded corner; the view is cut this far at most inside the content to miss it.
SHOW_THROUGH = 12
MOST_INSET = 80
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
    boxes: list[Box],
    beside: list[Box],
    alone: bool,
    rows: tuple[float, float] = (FREE_TOP, FREE_BOTTOM),
    extra: float = 0,
) -> tuple[int, int]:
    """The rows round the marks, and `extra` more, grown so as not to cut through the buttons beside them,
    within those rows."""
    free_top, free_bottom = rows
    if alone:
        return round(free_top), round(free_bottom)
    top = min((y for _, y, _, _ in boxes), default=(free_top + free_bottom) / 2)
    bottom = max((y + height for _, y, _, height in boxes), default=top)
    wanted = (max(bottom - top + 160, SHORTEST_SHARED_VIEW) if boxes else UNMARKED_SHARED_VIEW) + extra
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


def frame_of(shot: dict, screen: Image.Image, where: str) -> Box:
    """Where the view may be cut from, as left, top, right and bottom, within the free rows.

    For a close-up that is what lies inside its frame, its content, cut in from the edges as far as it must be
    so that nothing shows through it. For a scene it is the screen."""
    if not shot.get("content"):
        # A view that marks an item's box in the bag, which lies wholly below the free rows, shows the bag below
        # the scene.
        in_the_bag = any(y >= FREE_BOTTOM for _, y, _, _ in shot["boxes"])
        return (0, FREE_TOP, screen.width, screen.height if in_the_bag else FREE_BOTTOM)
    x, y, width, height = shot["content"]
    left, top = math.ceil(max(x, 0)), math.ceil(max(y, FREE_TOP))
    right, bottom = math.floor(min(x + width, screen.width)), math.floor(min(y + height, FREE_BOTTOM))
    through = shows_through(screen, Image.open(shot["backed"])).crop((left, top, right, bottom))
    painted = ImageChops.invert(through).getbbox()
    if painted:
        right, bottom = left + painted[2], top + painted[3]
        left, top = left + painted[0], top + painted[1]
        through = through.crop(painted)
    for inset in range(MOST_INSET + 1) if painted else ():
        if not through.crop((inset, inset, through.width - inset, through.height - inset)).getbbox():
            return (left + inset, top + inset, right - inset, bottom - inset)
    sys.exit(f"{where}: what lies behind its close-up shows through it")


def shows_through(screen: Image.Image, backed: Image.Image) -> Image.Image:
    """White where the shot differs from the content shown alone on the screen's plain colour."""
    change = ImageChops.difference(screen.convert("RGB"), backed.convert("RGB")).convert("L")
    return change.point(lambda value: value > SHOW_THROUGH and 255)


def is_dark(grey: Image.Image, box: Box) -> bool:
    """Whether that part of the view is much darker than the view as a whole."""
    return ImageStat.Stat(grey.crop(box)).mean[0] < DARK_SIDE * ImageStat.Stat(grey).mean[0]


def has_dark_bar(view: Image.Image) -> bool:
    width, height = view.size
    grey = view.convert("L")
    return any(
        is_dark(grey, side) for side in ((0, 0, BAR_WIDTH, height), (width - BAR_WIDTH, 0, width, height))
    )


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


def ring_round(box: Box, size: tuple[int, int]) -> Box:
    """Left, top, right and bottom, kept inside a view of that size."""
    x, y, width, height = box
    return (
        max(x - RING_MARGIN, 4),
        max(y - RING_MARGIN, 4),
        min(x + width + RING_MARGIN, size[0] - 4),
        min(y + height + RING_MARGIN, size[1] - 4),
    )


def places_of(rings: list[Box]) -> list[tuple[Box, list[int]]]:
    """Each place to tap with the numbers of its taps, in order: a place tapped again keeps its one ring."""
    places: list[tuple[Box, list[int]]] = []
    for turn, ring in enumerate(rings, 1):
        middle = middle_of(ring)
        same = (turns for box, turns in places if math.dist(middle_of(box), middle) <= SAME_PLACE)
        turns = next(same, None)
        if turns is None:
            places.append((ring, [turn]))
        else:
            turns.append(turn)
    return places


def middle_of(ring: Box) -> tuple[float, float]:
    left, top, right, bottom = ring
    return ((left + right) / 2, (top + bottom) / 2)


def label_of(turns: list[int]) -> str:
    """The numbers, with a run of taps in a row as its first and last: "1-6,9"."""
    runs: list[list[int]] = []
    for turn in turns:
        if runs and turn == runs[-1][-1] + 1:
            runs[-1].append(turn)
        else:
            runs.append([turn])
    return ",".join(f"{run[0]}-{run[-1]}" if len(run) > 2 else ",".join(map(str, run)) for run in runs)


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


def draw_rings(view: Image.Image, places: list[tuple[Box, list[int]]], numbered: bool) -> None:
    layer = Image.new("RGBA", (view.width * OVERSIZE, view.height * OVERSIZE))
    pen = ImageDraw.Draw(layer)
    for ring, _ in places:
        left, top, right, bottom = (round(edge * OVERSIZE) for edge in ring)
        radius = min(right - left, bottom - top, 150 * OVERSIZE) // 3
        pen.rounded_rectangle((left - 6, top - 6, right + 6, bottom + 6), radius + 6, outline=WHITE, width=26)
        pen.rounded_rectangle((left, top, right, bottom), radius, outline=CORAL, width=14)
    for (left, top, right, _), turns in places if numbered else ():
        draw_number(pen, (left + right) / 2 * OVERSIZE, (top - 8) * OVERSIZE, label_of(turns))
    view.alpha_composite(layer.resize(view.size, Image.LANCZOS))


def badge_of(item: Image.Image, size: int) -> Image.Image:
    side = size * OVERSIZE
    badge = Image.new("RGBA", (side, side))
    ImageDraw.Draw(badge).rounded_rectangle(
        (0, 0, side - 1, side - 1), side // 4, fill=PAPER, outline=CORAL, width=14
    )
    item = item.crop(item.getbbox())
    scale = side * 0.78 / max(item.size)
    item = item.resize((round(item.width * scale), round(item.height * scale)), Image.LANCZOS)
    badge.alpha_composite(item, ((side - item.width) // 2, (side - item.height) // 2))
    return badge.resize((size, size), Image.LANCZOS)


def overlaps(first: Box, second: Box) -> bool:
    """Whether two boxes, as left, top, right and bottom, share more than an edge."""
    return first[0] < second[2] and second[0] < first[2] and first[1] < second[3] and second[1] < first[3]


def badge_spot(size: tuple[int, int], count: int, marked: list[Box]) -> tuple[int, int, int] | None:
    """Where a row of badges goes, and how large they are: in a corner or else midway along a side, clear of
    all that is marked, and smaller where they must be; in the middle when nothing is marked. None when there
    is no such place."""
    for side in BADGE_SIDES:
        width = count * (side + BADGE_EDGE) - BADGE_EDGE
        if not marked:
            return ((size[0] - width) // 2, (size[1] - side) // 2, side)
        xs = (BADGE_EDGE, size[0] - width - BADGE_EDGE, (size[0] - width) // 2)
        ys = (BADGE_EDGE, size[1] - side - BADGE_EDGE, (size[1] - side) // 2)
        spots = (
            [(x, y) for y in ys[:2] for x in xs[:2]]
            + [(xs[2], y) for y in ys[:2]]
            + [(x, ys[2]) for x in xs[:2]]
        )
        reach = BADGE_CLEARANCE
        # Or in a corner inside a large ring.
        inset = RING_MARGIN + 2 * BADGE_CLEARANCE
        for left, top, right, bottom in marked:
            spots += [
                (x, y)
                for y in (top + inset, bottom - inset - side)
                for x in (left + inset, right - inset - width)
            ]
        spots = [(round(x), round(y)) for x, y in spots if x + width <= size[0] and y + side <= size[1]]
        for x, y in spots:
            badge = (x - reach, y - reach, x + width + reach, y + side + reach)
            if x >= 0 and y >= 0 and all(leaves_clear(badge, box) for box in marked):
                return (x, y, side)
    return None


def leaves_clear(badge: Box, marked: Box) -> bool:
    """Whether a badge leaves what is marked to be seen: it lies outside, or within a mark so large that the
    badge covers only a small share of it, clear of its ring."""
    if not overlaps(badge, marked):
        return True
    left, top, right, bottom = marked
    band = RING_MARGIN + BADGE_CLEARANCE
    inside = (
        left + band <= badge[0]
        and badge[2] <= right - band
        and top + band <= badge[1]
        and badge[3] <= bottom - band
    )
    area = (badge[2] - badge[0]) * (badge[3] - badge[1])
    return inside and area <= LARGEST_SHARE_COVERED * (right - left) * (bottom - top)


def draw_items(view: Image.Image, items: list[Image.Image], spot: tuple[int, int, int]) -> None:
    x, y, side = spot
    for index, item in enumerate(items):
        view.alpha_composite(badge_of(item, side), (x + index * (side + BADGE_EDGE), y))


def lies_inside(box: Box, view: Box) -> bool:
    """Whether a box, as left, top, width and height, lies whole in the view, as left, top, right and bottom."""
    x, y, width, height = box
    return (
        view[0] <= x + 0.5
        and x + width <= view[2] + 0.5
        and view[1] <= y + 0.5
        and y + height <= view[3] + 0.5
    )


def seen_of(box: Box, shot: dict, screen: Image.Image) -> Box:
    """The part of a node's box that can be seen: within the screen, and within a close-up's content."""
    x, y, width, height = box
    left, top, right, bottom = (0, 0, screen.width, screen.height)
    if shot.get("content"):
        left, top, right, bottom = (
            shot["content"][0],
            shot["content"][1],
            shot["content"][0] + shot["content"][2],
            shot["content"][1] + shot["content"][3],
        )
    first_x, first_y = max(x, left), max(y, top)
    return (
        first_x,
        first_y,
        max(min(x + width, right) - first_x, 0),
        max(min(y + height, bottom) - first_y, 0),
    )


class View:
    """A view of a shot, and where the numbered answer's taps lie in it."""

    def __init__(self, shot: dict, room: Path, alone: bool) -> None:
        self.shot = shot
        self.shows = (0, 0)
        self.places: list[tuple[Box, list[int]]] = []
        self.picture = self._draw(room, alone)

    def _draw(self, room: Path, alone: bool) -> Image.Image:
        """An answer rings what to tap, in order when numbered; a hint only lights the places to look at.

        A close-up shows what lies inside its frame."""
        shot = self.shot
        screen = Image.open(shot["shot"]).convert("RGBA")
        is_hint = shot["kind"] == "hint"
        where = f"{room.name}: step {shot['step']}: the {shot['kind']} at {shot['place']}"
        if is_hint and shot["numbered"]:
            sys.exit(f"{where}: a hint can't give the order, which is the answer")
        if shot.get("tips"):
            sys.exit(f"{where} is taken with a remark of the tips line on the screen")
        nodes = [seen_of(box, shot, screen) for box in shot["boxes"]]
        above = NUMBER_REACH if shot["numbered"] else RING_MARGIN
        marks = (
            [spot_round(box) for box in nodes]
            if is_hint
            else [
                (x - RING_MARGIN, y - above, width + 2 * RING_MARGIN, height + RING_MARGIN + above)
                for x, y, width, height in nodes
            ]
        )
        left, free_top, right, free_bottom = frame_of(shot, screen, where)
        items = [item_picture(room, item) for item in shot["items"]]
        # A view shared with others grows until its items' badges find a place that covers nothing it marks.
        for extra in (0, BADGE_SIDES[0] + 2 * BADGE_EDGE, 2 * (BADGE_SIDES[0] + 2 * BADGE_EDGE)):
            rows = rows_to_show(marks, shot["beside"], alone, (free_top, free_bottom), extra)
            top, bottom = clear_of_remarks(rows, marks if is_hint else nodes, shot.get("remarks", []), where)
            if not all(lies_inside(box, (left, top, right, bottom)) for box in nodes):
                sys.exit(f"{where} can't show whole what it marks")
            size = (right - left, bottom - top)
            moved = [(x - left, y - top, width, height) for x, y, width, height in nodes]
            rings = [ring_round(box, size) for box in moved]
            marked = (
                list(rings)
                if not is_hint
                else [(x, y, x + width, y + height) for x, y, width, height in moved]
            )
            if shot["numbered"]:
                marked += [(l, t - NUMBER_REACH, r, t) for l, t, r, _ in rings]
            # Clear of the buttons beside what is marked too, where there is room for that.
            beside = [
                (x - left, y - top, x - left + width, y - top + height)
                for x, y, width, height in shot["beside"]
            ]
            spot = (
                (badge_spot(size, len(items), marked + beside) or badge_spot(size, len(items), marked))
                if items
                else (0, 0, 0)
            )
            if spot:
                break
        view = screen.crop((left, top, right, bottom))
        if not shot.get("content") and has_dark_bar(view):
            sys.exit(f"{where} has a dark bar at its side")
        self.shows = (left, top)
        if items and not moved:
            view = Image.blend(view, Image.new("RGBA", view.size, PAPER), 0.75)
        if is_hint:
            spots = [kept_inside(spot_round(box), view.size) for box in moved]
            for light, (x, y, width, height) in zip(spots, moved):
                middle = (x + width / 2, y + height / 2)
                if not covers(light, middle + middle):
                    sys.exit(f"{where} lights a place that its picture can't hold")
            # A view with no marks is the same for a hint as for an answer, which the build can then tell.
            draw_spots(view, spots)
        else:
            self.places = places_of(rings)
            draw_rings(view, self.places, shot["numbered"])
        if not spot:
            # Below the view, on paper of its own.
            side = BADGE_SIDES[0]
            spot = (BADGE_EDGE, view.height + BADGE_EDGE, side)
            below = Image.new("RGBA", (view.width, view.height + side + 2 * BADGE_EDGE), PAPER)
            below.paste(view, (0, 0))
            view = below
        draw_items(view, items, spot)
        # Every view keeps the scale of the screen, so that a narrow pop-up isn't blown up to the picture's width.
        self.scale = WIDTH / screen.width
        return view.resize((round(view.width * self.scale), round(view.height * self.scale)), Image.LANCZOS)

    def taps(self, at: tuple[int, int], scale: float) -> dict:
        """Where the view lies in a picture, so many of the picture's pixels to one of the screen, and where
        its numbered taps lie in the picture."""
        total = self.scale * scale
        rings = [
            [turns, [at[0] + x * total, at[1] + y * total]]
            for (x, y), turns in ((middle_of(ring), turns) for ring, turns in self.places)
        ]
        return {
            "place": self.shot["place"],
            "shows": list(self.shows),
            "at": list(at),
            "scale": total,
            "rings": rings,
        }


def stack(
    views: list[Image.Image], room_for_picture: float = float("inf")
) -> tuple[Image.Image, list, float]:
    """The views one below the other, made smaller where they would stand taller than the page has room for,
    with where each lies and how much smaller they are made."""
    height = sum(view.height + GAP for view in views) - GAP
    scale = min(1, room_for_picture / height)
    picture = Image.new("RGB", (WIDTH, round(height * scale)), PAPER)
    y = 0
    corners = []
    for view in views:
        view = view.resize((round(view.width * scale), round(view.height * scale)), Image.LANCZOS)
        corners.append(((WIDTH - view.width) // 2, y))
        picture.paste(view, corners[-1])
        y += view.height + round(GAP * scale)
    return picture, corners, scale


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
    (options.shots / "shots.jsonl").write_text(played.stdout)

    pictures = defaultdict(list)
    for shot in map(json.loads, played.stdout.splitlines()):
        pictures[options.room / shot["picture"]].append(shot)
    shutil.rmtree(options.room / "img/hint_images", ignore_errors=True)
    composed = defaultdict(dict)
    # Where the taps of each numbered answer lie in its picture, for the test that plays them.
    taps = []
    for path, shots in pictures.items():
        room_for_picture = min(shot["room"][1] * WIDTH / shot["room"][0] for shot in shots)
        views = [View(shot, options.room, len(shots) == 1) for shot in shots]
        picture, corners, scale = stack([view.picture for view in views], room_for_picture)
        taps += [
            {"step": view.shot["step"], **view.taps(corner, scale)}
            for view, corner in zip(views, corners)
            if view.shot["numbered"]
        ]
        composed[shots[0]["step"]][shots[0]["kind"]] = picture
        path.parent.mkdir(parents=True, exist_ok=True)
        picture.save(path, quality=85)
    for step, both in composed.items():
        if len(both) == 2 and look_alike(both["hint"], both["answer"]):
            sys.exit(f"{options.room.name}: step {step} has the same picture for its hint and its answer")
    (options.shots / "numbered.json").write_text(json.dumps(taps, indent=1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
