"""What the game looks for in a room's end node: the dialog, and the epilogue that follows it."""

import kit

from content.roomkit.animation import add_animation
from content.roomkit.geometry import CANVAS
from content.roomkit.places import Ending
from content.roomkit.stage import Stage
from content.shared import draw as d
from content.shared import widgets

# The first line is up at least this long, so that a tap meant for the last puzzle doesn't skip it.
_OPENING_PAUSE_SECONDS = 0.4
_EPILOGUE_FADE_FRAMES = 30
_EPILOGUE_FRAMES = 190


def add_ending(end: Ending, stage: Stage, root: kit.Node) -> None:
    bundle = end.room.bundle
    add_animation(stage, "opening", end.opening, pause=_OPENING_PAUSE_SECONDS)
    root.add(kit.full_layout("end_dialog_panel", widgets.speech_box(bundle, "end_dialog", "s05_arrow")))
    if end.last_picture is None:
        return
    picture = bundle.picture(f"img/{end.name}/epilogue.jpg", kit.svg(*CANVAS[2:], end.last_picture))
    caption = widgets.label("UI_End_anim_text", (widgets.MIDDLE, 270), (640, 240), 34, d.WHITE, pin=(0.5, 0.5))
    root.add(kit.full_layout("UI_End_anim", widgets.backdrop("", picture), caption, opacity=0))
    fade = kit.Timeline(_EPILOGUE_FRAMES).track("", "opacity", (0, 0), (_EPILOGUE_FADE_FRAMES, 255))
    bundle.scene("UI_End_anim", kit.root(""), fade)
