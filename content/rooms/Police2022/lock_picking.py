"""The lock of the thief's box, which the room's class runs: turn a pick until both its tips lie under pins."""

import kit
from content.roomkit import Room
from content.rooms.Police2022.fittings import METAL, NIGHT, PAPER
from content.shared import draw as d
from content.shared import icons, widgets

_NAME = "s09_p02_3"
_CENTRE = (330, 336)
_BOARD = 600
_KEY = 136
_TIP_RADIUS = 196
_PIN_RADIUS = 234
_PIN_WIDTH = 96
# Each pick's colour, and the directions of its two tips in degrees from the top.
_PICKS = [("#f08a6c", (90, 270)), ("#5fc4b8", (45, 135)), ("#f4cc58", (45, 180))]


def _pick(color, tips):
    arm = d.rect(-13, -_TIP_RADIUS + 20, 26, _TIP_RADIUS - 20, d.rounded(color), 8) + d.triangle(
        0, -_TIP_RADIUS + 12, 30, color
    )
    return d.join((d.group(arm, rotate=angle) for angle in tips), d.circle(0, 0, 74, d.ball(color)))


def _face():
    return d.join(
        d.circle(0, 0, 292, d.ball(d.GOLD, 0.16), stroke="#c98f2c", sw=5),
        d.circle(0, 0, 264, NIGHT),
        d.circle(0, 0, 206, "#46527f"),
        d.around(d.circle(0, -_PIN_RADIUS, 7, "#5a6694"), 24),
        d.around(d.circle(0, -278, 6, "#c98f2c"), 8),
    )


def _pin():
    return d.glow(0, -_PIN_RADIUS, 46, d.WHITE, 0.5) + d.circle(
        0, -_PIN_RADIUS, 23, d.ball(PAPER), stroke=METAL, sw=3
    )


def _key(color, tips, chosen):
    plate = d.rect(
        -62, -62, 124, 124, PAPER if chosen else NIGHT, 28, stroke=color if chosen else "#5a6694", sw=8
    )
    return plate + d.group(_pick(color, tips), scale=0.25)


def build(room: Room):
    game = room.mini_game(f"{_NAME}_game", (660, 840))
    game.draw(d.rect(0, 0, 660, 840, d.shaded("#8f78b8", 0.16)), d.vignette(0, 0, 660, 840))

    def picture(name, side, *shapes):
        return room.bundle.picture(
            f"img/items/{_NAME}_{name}.png", d.svg(side, side, d.put(side / 2, side / 2, shapes))
        )

    centre = game.point(*_CENTRE)
    turning = d.arc(0, 0, 38, 40, 310, d.WHITE, 11) + d.put(
        *d.polar(0, 0, 38, 318), d.triangle(0, 0, 18, d.WHITE), rotate=48
    )
    # A pin turns about the lock's centre, so its picture is a strip across the lock.
    strip = d.svg(_PIN_WIDTH, _BOARD, d.put(_PIN_WIDTH / 2, _BOARD / 2, _pin()))
    room.bundle.picture(f"img/items/{_NAME}_block.png", strip)
    parts = [
        kit.image(f"{_NAME}_gamering", picture("gamering", _BOARD, _face()), position=centre),
        kit.layout(f"{_NAME}_block_panel", position=centre, size=(_BOARD, _BOARD), anchor=(0.5, 0.5)),
    ]
    for index, (color, tips) in enumerate(_PICKS):
        ring = picture(f"ring_{index}", 2 * _TIP_RADIUS + 48, _pick(color, tips), turning)
        parts += [
            kit.image(f"{_NAME}_ring_{index}", ring, position=centre, touch=True, visible=index == 0),
            kit.button(
                f"{_NAME}_select_{index}",
                picture(f"select_{index}", _KEY, _key(color, tips, False)),
                disabled=picture(f"selected_{index}", _KEY, _key(color, tips, True)),
                position=game.point(110 + 146 * index, 740),
            ),
        ]
    parts.append(widgets.button(room.bundle, f"{_NAME}_reset", icons.restart, d.RED, game.point(564, 740)))
    game.add(kit.layout("game_panel", *parts, custom=game.win("cracked", step="29b", sound="unlock.mp3")))
    return game
