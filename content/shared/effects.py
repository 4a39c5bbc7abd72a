"""The sound effects that ship with the lobby, where every room finds them: `EFFECTS` maps file to maker."""

from content.shared.synth import (
    bell,
    horn,
    layer,
    level,
    marimba,
    music_box,
    noise,
    reverb,
    run,
    shape,
    struck,
    swell,
    tone,
)


def _tick(pitch, seconds=0.06):
    """A small hard click."""
    body = struck(pitch, seconds, [(1, 1, 0.012), (2.3, 0.4, 0.006)])
    return body + 0.4 * shape(noise(seconds, pitch, pitch * 3), 0.001, 0.005)


def _thump(pitch, seconds=0.25):
    """Wood meeting wood."""
    body = shape(tone([pitch * 1.3, pitch, pitch * 0.9], seconds, (1, 0.4, 0.2)), 0.002, seconds / 5)
    return body + 0.5 * shape(noise(seconds, pitch, pitch * 7), 0.001, 0.02)


def _bubble(pitch):
    return shape(tone([pitch, pitch * 1.9], 0.09), 0.005, 0.03)


def _series(step, sounds):
    return layer(*((index * step, sound) for index, sound in enumerate(sounds)))


def _step():
    return layer(0.3 * swell(noise(0.18, 500, 1800)), (0.02, shape(tone([330, 440], 0.12), 0.01, 0.035)))


def _shutter():
    return layer(_tick(1900), (0.02, 0.25 * swell(noise(0.08, 2000, 5000))), (0.1, _tick(1300)))


def _door():
    creak = swell(tone([210, 290, 260, 340], 0.5, (0.5, 0.6, 0.5, 0.3, 0.2), 0.04, 31))
    return layer(
        _tick(700), (0.07, _tick(520)), (0.12, 0.2 * creak), (0.1, 0.25 * swell(noise(0.6, 120, 500)))
    )


def _water():
    bubbles = _series(0.085, map(_bubble, (420, 610, 500, 720, 460, 660, 800, 560, 880, 700)))
    return layer(0.5 * swell(noise(1.1, 700, 3500)), (0.1, 0.6 * bubbles))


def _snip(seed):
    return layer(0.6 * swell(noise(0.11, 2500, 6500, seed)), (0.09, _tick(1700)))


def _rustle(low, high):
    lengths = (0.12, 0.08, 0.16, 0.07, 0.2)
    return _series(0.065, (swell(noise(seconds, low, high, seed)) for seed, seconds in enumerate(lengths)))


def _clink(pitch):
    return struck(pitch, 0.5, [(1, 1, 0.11), (1.58, 0.5, 0.07), (2.71, 0.3, 0.04)])


def _fire():
    crackles = ((start, 0.4 * _tick(1500 + 900 * start)) for start in (0.2, 0.33, 0.39, 0.6, 0.74))
    return layer(shape(noise(1, 100, 800), 0.12, 0.5, 0.3), *crackles)


def _fanfare():
    chord = run(horn, "E4 G4 C5", 0, 0.8) * 0.6
    return reverb(
        layer(run(horn, "G4 G4 A4 B4", 0.14, 0.13), (0.56, chord), (0.56, run(bell, "C6", 0) * 0.4))
    )


def _at(peak, make):
    return lambda: level(make(), peak)


