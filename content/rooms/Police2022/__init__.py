"""Police Station: the thief is caught but the crown is gone, so Vudov finds the proof. README.md has the design."""

from content.roomkit import Palette, Room, add_title
from content.rooms.Police2022 import cells, covers, garage, lab, office, park, reception
from content.rooms.Police2022.covers import icon
from content.rooms.Police2022.items import Items
from content.shared import music, synth

__all__ = ["ICON", "build", "icon"]

ICON = "icon_police.png"

_PALETTE = Palette(accent="#4f8ad6", dark="#2c3560")
# A step of several deeds is split into one for each; the last keeps the step's number, so that a game saved
# between them still spends it.
_STEPS = (
    "1 2a 2 3 4a 4 5 6a 6 7 8a 8 9 10a 10b 10 11 12a 12 13a 13 14a 14 15a 15 16a 16 17a 17 18 18_1 19a 19b 19 "
    "20 21 21_1a 21_1 22 23 24 25 26a 26 27 28a 28 29a 29b 29 30"
).split()
_STATION = ["s00", "s03", "s08", "s05"]

_MELODY = (
    "D4 - F4 G4 G#4 A4 - - | C5 - A4 - G4 F4 D4 - | G4 - A#4 C5 C#5 D5 - - | A4 - F4 - D4 . - - |"
    "A#4 - D5 - F5 . E5 D5 | A4 - D5 - F5 . - - | E5 - D5 C#5 A4 - G4 E4 | D4 . - A3 D4 - - - |"
    "F5 . E5 - C5 - A4 - | G4 A4 C5 - G4 . - - | F5 . D5 - A#4 - F4 - | A4 A#4 C5 - A4 . - - |"
    "G4 - A#4 - D5 - G5 - | F5 - D5 - A4 - F4 - | E4 G4 A#4 - A4 - C#5 E5 | D5 . . . - - A3 C4"
)
_CHORDS = "Dm | Dm | Gm | Dm | A# | Dm | A7 | Dm | F | C | A# | F | Gm | Dm | A7 | Dm"


def build(bundle):
    room = Room(bundle, _PALETTE, steps=_STEPS)
    items = Items(room)
    for part in (reception, office, cells, garage, lab, park):
        part.build(room, items)
    room.go_round(_STATION)
    covers.build_ending(room)
    room.finish()
    add_title(bundle, _PALETTE, covers.title(), "Police Station", "警察局", "警察署")
    bundle.sound(
        "bgm.mp3",
        music.compose(
            _MELODY,
            _CHORDS,
            tempo=112,
            lead=synth.piano,
            style="bounce",
            second_lead=synth.horn,
            swing=0.16,
            shaker=True,
        ),
    )
    bundle.sound("whistle.mp3", synth.level(synth.flute(2350, 0.6), 0.3))
