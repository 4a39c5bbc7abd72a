"""The lobby itself: its header and menu, the cell of a room, and its question pop-up."""

import kit

from content.lobby import emblem
from content.lobby.room_interface import review_button
from content.shared import draw as d
from content.shared import icons
from content.shared import widgets as w
from content.shared.widgets import HEIGHT, MIDDLE, WIDTH

# The game lays the list between these two bands.
_HEADER_HEIGHT = 230
_FOOTER_HEIGHT = 120

# Two rows of this shape just fill the list on a screen of the design size.
_CELL_SIZE = (356, 474)
_ICON_SIDE = 312


def _header(bundle):
    width = w.BACKDROP_SIZE[0]
    clouds = (
        d.cloud(x, y, r, d.WHITE, opacity=0.7)
        for x, y, r in ((70, 70, 52), (440, 34, 30), (700, 44, 38), (930, 130, 46))
    )
    bank = (d.circle(x, 252 - x * 7 % 22, 48, w.PAPER) for x in range(0, width + 60, 62))
    name = d.text(0, 0, "Vaultlark", 88, d.linear("#8a5a4c", "#68423e"), outline=d.WHITE, sw=16)
    return w.add_picture(
        bundle,
        "lobby_header",
        width,
        _HEADER_HEIGHT,
        d.rect(0, 0, width, _HEADER_HEIGHT, d.linear("#9fd6e6", "#d5eeea", "#ffe9cf")),
        d.glow(260, 130, 190),
        clouds,
        bank,
        d.drop_shadow(
            d.outlined(d.put(250, 140, emblem.perched_lark(), scale=0.52), width=5),
            d.put(526, 128, name),
            dy=4,
            blur=3,
            opacity=0.2,
        ),
    )


def _lobby(bundle):
    width = w.BACKDROP_SIZE[0]
    footer = w.add_picture(
        bundle, "lobby_footer", width, _FOOTER_HEIGHT, emblem.meadow(width, _FOOTER_HEIGHT)
    )
    menu = w.modal(
        "menu_panel",
        w.card(bundle, (MIDDLE, 670), (620, 480)),
        w.emblem(bundle, icons.speaker, w.SKY, (MIDDLE, 905)),
        *w.switches(bundle, 735),
        w.button(bundle, "btn_close", icons.check, w.MINT, (MIDDLE, 545), (290, 104)),
        review_button(bundle, (MIDDLE + 245, 495)),
        visible=False,
    )
    return kit.root(
        "lobby_scene",
        kit.full_layout("paper", background=w.PAPER),
        kit.image("header", _header(bundle), position=(MIDDLE, HEIGHT), anchor=(0.5, 1), pin=(0.5, 1)),
        kit.image("footer", footer, position=(MIDDLE, 0), anchor=(0.5, 0), pin=(0.5, 0)),
        kit.full_layout("scene_panel"),
        kit.full_layout(
            "ui_node",
            w.button(bundle, "btn_menu", icons.menu, w.CORAL, (WIDTH - 60, HEIGHT - 60), 84, pin=(1, 1)),
            menu,
        ),
    )


def icon_mount(bundle, side, position):
    """Lies over a room's square icon on paper and rounds its corners off."""
    corners = d.path(
        f"M0 0H{side + 4}V{side + 4}H0ZM30 2H{side - 26}a28 28 0 0 1 28 28V{side - 26}"
        f"a28 28 0 0 1-28 28H30a28 28 0 0 1-28-28V30a28 28 0 0 1 28-28Z",
        d.WHITE,
    )
    return kit.image(
        "icon_mount",
        w.add_picture(bundle, f"icon_mount_{side}", side + 4, side + 4, corners),
        position=position,
    )


