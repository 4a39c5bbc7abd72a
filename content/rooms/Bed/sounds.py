"""The room's lullaby, and the two sounds that only a bedroom needs."""

from content.shared import music, synth

_MELODY = (
    "A4 . C5 | F5 . E5 | D5 . Bb4 | C5 . . | Bb4 . D5 | A4 . C5 | G4 A4 Bb4 | G4 . . |"
    "A4 . C5 | F5 . A5 | G5 F5 D5 | Db5 . . | C5 . A4 | Bb4 . G4 | A4 . G4 | F4 . . |"
    "D5 . F5 | E5 . C5 | D5 C5 Bb4 | A4 . . | Bb4 . D5 | C5 . F5 | E5 D5 E5 | C5 . - "
)
_CHORDS = (
    "F | Am | Bb | F | Gm | F | C7 | C | F | Dm | Bb | Bbm | F | Gm | C7 | F |"
    "Bb | Am | Gm | Dm | Bb | F | C | C7"
)


def add(bundle):
    lullaby = music.compose(
        _MELODY, _CHORDS, tempo=96, beats=3, backing=synth.piano, style="waltz", second_lead=synth.clarinet
    )
    bundle.sound("bgm.mp3", lullaby)
    bundle.sound("alarm.mp3", synth.level(synth.run(synth.bell, "A5 C6 " * 5, 0.06), 0.3))
    yawn = synth.tone([190, 290, 310, 240, 170, 140], 1.1, (1, 0.6, 0.25, 0.1), 0.01)
    bundle.sound("yawn.mp3", synth.level(synth.swell(yawn), 0.28))
