"""The station's march, and the sounds that only this room makes."""

from content.shared import music, synth

_MELODY = (
    "F4 - A4 C5 F5 . C5 - | D5 C5 Bb4 A4 C5 . - - | Bb4 - D5 Bb4 A4 - C5 A4 | G4 A4 Bb4 A4 G4 . - - |"
    "F4 - A4 C5 F5 . A5 - | G5 F5 E5 F5 D5 . - - | C5 - F5 A5 G5 - E5 C5 | F5 . C5 A4 F4 . - - |"
    "D5 . F5 . D5 . F5 . | C5 . F5 . C5 . A4 . | Bb4 - G4 Bb4 E5 - D5 - | C5 . A4 . C5 . - - |"
    "D5 . F5 . D5 . F5 G5 | A5 . F5 . D5 . - - | G5 F5 D5 Bb4 C5 - E5 G5 | F5 . . . - - C5 -"
)
_CHORDS = "F | F | Bb F | C7 | F | Bb | F C7 | F | Bb | F | C7 | F | Bb | Dm | Gm C7 | F"


def _bark():
    woof = synth.shape(synth.tone([260, 430, 330, 190], 0.16, (1, 0.9, 0.7, 0.5, 0.3, 0.2)), 0.01, None, 0.06)
    return synth.level(synth.layer(woof, (0.24, woof)), 0.35)


def _whistle():
    return synth.level(synth.swell(synth.tone([1100, 1500, 1620, 1650], 1.3, (1, 0.1), 0.012, 14)), 0.16)


def add_sounds(bundle):
    bundle.sound(
        "bgm.mp3",
        music.compose(
            _MELODY,
            _CHORDS,
            tempo=112,
            lead=synth.horn,
            backing=synth.piano,
            style="bounce",
            second_lead=synth.flute,
            shaker=True,
        ),
    )
    bundle.sound("bark.mp3", _bark())
    bundle.sound("kettle.mp3", _whistle())
