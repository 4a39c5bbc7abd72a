"""The look of the interface: buttons, cards and dialog boxes, each added to a bundle and returned as a node.

Positions here are those of scene files, with y pointing up.
"""

import kit

from content.shared import draw as d
from content.shared import icons

WIDTH, HEIGHT = kit.DESIGN_SIZE
MIDDLE = WIDTH / 2

# How much of the screen's top and bottom the room interface may cover.
COVERED_TOP = 230
COVERED_BOTTOM = 120

# A background of this size covers every shape of screen.
BACKDROP_SIZE = (1000, 1625)

PAPER = "#fff9f3"
SAND = "#f3e2cc"
TEXT = "#7a5148"
CORAL = "#f0857a"
HONEY = "#f5b53f"
MINT = "#62bd9c"
SKY = "#6aaede"
TAUPE = "#b89f92"
DUSK = "#3f2f47"
DIMMER = "#2c1e30b0"

_LIP = 6
_RIM = 5
_SHADOW_MARGIN = 8
_CARD_MARGIN = 24
_BOX_SIZE = (690, 250)


def add_picture(bundle, name, width, height, *shapes):
    """Adds "img/ui/NAME.png" and returns its path."""
    return bundle.picture(f"img/ui/{name}.png", d.svg(width, height, shapes))


def candy(width, height, color, *glyph, pressed=False):
    """A plump button face within a white rim, centred on the origin."""
    x, y, inner = -width / 2 + _RIM, -height / 2 + _RIM, (width - 2 * _RIM, height - 2 * _RIM - _LIP)
    sink = _LIP - 1 if pressed else 0
    return d.join(
        d.drop_shadow(d.rect(-width / 2, -height / 2, width, height, PAPER, height), dy=3, blur=2.5),
        d.rect(x, y, inner[0], inner[1] + _LIP, d.darker(color, 0.22), height),
        d.put(
            0,
            sink,
            d.rect(x, y, *inner, d.shaded(d.darker(color, 0.08) if pressed else color, 0.16), height),
            d.put(0, -_LIP / 2, glyph),
        ),
    )


def button_picture(bundle, name, icon, color, size, pressed=False, extra=""):
    width, height = size
    glyph = d.put(0, 2, icon(d.darker(color, 0.25))) + icon(d.WHITE) + extra
    face = candy(width, height, color, d.group(glyph, scale=height / 92), pressed=pressed)
    full_width, full_height = width + 2 * _SHADOW_MARGIN, height + 2 * _SHADOW_MARGIN
    return add_picture(bundle, name, full_width, full_height, d.put(full_width / 2, full_height / 2, face))


def _picture_name(icon, color, size):
    return f"{icon.__name__}_{color[1:]}_{size[0]}x{size[1]}"


def button(bundle, name, icon, color, position, size=92, **keys):
    """A round button, or a pill when `size` is (width, height)."""
    size = size if isinstance(size, tuple) else (size, size)
    file = _picture_name(icon, color, size)
    return kit.button(
        name,
        button_picture(bundle, file, icon, color, size),
        position=position,
        pressed=button_picture(bundle, f"{file}_down", icon, color, size, True),
        **keys,
    )


def choice(bundle, name, icon, color, position, size, **keys):
    """One of a set of tabs or tools. The game disables the chosen one, so that look is the bright one."""
    chosen = button_picture(bundle, _picture_name(icon, color, size), icon, color, size)
    return button(bundle, name, icon, d.mix(TAUPE, SAND), position, size, disabled=chosen, **keys)


def switches(bundle, y):
    """The on and off buttons of sound effects and music, side by side."""
    size = (140, 140)
    slash = d.line(-24, -24, 24, 24, TAUPE, 13) + d.line(-24, -24, 24, 24, d.WHITE, 5)
    nodes = []
    for name, icon, x in (
        ("btn_effect", icons.speaker, MIDDLE - 100),
        ("btn_sound", icons.music, MIDDLE + 100),
    ):
        off = button_picture(bundle, f"{icon.__name__}_off", icon, TAUPE, size, extra=slash)
        nodes += [
            button(bundle, f"{name}1", icon, SKY, (x, y), size),
            kit.button(f"{name}0", off, position=(x, y), visible=False),
        ]
    return nodes


