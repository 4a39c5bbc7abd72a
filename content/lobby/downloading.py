"""The waiting screen, shown while a room downloads and on the way back to the lobby."""

import kit

from content.lobby import emblem
from content.lobby.room_list import icon_mount
from content.shared import draw as d
from content.shared import icons
from content.shared import widgets as w
from content.shared.widgets import MIDDLE

_BAR_SIZE = (520, 16)
_ICON_SIDE = 340
_GLYPH_HEIGHT = 48


def _percent_font(bundle):
    advances = dict.fromkeys("0123456789", 22) | {".": 10, "%": 32}
    cell = 40
    strip = (
        d.text(index * cell + advance / 2 + 1, _GLYPH_HEIGHT / 2, letter, 36, w.TEXT)
        for index, (letter, advance) in enumerate(advances.items())
    )
    glyphs = {
        letter: [index * cell, 0, advance + 2, _GLYPH_HEIGHT, advance]
        for index, (letter, advance) in enumerate(advances.items())
    }
    picture = bundle.picture("percent_font.png", d.svg(cell * len(advances), _GLYPH_HEIGHT, strip))
    return bundle.json(
        "percent_font.json", {"picture": picture, "lineHeight": _GLYPH_HEIGHT, "glyphs": glyphs}
    )


def _flying_lark(bundle):
    """The lark flutters above the bar, bringing a key."""
    key = d.put(66, -52, icons.key(w.HONEY), scale=0.7, rotate=125)
    down, up = (
        w.add_picture(bundle, f"lark_{wing}", 170, 130, d.put(84, 124, key, emblem.lark(wing)))
        for wing in (0, 65)
    )
    timeline = (
        kit.Timeline()
        .track("lark", "picture", *((frame, up if frame % 12 else down) for frame in range(0, 25, 6)))
        .track("lark", "position", (0, (0, 0), "inOut"), (12, (0, 18), "inOut"), (24, (0, 0)))
    )
    return bundle.scene("game_download_bar", kit.node("lark_flight", kit.sprite("lark", down)), timeline)


def _halo(bundle):
    twinkles = (
        d.sparkle(*d.polar(360, 360, distance, angle), r, w.HONEY)
        for angle, distance, r in (
            (52, 330, 24),
            (68, 300, 13),
            (100, 290, 17),
            (262, 300, 22),
            (284, 285, 12),
            (325, 315, 16),
        )
    )
    return w.add_picture(bundle, "waiting_halo", 720, 720, d.glow(360, 360, 360, "#ffd98c", 0.9), twinkles)


def build(bundle):
    width, height = _BAR_SIZE
    fill = w.add_picture(
        bundle, "download_bar", width, height, d.rect(0, 0, width, height, d.shaded(w.MINT), 8)
    )
    groove = w.plate(bundle, "groove", d.WHITE, 14, position=(width / 2, height / 2), size=(width + 14, 30))
    icon_place, bar_place = (MIDDLE, 930), (MIDDLE - width / 2, 300)
    page = kit.centred_layout(
        "page",
        kit.image("halo", _halo(bundle), position=icon_place),
        # A second print of the icon peeps out from under the first.
        w.plate(
            bundle, "under_card", d.WHITE, 44, position=icon_place, size=(_ICON_SIDE + 52,) * 2, rotation=-11
        ),
        kit.image(
            "top_backgroud",
            None,
            position=icon_place,
            size=(_ICON_SIDE, _ICON_SIDE),
            rotation=-11,
            opacity=150,
        ),
        w.plate(bundle, "icon_card", d.WHITE, 44, position=icon_place, size=(_ICON_SIDE + 36,) * 2),
        kit.image("icon_dlgame", None, position=icon_place, size=(_ICON_SIDE, _ICON_SIDE)),
        icon_mount(bundle, _ICON_SIDE, icon_place),
        w.label("loading_text_name", (MIDDLE, 675), (700, 90), 54),
        w.label("loading_text_info", (MIDDLE, 560), (700, 140), 27),
        kit.node("game_download_bar", file=_flying_lark(bundle), position=(MIDDLE, 392)),
        kit.image("dl_loading_bg", None, groove, position=bar_place, anchor=(0, 0.5), size=_BAR_SIZE),
        kit.image("dl_loading_bar", fill, position=bar_place, anchor=(0, 0.5), size=_BAR_SIZE),
        kit.bitmap_text("dl_loading_text", "0%", _percent_font(bundle), position=(MIDDLE, 240)),
    )
    bundle.scene(
        "lobby_downloading",
        kit.root(
            "lobby_downloading",
            kit.full_layout("paper", background="#fdeedd"),
            kit.image(
                "footer", "img/ui/lobby_footer.png", position=(MIDDLE, 0), anchor=(0.5, 0), pin=(0.5, 0)
            ),
            page,
        ),
    )
