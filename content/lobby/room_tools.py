"""The player's aids in every room: the hint pop-up, the capture panel and the note pad."""

import kit

from content.shared import draw as d
from content.shared import icons
from content.shared import widgets as w
from content.shared.widgets import HEIGHT, MIDDLE, WIDTH

HINT_VIEW_SIZE = (600, 870)

_SHOW_SIZE = (456, 812)
_SLOT_SIZE = (144, 256)


def _hints(bundle):
    """The bulb's pop-up. Its pages are filled in by the room, which also says when all is solved."""
    width, _ = HINT_VIEW_SIZE

    def page(name, **keys):
        return kit.scroll_view(
            name, size=HINT_VIEW_SIZE, inner_size=HINT_VIEW_SIZE, direction="vertical", **keys
        )

    tab = (230, 96)
    return kit.root(
        "UI_hint_answer_content",
        w.modal(
            "hint_panel",
            w.card(bundle, (MIDDLE, 640), (676, 980)),
            kit.layout(
                "content_panel",
                page("scroll_hint"),
                page("scroll_answer", visible=False),
                position=(MIDDLE - width / 2, 192),
                size=HINT_VIEW_SIZE,
            ),
            w.choice(bundle, "btn_hint", icons.bulb, w.HONEY, (200, 1122), tab, enabled=False),
            w.choice(bundle, "btn_answer", icons.key, w.MINT, (446, 1122), tab),
            w.button(bundle, "btn_close", icons.close, w.CORAL, (660, 1122)),
        ),
    )


def _film(bundle, name, position, size, **keys):
    """A dark frame that shows a faint camera until a capture covers it."""
    mark = w.add_picture(bundle, "no_capture", 120, 120, d.put(60, 60, icons.camera("#6a5872"), scale=2.2))
    side = min(120, size[0] / 2)
    return kit.layout(
        name,
        kit.image("no_capture", mark, position=(size[0] / 2, size[1] / 2), size=(side, side)),
        position=position,
        size=size,
        background=w.DUSK,
        clip=True,
        **keys,
    )


def capture_panel(bundle):
    width, height = _SLOT_SIZE
    mark = w.add_picture(
        bundle,
        "capture_mark",
        width + 16,
        height + 16,
        d.rect(5, 5, width + 6, height + 6, None, 10, stroke=w.HONEY, sw=9),
    )
    slots = []
    for index in range(3):
        x, y = 535, 888 - index * (height + 22)
        slots += [
            _film(bundle, f"btn_cap_{index}", (x, y), _SLOT_SIZE, touch=True),
            kit.image(
                f"icon_selected_{index}", mark, position=(x + width / 2, y + height / 2), visible=index == 0
            ),
        ]
    album = kit.centred_layout(
        "album",
        w.card(bundle, (MIDDLE, 675), (690, 1030), touch=True),
        _film(bundle, "note_show", (64, 332), _SHOW_SIZE),
        *slots,
        w.button(bundle, "btn_camera", icons.camera, w.SKY, (MIDDLE, 250), (290, 104)),
        w.button(bundle, "btn_note_close", icons.close, w.CORAL, (672, 1205)),
    )
    flash = kit.image(
        "photo_AC",
        w.add_picture(bundle, "flash", 8, 8, d.rect(0, 0, 8, 8, d.WHITE)),
        anchor=(0, 0),
        size=kit.DESIGN_SIZE,
        stretch=(1, 1),
        opacity=0,
    )
    return kit.full_layout(
        "note_panel", kit.full_layout("note_bg", background=w.DIMMER, touch=True), album, flash, visible=False
    )


def _note_pad(bundle):
    """Tracing paper: the room shows through. Only the buttons take touches; the rest are the pen's."""
    grid = d.pattern(50, 50, d.curve("M0 25H50M25 0V50", w.SKY, 1.5, opacity=0.3, cap="butt"))
    lines = w.add_picture(bundle, "note_grid", *w.BACKDROP_SIZE, d.rect(0, 0, *w.BACKDROP_SIZE, grid))
    tool = (170, 96)
    return kit.root(
        "NoteBook",
        kit.full_layout("paper", w.backdrop("grid", lines), background=w.PAPER + "d8"),
        kit.full_layout("item_panel"),
        kit.layout(
            "tool_bar",
            size=(WIDTH, 128),
            position=(0, HEIGHT - 128),
            pin=(0, 1),
            stretch=(1, 0),
            background=w.SAND,
        ),
        w.choice(bundle, "btn_pen", icons.pencil, w.MINT, (110, HEIGHT - 64), tool, pin=(0, 1)),
        w.choice(bundle, "btn_eraser", icons.eraser, w.SKY, (300, HEIGHT - 64), tool, pin=(0, 1)),
        w.button(bundle, "btn_close", icons.close, w.CORAL, (WIDTH - 66, HEIGHT - 64), pin=(1, 1)),
    )


def build(bundle):
    bundle.scene("UI_hint_answer_content", _hints(bundle))
    bundle.scene("NoteBook", _note_pad(bundle))