def _cell(bundle):
    width, height = _CELL_SIZE
    middle, icon_y, bar = width / 2, height - 22 - _ICON_SIDE / 2, (224, 10)
    card = w.add_picture(
        bundle,
        "cell_card",
        width,
        height,
        d.drop_shadow(
            d.rect(7, 6, width - 14, height - 16, d.WHITE, 36), dy=3, blur=3, color="#a8683c", opacity=0.35
        ),
        d.rect(29, height - 58, bar[0] + 10, 20, w.SAND, 10),
    )
    link = kit.layout(
        "ad_panel",
        w.label("game_name_ad", (150, 50), (300, 96), 30),
        position=(28, 28),
        size=(300, 100),
        background=d.WHITE,
        visible=False,
    )
    container = kit.layout(
        "cell_container",
        kit.image("cell_card", card, anchor=(0, 0)),
        kit.image("cell_icon", None, position=(middle, icon_y), size=(_ICON_SIDE, _ICON_SIDE)),
        icon_mount(bundle, _ICON_SIDE, (middle, icon_y)),
        w.label("game_name", (middle, 102), (width - 24, 70), 32),
        kit.image("game_progress_bg", None, position=(34, 48), anchor=(0, 0.5), size=bar),
        kit.image(
            "game_progress_bar",
            w.add_picture(bundle, "cell_bar", *bar, d.rect(0, 0, *bar, w.MINT, 5)),
            position=(34, 48),
            anchor=(0, 0.5),
            size=bar,
        ),
        w.label("game_progress_text", (299, 49), (70, 36), 24, w.TAUPE, "0%"),
        link,
        kit.image("cell_state", None),
        size=_CELL_SIZE,
    )
    return kit.node("lobby_gameCell", container, size=_CELL_SIZE)


def _add_badges(bundle):
    """A room's state (new, begun, cleared) and the mark of a link to another product."""

    def disc(color, glyph):
        return d.circle(0, 0, 36, d.WHITE) + d.circle(0, 0, 31, d.shaded(color)) + d.group(glyph, scale=0.8)

    ribbons = d.mirrored(d.polygon([(0, 10), (22, 6), (34, 58), (19, 52), (9, 63)], w.CORAL, 2))
    badges = {
        "playstate_0": disc(w.CORAL, icons.keyhole(d.WHITE)),
        "playstate_4": disc(w.MINT, icons.resume(d.WHITE)),
        "playstate_5": ribbons + d.star(0, 0, 38, d.GOLD, 14, 0.84) + disc(w.HONEY, icons.star(d.WHITE)),
        "icon_ad": disc(w.SKY, d.group(icons.forward(d.WHITE), rotate=-45)),
    }
    for name, badge in badges.items():
        bundle.picture(f"{name}.png", d.svg(92, 116, d.put(46, 45, d.drop_shadow(badge, dy=2, blur=2))))


def _question(bundle):
    """The game sets the container's height to fit the message, and shows the buttons it needs."""
    width, height = 620, 330
    size = (200, 92)
    container = kit.layout(
        "container",
        w.card(bundle, (width / 2, height / 2 - 22), (width, height + 44), stretch=(1, 1), pin=(0.5, 0.5)),
        w.emblem(bundle, icons.keyhole, w.CORAL, (width / 2, height)).set(pin=(0, 1)),
        w.label("content", (width / 2, height / 2), (540, 60), 38, visible=False),
        w.button(bundle, "btn_close_0", icons.check, w.MINT, (width / 2, 42), size, visible=False),
        w.button(bundle, "btn_close_1", icons.close, w.TAUPE, (width / 2 - 125, 42), size, visible=False),
        w.button(bundle, "btn_confirm", icons.play, w.MINT, (width / 2 + 125, 42), size, visible=False),
        position=(MIDDLE, HEIGHT / 2),
        anchor=(0.5, 0.5),
        size=(width, height),
    )
    return kit.root("lobby_infomation", w.modal("question", container))


def build(bundle):
    bundle.scene("lobby_scene", _lobby(bundle))
    bundle.scene("lobby_gameCell", _cell(bundle))
    bundle.scene("lobby_infomation", _question(bundle))
    _add_badges(bundle)
    w.button_picture(bundle, "btn_backhome", icons.home, w.CORAL, (104, 104))
    bundle.picture("app_icon.png", d.svg(emblem.ICON_SIDE, emblem.ICON_SIDE, emblem.app_icon()))