EFFECTS = {
    # What the engine itself plays.
    "leftright.mp3": _at(0.25, _step),
    "itemget.mp3": _at(0.45, lambda: reverb(run(music_box, "G5 C6 E6", 0.075, 0))),
    "code_panel.mp3": _at(0.3, lambda: layer(_tick(900), marimba(660, 0) * 0.5)),
    "openqita.mp3": _at(0.5, lambda: reverb(layer(_tick(600) * 2, (0.1, run(marimba, "C5 E5 G5 C6", 0.08))))),
    "hint.wav": _at(0.3, lambda: run(music_box, "E5 B5", 0.11, 0)),
    "clap.mp3": _at(0.4, _shutter),
    # For the rooms' scripts.
    "beep.mp3": _at(0.22, lambda: shape(tone(990, 0.14, (1, 0, 0.1)))),
    "bell.mp3": _at(0.4, lambda: run(bell, "A5 A5", 0.2)),
    "chime.mp3": _at(0.4, lambda: reverb(run(bell, "C5 G5 E6", 0.14))),
    "click.mp3": _at(0.35, lambda: _tick(1200, 0.1)),
    "coin.mp3": _at(0.3, lambda: _series(0.08, map(_clink, (1980, 2640)))),
    "cut.mp3": _at(0.35, lambda: _series(0.22, map(_snip, (1, 2)))),
    "dig.mp3": _at(0.4, lambda: _series(0.35, [layer(_thump(110), _rustle(300, 1500) * 0.5)] * 2)),
    "door.mp3": _at(0.45, _door),
    "drawer.mp3": _at(0.45, lambda: layer(0.6 * swell(noise(0.4, 180, 900)), (0.32, _thump(170, 0.15)))),
    "fanfare.mp3": _at(0.5, _fanfare),
    "fire.mp3": _at(0.4, _fire),
    "glass.mp3": _at(0.35, lambda: _series(0.05, map(_clink, (2100, 2900, 1750, 3300, 2500)))),
    "knock.mp3": _at(0.5, lambda: _series(0.17, map(_thump, (190, 180, 190)))),
    "locked.mp3": _at(
        0.4, lambda: _series(0.075, (layer(_tick(p), _thump(p / 3, 0.1)) for p in (620, 480) * 2))
    ),
    "magic.mp3": _at(0.35, lambda: reverb(run(music_box, "C5 D5 E5 G5 A5 C6 D6 E6 G6", 0.055, 0), 0.5)),
    "meow.mp3": _at(0.3, lambda: swell(tone([520, 760, 800, 700, 480], 0.6, (1, 0.8, 0.5, 0.2), 0.01))),
    "metal.mp3": _at(0.35, lambda: layer(_clink(640), _tick(900))),
    "motor.mp3": _at(
        0.3, lambda: shape(tone([70, 120, 125, 122, 80], 1.2, [0.5] * 6, 0.05, 24), 0.1, None, 0.3)
    ),
    "paper.mp3": _at(0.25, lambda: _rustle(1500, 6000)),
    "pop.mp3": _at(0.4, lambda: _bubble(380)),
    "screw.mp3": _at(0.3, lambda: _series(0.07, map(_tick, (1000, 1100, 1200) * 3))),
    "siren.mp3": _at(0.25, lambda: shape(tone([600, 850] * 3 + [600], 1.8, (1, 0.2, 0.1)), 0.1, None, 0.5)),
    "slide.mp3": _at(0.35, lambda: swell(noise(0.7, 150, 700))),
    "spray.mp3": _at(0.25, lambda: shape(noise(0.8, 2000, 6500), 0.04, None, 0.35)),
    "switch.mp3": _at(0.4, lambda: _series(0.05, map(_tick, (800, 1250)))),
    "thud.mp3": _at(0.55, lambda: _thump(95, 0.4)),
    "tweet.mp3": _at(
        0.22, lambda: _series(0.13, (swell(tone([p, p * 1.4, p], 0.1)) for p in (2100, 2100, 2500)))
    ),
    "unlock.mp3": _at(
        0.45,
        lambda: layer(
            _tick(1400), (0.09, _tick(1100)), (0.24, _thump(260, 0.14)), (0.24, 0.4 * _clink(1250))
        ),
    ),
    "water.mp3": _at(0.35, _water),
    "whoosh.mp3": _at(0.3, lambda: swell(noise(0.45, 400, 2000))),
    "wrong.mp3": _at(0.4, lambda: run(marimba, "E4 C4", 0.16)),
}
