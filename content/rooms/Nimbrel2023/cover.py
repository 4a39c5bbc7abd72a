"""The room's title picture, its icon in the lobby, its waltz and its own sounds."""

from content.roomkit import add_title
from content.rooms.Nimbrel2023 import big_wheel, carousel, park, people
from content.shared import draw as d
from content.shared import music, synth

_MELODY = """G4 C5 E5 | G5 . E5 | A5 G5 E5 | G5 . . | F5 D5 B4 | F5 . D5 | E5 D5 C5 | G4 . . |
             A4 C5 F5 | A5 . F5 | G5 E5 C5 | E5 . G5 | F5 E5 D5 | B4 . D5 | C5 E5 G5 | C6 . - |
             E5 . A5 | C6 B5 A5 | G5 . E5 | B4 . . | F5 . A5 | C6 A5 F5 | D5 E5 F#5 | G5 . . |
             A5 G5 F5 | C5 . A5 | G5 F5 E5 | C5 . G5 | F5 E5 D5 | G4 B4 D5 | C5 . . | - - -"""
_CHORDS = """C | C | C | C | G7 | G7 | C | C | F | F | C | C | Dm | G7 | C | C |
             Am | Am | Em | Em | F | F | D7 | G | F | F | C | C | Dm | G7 | C | C"""


def icon():
    return d.svg(
        360,
        360,
        d.rect(0, 0, 360, 360, d.linear(*park.SUNSET)),
        d.put(250, 140, big_wheel.whole(), scale=0.48),
        park.far_tent(40, 320, 0.8, park.BERRY),
        d.ellipse(180, 380, 300, 80, d.shaded(park.LAWN)),
        d.drop_shadow(d.put(146, 374, people.zedozizu("happy", people.RIGHT_UP, True), scale=0.86)),
    )


def _title_art():
    return d.join(
        park.sky(park.SUNSET, 880),
        park.cloud(90, 170),
        park.cloud(680, 110, 1.2),
        park.bunting((-125, 20), (875, 20), 60, 18),
        park.hills(880),
        park.paving(880, "#f6d6cf"),
        d.put(560, 660, big_wheel.whole(), scale=0.7),
        d.put(-50, 450, carousel.whole(), scale=0.54),
        park.front_flowers(),
        people.stand(people.UNCLE, 610, 1070, "wave", "happy", 0.62),
        people.stand(people.VUDOV, 160, 1070, "jump", "laugh", 0.72),
        d.contact_shadow(375, 1066, 100),
        d.put(375, 1066, people.zedozizu("happy", people.ARMS_UP, True), scale=0.9),
    )


def _add_sounds(bundle):
    bundle.sound(
        "bgm.mp3",
        music.compose(
            _MELODY,
            _CHORDS,
            tempo=150,
            beats=3,
            lead=synth.flute,
            backing=synth.marimba,
            style="waltz",
            second_lead=synth.music_box,
        ),
    )
    for note in carousel.NOTES:
        bundle.sound(f"organ_{note}.mp3", synth.level(synth.flute(synth.hertz(note), 0.35), 0.35))
    toot = synth.layer(*(synth.flute(synth.hertz(note), 0.25) for note in ("E5", "G5", "A5")))
    bundle.sound("whistle.mp3", synth.level(synth.layer(toot, (0.35, toot)), 0.3))
    honk = synth.swell(synth.tone([330, 440, 400], 0.18, (1, 0.7, 0.6, 0.3)))
    bundle.sound("honk.mp3", synth.level(synth.layer(honk, (0.22, honk)), 0.3))


# The park is reached from the other rooms' menus, which know it by this name alone.
NAME = "Zedozizu Land"


def add(bundle):
    add_title(bundle, park.PALETTE, _title_art(), NAME, NAME, NAME)
    _add_sounds(bundle)
