"""The two-button message box. The game makes its card and its panel taller for a long message."""

import kit

from content.shared import icons
from content.shared import widgets as w
from content.shared.widgets import HEIGHT, MIDDLE

_SIZE = (620, 400)


def build(bundle):
    width, centre = _SIZE[0], (MIDDLE, HEIGHT / 2)
    panel = kit.layout(
        "content_box_panel",
        w.label("tips_text", (width / 2, 265), (width - 80, 170), pin=(0, 0.5)),
        w.button(bundle, "btn_cancel", icons.close, w.TAUPE, (width / 2 - 130, 100), (210, 96)),
        w.button(bundle, "btn_ok", icons.check, w.MINT, (width / 2 + 130, 100), (210, 96)),
        position=centre,
        anchor=(0.5, 0.5),
        size=_SIZE,
    )
    name = "popup_common_two_button"
    bundle.scene(name, kit.root(name, w.card(bundle, centre, _SIZE, name="popup_bg"), panel))
