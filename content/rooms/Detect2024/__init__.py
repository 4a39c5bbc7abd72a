"""Detective: Mary has fainted at home in Baker Street, and Vudov finds out why. She is hungry."""

from content.roomkit import Palette, Room, add_title
from content.rooms.Detect2024 import bakery, covers, kitchen, music_room, parlour, street, study
from content.rooms.Detect2024.covers import icon
from content.rooms.Detect2024.items import Items
from content.rooms.Detect2024.story import STORY
from content.shared import music, synth

__all__ = ["ICON", "build", "icon"]

ICON = "icon_detective2024.png"

_PALETTE = Palette(accent="#d9825b", dark="#46354f")
_INDOORS = ["s02", "s03", "s04", "s05"]

_MELODY = (
    "A4 - C5 - E5 . D#5 E5 | C5 - A4 - E4 . - - | F4 - A4 - D5 . C#5 D5 | B4 - G#4 - E4 . - - |"
    "A4 - C5 - E5 . A5 G5 | F5 - D5 - A4 . D5 F5 | E5 - C5 A4 B4 - G#4 B4 | A4 . - E4 A4 - - - |"
    "C5 - E5 - G5 . F#5 G5 | D5 - B4 - G4 . - - | A4 - C5 - F5 . E5 F5 | E5 - C5 - G4 . - - |"
    "F5 - D5 - A4 - D5 - | E5 - C5 - A4 - C5 - | B4 C5 D5 - G#4 A4 B4 - | A4 . . . - - E4 G#4"
)
_CHORDS = "Am | Am | Dm | E7 | Am | Dm | Am E7 | Am | C | G | F | C | Dm | Am | E7 | Am"

# A step of several deeds is split into one for each; the last keeps the step's number, so that a game saved
# between them still spends it.
_STEPS = "1 2 3 4a 4 5 6 7 8 9a 9 10a 10 11 12a 12 13 14a 14 15a 15 16a 16 17a 17b 17 18a 18 19 20a 20 21 22".split()


def build(bundle):
    room = Room(bundle, _PALETTE, steps=_STEPS)
    items = Items(room)
    for part in (street, bakery, parlour, music_room, study, kitchen):
        part.build(room, items)
    room.go_round(_INDOORS)
    covers.build_ending(room)
    room.finish(STORY)
    add_title(bundle, _PALETTE, covers.title(), "Detective", "偵探", "探偵")
    bundle.sound(
        "bgm.mp3",
        music.compose(
            _MELODY,
            _CHORDS,
            tempo=104,
            lead=synth.marimba,
            style="bounce",
            second_lead=synth.clarinet,
            swing=0.12,
        ),
    )
