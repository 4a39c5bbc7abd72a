"""The scene that every cleared room ends on: Vudov and his Uncle, out in the open at last."""

import kit

from content.lobby import emblem
from content.lobby.room_interface import review_button
from content.shared import cast, icons
from content.shared import draw as d
from content.shared import widgets as w
from content.shared.widgets import MIDDLE, WIDTH


def _bunting():
    colors = (w.CORAL, w.HONEY, w.MINT, w.SKY, d.PINK)
    flags = (
        d.put(
            x,
            330 - (x - 500) ** 2 / 2500,
            d.polygon([(-28, 0), (28, 0), (0, 62)], d.shaded(colors[index % 5]), 5),
            rotate=(500 - x) / 22,
        )
        for index, x in enumerate(range(10, 1000, 70))
    )
    return d.curve("M0 230Q500 430 1000 230", d.WHITE, 5) + d.join(flags)


def _picture():
    width, height = w.BACKDROP_SIZE
    confetti = [d.rect(-9, -5, 18, 10, color, 3) for color in (w.CORAL, w.HONEY, w.MINT, w.SKY, d.WHITE)]
    stars = (
        d.put(
            500 + x,
            y,
            d.glow(0, 0, r * 1.9),
            d.star(0, 0, r, d.ball(d.GOLD), stroke=d.WHITE, sw=8),
            rotate=x / 10,
        )
        for x, y, r in ((-175, 560, 62), (175, 560, 62), (0, 515, 86))
    )
    return d.svg(
        width,
        height,
        d.rect(0, 0, width, height, d.linear("#8fcfe6", "#d5eeea", "#ffe3bd", "#ffe3bd")),
        d.around(d.wedge(0, 0, 1200, -5, 5, d.WHITE, opacity=0.2), 18, 500, 950),
        d.glow(500, 950, 480),
        d.cloud(130, 720, 110, d.WHITE, opacity=0.85),
        d.cloud(890, 800, 120, d.WHITE, opacity=0.85),
        d.scatter(confetti, 70, 0, 100, width, 950, turn=90),
        _bunting(),
        stars,
        d.put(0, 1090, emblem.meadow(width, height - 1090)),
        d.contact_shadow(775, 1190, 80),
        d.put(775, 1130, emblem.perched_lark(), scale=0.6, flip=True),
        d.put(345, 1215, cast.figure(cast.UNCLE, "cheer", "laugh"), scale=0.95),
        d.contact_shadow(590, 1222, 80),
        d.put(590, 1195, cast.figure(cast.VUDOV, "jump", "happy", shadow=False)),
    )


def build(bundle):
    bundle.scene(
        "UI_End_Grouped",
        kit.root(
            "UI_End_Grouped",
            w.backdrop("scene_bg", bundle.picture("img/ui/end_scene.jpg", _picture())),
            # The sky, for the rooms that end with fireworks.
            kit.centred_layout("item_panel"),
            kit.centred_layout(
                "buttons",
                w.button(bundle, "btn_next", icons.home, w.CORAL, (MIDDLE, 190), (300, 108)),
                review_button(bundle, (WIDTH - 70, 190)),
            ),
        ),
    )
