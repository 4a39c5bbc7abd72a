"""Detective: Mary has fainted at home in Baker Street, and Vudov finds out why. She is hungry.

Outside are the street (s00) and the bakery (s01). Inside, the arrows go round the parlour (s02), the music
room (s03), the study (s04) and the kitchen (s05). What unlocks what, by hint step:

    1 umbrella > 2 door key > 3 front door
    cakes in the bakery's window > 4 lens, with 5 rim > 6 magnifier
    7 music sheet, magnified > 8 tune > 9 piano > heart key > 12 flour
    thread on the case board > 10 stethoscope > 11 Mary's dream > 16 strawberries
    13 footprints, magnified > 14 safe > coin > 15 milk, with flour > 17 batter
    18 painting > matches > 19 stove, with batter > 20 pancakes, with strawberries > 21 tea > 22 Mary wakes
"""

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

_MELODY = ("A4 - C5 - E5 . D#5 E5 | C5 - A4 - E4 . - - | F4 - A4 - D5 . C#5 D5 | B4 - G#4 - E4 . - - |"
           "A4 - C5 - E5 . A5 G5 | F5 - D5 - A4 . D5 F5 | E5 - C5 A4 B4 - G#4 B4 | A4 . - E4 A4 - - - |"
           "C5 - E5 - G5 . F#5 G5 | D5 - B4 - G4 . - - | A4 - C5 - F5 . E5 F5 | E5 - C5 - G4 . - - |"
           "F5 - D5 - A4 - D5 - | E5 - C5 - A4 - C5 - | B4 C5 D5 - G#4 A4 B4 - | A4 . . . - - E4 G#4")
_CHORDS = "Am | Am | Dm | E7 | Am | Dm | Am E7 | Am | C | G | F | C | Dm | Am | E7 | Am"


def build(bundle):
    room = Room(bundle, _PALETTE, steps=22)
    items = Items(room)
    for part in (street, bakery, parlour, music_room, study, kitchen):
        part.build(room, items)
    for index, name in enumerate(_INDOORS):
        room.place(name).arrow("left", _INDOORS[index - 1])
        room.place(name).arrow("right", _INDOORS[(index + 1) % len(_INDOORS)])
    covers.build_ending(room)
    room.finish(STORY)
    add_title(bundle, _PALETTE, covers.title(), "Detective", "偵探", "探偵")
    bundle.sound("bgm.mp3", music.compose(_MELODY, _CHORDS, tempo=104, lead=synth.marimba, style="bounce",
                                          second_lead=synth.clarinet, swing=0.12))
