"""What every room keeps in its own folder, in its own colours: bag boxes, title scene, dialog and ending.

Art is passed as SVG shapes in screen units, y down: (0, 0) to (750, 1334) is always seen, and a background
reaches from (-125, -146) to (875, 1480).
"""

from dataclasses import dataclass

import kit

from content.shared import draw as d
from content.shared import icons
from content.shared import widgets as w
from content.shared.widgets import HEIGHT, MIDDLE, WIDTH

END_ANIMATION = "UI_End_anim"

_NAME_Y = 372
_NAME_WIDTH = 560
_END_FRAMES = 165


@dataclass(frozen=True)
class Palette:
    """`accent` is bright enough for a button, and `dark` is dark enough to carry white and yellow text."""

    accent: str = w.CORAL
    dark: str = w.DUSK


def _backdrop(*shapes):
    width, height = w.BACKDROP_SIZE
    return d.svg(width, height, d.put((width - WIDTH) / 2, (height - HEIGHT) / 2, shapes))


def add_bag_boxes(bundle, palette):
    """The frames behind the bag's items: the first for the selected one, the second for the rest."""
    selected = d.rect(4, 4, 76, 76, d.radial(d.WHITE, "#ffe9a0", r=0.7), 18, stroke=palette.accent, sw=7)
    plain = d.rect(4, 4, 76, 76, w.PAPER, 18, stroke=d.mix(w.SAND, palette.accent, 0.25), sw=2.5)
    for number, box in ((1, selected), (2, plain)):
        bundle.frame(f"img/ui/itembox_bg{number}@2x.png", d.svg(84, 84, box))


def _name_sign(name, palette, font):
    ems = sum(0.56 if letter.isascii() else 1.04 for letter in name)
    size = min(104, (_NAME_WIDTH - 50) / ems)
    half = max(200, size * ems / 2 + 50)
    tail = d.polygon(
        [(half - 40, -40), (half + 48, -40), (half + 24, 18), (half + 48, 76), (half - 40, 76)],
        d.shaded(d.darker(palette.accent, 0.1)),
        8,
    )
    sign = d.join(
        d.mirrored(tail),
        d.rect(-half, -84, 2 * half, 168, d.shaded(w.PAPER, 0.04), 38),
        d.circle(0, -86, 42, w.PAPER),
    )
    return d.put(
        MIDDLE,
        _NAME_Y,
        d.drop_shadow(sign, dy=8, blur=8, opacity=0.4),
        d.rect(-half + 13, -71, 2 * half - 26, 142, None, 27, stroke=palette.accent, sw=3, dash=(10, 9)),
        d.circle(0, -86, 38, w.PAPER),
        d.circle(0, -86, 32, d.shaded(palette.accent)),
        d.put(0, -87, icons.keyhole(d.WHITE), scale=0.75),
        d.text(0, 2, name, size, palette.dark, font=font),
    )


def add_title(bundle, palette, art, english, chinese, japanese):
    """The title scene. The name's sign covers `art` from y = 240 to 470, and the buttons from 1090 down.

    The names are those of the room's record in the lobby, so that the player meets one name on the way in.
    """
    pictures = []
    for code, name, font in (
        ("en", english, d.FONT),
        ("cn2", chinese, d.FONT),
        ("jp", japanese, d.JAPANESE_FONT),
    ):
        pictures.append(
            bundle.picture(f"img/ui/launch_{code}_bg.jpg", _backdrop(art, _name_sign(name, palette, font)))
        )
        bundle.titles[pictures[-1]] = name
    size, y, pin = (320, 120), 170, (0.5, 0.25)
    resume = w.button_picture(bundle, "launch_continue_btn", icons.resume, palette.accent, size)
    bundle.scene(
        "gamestart",
        kit.root(
            "gamestart",
            w.backdrop("bg", pictures[0]),
            w.button(bundle, "Button_1", icons.play, palette.accent, (MIDDLE, y), size, pin=pin),
            kit.button("btn_continue", resume, position=(MIDDLE, y), pin=pin, visible=False),
            w.button(
                bundle, "btn_restart", icons.restart, w.TAUPE, (MIDDLE + 236, y), 96, pin=pin, visible=False
            ),
            w.warning(bundle, "reset", icons.restart),
        ),
    )


def dialog_panel(bundle, palette):
    """The node that tells a story line by line, at the end or in mid-game; a tap anywhere counts."""
    return kit.full_layout(
        "end_dialog_panel", w.speech_box(bundle, "end_dialog", "s05_arrow", palette.dark), touch=True
    )


def end_animation(bundle, palette, art):
    """Adds the closing keepsake and returns its node, which goes last in the end node.

    The keepsake is a photograph of `art` from (25, 317) to (725, 1017), over the caption.
    """
    window = d.rect(50, 50, 540, 540, d.WHITE, 8)
    tape = d.put(320, 30, d.rect(-80, -21, 160, 42, palette.accent, 4, opacity=0.85), rotate=3)
    photo = w.add_picture(
        bundle,
        "end_photo",
        640,
        700,
        d.drop_shadow(d.rect(24, 24, 592, 646, w.PAPER, 14)),
        d.clip(window, d.put(50, 50, d.put(-25, -317, art), scale=540 / 700)),
        tape,
        d.repeat(d.heart(274, 631, 14, palette.accent), 3, 46),
    )
    page = kit.centred_layout(
        "end_page",
        kit.image("end_photo", photo, position=(MIDDLE, 770)),
        w.label("UI_End_anim_text", (MIDDLE, 280), (640, 240), 34, d.WHITE),
    )
    timeline = (
        kit.Timeline(_END_FRAMES)
        .track("end_curtain", "opacity", (0, 0), (20, 255))
        .track("end_page", "opacity", (0, 0), (14, 0), (34, 255), (_END_FRAMES - 12, 255), (_END_FRAMES, 0))
        .track("end_photo", "scale", (14, (1.25, 1.25), "out"), (40, (1, 1)))
        .track("end_photo", "rotation", (14, 6, "out"), (40, -3))
    )
    curtain = kit.full_layout("end_curtain", page, background=palette.dark, opacity=0)
    file = bundle.scene(END_ANIMATION, kit.root(END_ANIMATION, curtain), timeline)
    return kit.node(END_ANIMATION, file=file, size=kit.DESIGN_SIZE, stretch=(1, 1))