def card(bundle, position, size, name="card", **keys):
    """A sheet of paper with a stitched edge; its shadow lies outside `size`."""
    margin = _CARD_MARGIN
    picture = add_picture(
        bundle,
        "card",
        200,
        200,
        d.drop_shadow(d.rect(margin, margin, 152, 152, PAPER, 44), blur=7),
        d.rect(margin + 12, margin + 12, 128, 128, None, 33, stroke=SAND, sw=4),
    )
    return kit.image(
        name,
        picture,
        position=position,
        size=(size[0] + 2 * margin, size[1] + 2 * margin),
        slices=(90, 90, 90, 90),
        **keys,
    )


def plate(bundle, name, color, radius, **keys):
    """A plain rounded rectangle of any size."""
    side = 2 * radius + 4
    picture = add_picture(
        bundle, f"plate_{color[1:]}_{radius}", side, side, d.rect(0, 0, side, side, color, radius)
    )
    return kit.image(name, picture, slices=(radius,) * 4, **keys)


def emblem(bundle, icon, color, position):
    """The pale medallion on a card's top edge that says what the card is about."""
    picture = add_picture(
        bundle,
        f"emblem_{icon.__name__}_{color[1:]}",
        140,
        140,
        d.circle(70, 70, 68, PAPER),
        d.circle(70, 70, 55, d.lighter(color, 0.75)),
        d.put(70, 70, icon(color), scale=1.35),
    )
    return kit.image("emblem", picture, position=position)


def label(name, position, area, font_size=34, color=TEXT, words="", align="center", **keys):
    return kit.text(
        name,
        words,
        position=position,
        area=area,
        font_size=font_size,
        text_color=color,
        bold=True,
        align=align,
        vertical_align="center",
        **keys,
    )


def modal(name, *children, **keys):
    """Dims the whole screen, takes its touches and keeps `children` in the middle."""
    return kit.full_layout(
        name, kit.centred_layout(f"{name}_middle", *children), background=DIMMER, touch=True, **keys
    )


def warning(bundle, subject, icon):
    """The hidden question "SUBJECT_warning", with its text and its cancel and confirm buttons."""
    return modal(
        f"{subject}_warning",
        card(bundle, (MIDDLE, 670), (620, 480)),
        emblem(bundle, icon, CORAL, (MIDDLE, 905)),
        label(f"btn_{subject}_text", (MIDDLE, 715), (540, 200)),
        button(bundle, f"btn_{subject}_cancel", icons.close, TAUPE, (MIDDLE - 130, 535), (210, 96)),
        button(bundle, f"btn_{subject}_confirm", icons.check, MINT, (MIDDLE + 130, 535), (210, 96)),
        visible=False,
    )


def speech_box(bundle, text_name, arrow_name, color=DUSK):
    """The box above the bag in which the story is told; `color` must be dark enough for yellow text."""
    width, height = _BOX_SIZE
    box = add_picture(
        bundle,
        f"speech_{color[1:]}",
        width,
        height,
        d.rect(3, 3, width - 6, height - 6, d.shaded(color, 0.06), 40, opacity=0.95),
        d.rect(3, 3, width - 6, height - 6, None, 40, stroke=PAPER, sw=6),
        d.rect(16, 16, width - 32, height - 32, None, 28, stroke=PAPER, sw=2, opacity=0.3, dash=(8, 9)),
    )
    arrow = add_picture(bundle, "speech_arrow", 40, 40, d.regular(20, 16, 19, 3, HONEY, turn=180))
    return kit.image(
        "speech_box",
        box,
        label(text_name, (width / 2, height / 2 + 4), (width - 90, height - 40), 32, d.WHITE, align="left"),
        kit.image(arrow_name, arrow, position=(width - 52, 40)),
        position=(MIDDLE, COVERED_BOTTOM + 16 + height / 2),
        pin=(0.5, 0),
    )


def backdrop(name, picture, **keys):
    """A picture of `BACKDROP_SIZE` in the middle of the screen."""
    return kit.image(name, picture, position=(MIDDLE, HEIGHT / 2), size=BACKDROP_SIZE, pin=(0.5, 0.5), **keys)
