"""What lies over every room: the buttons, the bag, the tips line, the menu, help and the opening dialog."""

import kit

from content.lobby.room_tools import capture_panel
from content.shared import cast, icons
from content.shared import draw as d
from content.shared import widgets as w
from content.shared.widgets import HEIGHT, MIDDLE, WIDTH

BAG_CELL = 84
BAG_CELLS_SHOWN = 8

_BAR_Y = HEIGHT - 64


def _top_bar(bundle):
    def button(name, icon, color, x):
        return w.button(bundle, name, icon, color, (x, _BAR_Y), 88, pin=(round(x / WIDTH), 1))

    return kit.full_layout(
        "main_top_panel",
        button("btn_menu", icons.menu, w.CORAL, 66),
        button("btn_help", icons.question, w.TAUPE, 172),
        button("btn_note", icons.pencil, w.MINT, WIDTH - 278),
        button("btn_camera", icons.camera, w.SKY, WIDTH - 172),
        button("btn_hint", icons.bulb, w.HONEY, WIDTH - 66),
    )


def _bag(bundle):
    strip = BAG_CELL * BAG_CELLS_SHOWN
    width, height = strip + 48, w.COVERED_BOTTOM
    tray = w.add_picture(
        bundle,
        "bag_tray",
        width,
        height,
        d.drop_shadow(d.rect(8, 8, width - 16, height + 40, w.PAPER, 32), dy=0, blur=3),
        d.rect(18, 18, strip + 12, BAG_CELL + 10, w.SAND, 23),
        d.repeat(d.rect(30, 29, 72, 72, d.lighter(w.SAND, 0.4), 17), BAG_CELLS_SHOWN, BAG_CELL),
    )
    return [
        kit.image("bag_tray", tray, position=(MIDDLE, height / 2), pin=(0.5, 0), touch=True),
        kit.layout("item_panel", position=(MIDDLE - strip / 2, 13), size=(strip, BAG_CELL), pin=(0.5, 0)),
    ]


def _bag_cell():
    middle = (BAG_CELL / 2, BAG_CELL / 2)
    size = (BAG_CELL, BAG_CELL)
    content = kit.layout(
        "content",
        kit.image("bg", None, position=middle, size=size),
        kit.image("item", None, position=middle, size=(72, 72)),
        size=size,
    )
    return kit.node("ItemListCell", content, size=size)


def _tips_line(bundle):
    """The game makes the panel as wide as the screen, so it is scaled down to leave a margin."""
    height = 90
    plate = w.plate(
        bundle,
        "tips_plate",
        w.DUSK,
        40,
        position=(-24, 0),
        anchor=(0, 0),
        size=(WIDTH + 48, height),
        stretch=(1, 1),
        opacity=225,
    )
    words = w.label("tips_text", (MIDDLE, height / 2), (WIDTH, 0), 35, d.WHITE)
    return kit.layout(
        "tips_panel",
        plate,
        words,
        position=(MIDDLE, HEIGHT - 124),
        anchor=(0.5, 1),
        size=(WIDTH, height),
        scale=(0.86, 0.86),
        pin=(0.5, 1),
        visible=False,
    )


def _menu(bundle):
    menu = w.modal(
        "menu_panel",
        w.card(bundle, (MIDDLE, 670), (620, 480)),
        w.emblem(bundle, icons.menu, w.CORAL, (MIDDLE, 905)),
        w.button(bundle, "btn_home", icons.home, w.CORAL, (MIDDLE - 175, 735), 140),
        w.button(bundle, "btn_reset", icons.restart, w.HONEY, (MIDDLE, 735), 140),
        w.button(bundle, "btn_ex_sound", icons.speaker, w.SKY, (MIDDLE + 175, 735), 140),
        w.button(bundle, "btn_back", icons.play, w.MINT, (MIDDLE, 545), (290, 104)),
        review_button(bundle, (MIDDLE + 245, 495)),
        visible=False,
    )
    return menu.add(w.warning(bundle, "home", icons.home), w.warning(bundle, "reset", icons.restart))


def review_button(bundle, position):
    """Kept faint: only a build with a store has anything to open."""
    picture = w.add_picture(bundle, "review", 72, 72, d.star(36, 37, 19, None, stroke=w.SAND, sw=5))
    return kit.button("btn_review", picture, position=position)


