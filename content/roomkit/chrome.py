"""The parts that look alike in every room: arrows, pop-up frames and the confirm button."""

from content.roomkit.geometry import PLAYABLE, Box, Point
from content.shared import draw as d
from content.shared import icons, widgets

FRAME_MARGIN = 40
CONFIRM_SIZE = (150, 84)

_ARROW_SIZE = 84
_ARROW_ROW = PLAYABLE.bottom - 66
_ARROWS = {
    "left": ((PLAYABLE.x + 62, _ARROW_ROW), -90),
    "right": ((PLAYABLE.right - 62, _ARROW_ROW), 90),
    "back": ((PLAYABLE.centre[0], _ARROW_ROW), 180),
    "up": ((PLAYABLE.centre[0], PLAYABLE.y + 60), 0),
}


def arrow(direction: str, color: str, at: Point | None) -> tuple[str, Box]:
    """An arrow button's drawing and its tap area."""
    usual_place, angle = _ARROWS[direction]
    x, y = at or usual_place
    glyph = d.group(d.curve("M-15 6L0-9L15 6", d.WHITE, 9), rotate=angle)
    return d.put(x, y, widgets.candy(_ARROW_SIZE, _ARROW_SIZE, color, glyph)), Box.around(x, y, 116)


def frame(width: float, height: float, color: str) -> str:
    """The border round a pop-up's window, whose corners it rounds off."""
    return d.join(
        d.rect(-3, -3, width + 6, height + 6, None, 34, stroke=d.SHADOW, sw=26, opacity=0.14),
        d.rect(-7, -7, width + 14, height + 14, None, 36, stroke=widgets.PAPER, sw=24),
        d.rect(-7, -7, width + 14, height + 14, None, 36, stroke=color, sw=3, dash=(10, 10), opacity=0.7),
    )


def confirm_button(pressed: bool = False) -> str:
    return widgets.candy(
        *CONFIRM_SIZE, widgets.MINT, d.group(icons.check(d.WHITE), scale=0.9), pressed=pressed
    )