def _sound_switches(bundle):
    return kit.root(
        "g_UI_sound_switch",
        w.modal(
            "sound_panel",
            w.card(bundle, (MIDDLE, 670), (620, 480)),
            w.emblem(bundle, icons.speaker, w.SKY, (MIDDLE, 905)),
            *w.switches(bundle, 735),
            w.button(bundle, "btn_back", icons.check, w.MINT, (MIDDLE, 545), (290, 104)),
        ),
    )


def _preview(bundle):
    rays = d.around(d.wedge(0, 0, 270, -7, 7, "#ffedc4"), 12, 270, 270)
    fade = d.circle(270, 270, 272, d.radial((d.WHITE, 0.9), (w.PAPER, 0, 0.5), (w.PAPER, 1, 0.98)))
    return w.modal(
        "preview_panel",
        w.card(bundle, (MIDDLE, 667), (600, 600)),
        kit.image(
            "rays", w.add_picture(bundle, "preview_rays", 540, 540, rays, fade), position=(MIDDLE, 667)
        ),
        kit.image("preview_img", None, position=(MIDDLE, 667)),
        w.button(bundle, "btn_close", icons.close, w.CORAL, (MIDDLE + 275, 942)),
        visible=False,
    )


def _tap_picture(ripples):
    rings = (d.circle(62, 50, 17 + 14 * index, None, stroke=w.CORAL, sw=6) for index in range(ripples))
    hand = d.outlined(d.put(70, 86, icons.finger("#ffdcc0"), scale=1.5), color=w.TEXT, width=3)
    return d.circle(70, 70, 68, d.lighter(w.CORAL, 0.8)) + d.join(rings, hand)


def _help(bundle):
    rows = {
        "icon_tap": _tap_picture(1),
        "icon_2tap": _tap_picture(2),
        "icon_hint": d.circle(70, 70, 68, d.lighter(w.HONEY, 0.75))
        + d.put(70, 70, w.candy(92, 92, w.HONEY, icons.bulb(d.WHITE))),
    }
    nodes = [
        w.card(bundle, (MIDDLE, 670), (660, 740)),
        w.emblem(bundle, icons.question, w.CORAL, (MIDDLE, 1035)),
    ]
    for index, (name, picture) in enumerate(rows.items()):
        y = 880 - index * 190
        nodes += [
            kit.image(name, w.add_picture(bundle, name, 140, 140, picture), position=(160, y)),
            w.label(f"{name}_text", (465, y), (410, 180), 29, align="left"),
        ]
    # Only a picture: a tap anywhere closes the panel.
    done = w.button_picture(bundle, "help_done", icons.check, w.MINT, (210, 96))
    return w.modal("help_panel", *nodes, kit.image("help_done", done, position=(MIDDLE, 305)), visible=False)


def _opening_dialog(bundle):
    pair = w.add_picture(
        bundle,
        "storytellers",
        250,
        132,
        (
            d.put(x, 66, d.circle(0, 0, 63, w.PAPER), cast.portrait(person, "happy", 57))
            for x, person in ((66, cast.UNCLE), (182, cast.VUDOV))
        ),
    )
    box = w.speech_box(bundle, "dialogue_text", "newbie_arrow")
    return kit.full_layout(
        "newbie_panel",
        box.add(kit.image("storytellers", pair, position=(150, 280))),
        background="#2c1e3030",
        touch=True,
        visible=False,
    )


def build(bundle):
    # The bar comes before the capture panel, which has a "btn_camera" too. The preview lies under the bag, so
    # that an item can be combined while it is being looked at.
    controls = kit.full_layout(
        "ui_node", _top_bar(bundle), *_bag(bundle), _tips_line(bundle), capture_panel(bundle), _menu(bundle)
    )
    bundle.scene(
        "main_scene",
        kit.root(
            "main_scene",
            kit.full_layout("scene_panel"),
            _preview(bundle),
            controls,
            _opening_dialog(bundle),
            _help(bundle),
        ),
    )
    bundle.scene("ItemListCell", _bag_cell())
    bundle.scene("g_UI_sound_switch", _sound_switches(bundle))
