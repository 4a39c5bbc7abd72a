"""Sound synthesis: a sound is a numpy array of mono samples between -1 and 1, at `RATE` a second.

This module holds the building blocks and the instruments; `effects` and `music` are made of them.
"""

import re

import numpy as np

RATE = 44100

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_RELEASE_SECONDS = 0.02


def key_number(name):
    """The number of a note such as "C4" (60), "F#5" or "Bb3"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    return _SEMITONES[match[1]] + _ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def hertz(note):
    """The pitch of a note, given by name or by number."""
    return 440 * 2 ** (((key_number(note) if isinstance(note, str) else note) - 69) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def shape(sound, attack=0.004, decay=None, release=_RELEASE_SECONDS):
    """Fades a sound in and out, so that it can't click; it dies away with the time constant `decay`."""
    time = np.arange(len(sound)) / RATE
    level = np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)
    return sound * level * (np.exp(-time / decay) if decay else 1)


def swell(sound):
    """Lets a sound rise and fall smoothly over its whole length."""
    return sound * np.hanning(len(sound))


def tone(pitch, seconds, overtones=(1,), vibrato=0, vibrato_hertz=5.5):
    """A steady tone; `pitch` is in hertz, or a list of pitches to glide through."""
    time = times(seconds)
    stops = np.atleast_1d(pitch)
    pitches = np.interp(time, np.linspace(0, seconds, len(stops)), stops)
    phase = 2 * np.pi * np.cumsum(pitches * (1 + vibrato * np.sin(2 * np.pi * vibrato_hertz * time))) / RATE
    return sum(level * np.sin(phase * (index + 1)) for index, level in enumerate(overtones))


def noise(seconds, low, high, seed=1):
    """Noise between two pitches in hertz, the same in every build."""
    count = len(times(seconds))
    pitches = np.fft.rfftfreq(count, 1 / RATE) + 1
    spectrum = np.fft.rfft(np.random.default_rng(seed).standard_normal(count))
    return level(np.fft.irfft(spectrum / (1 + (low / pitches) ** 4) / (1 + (pitches / high) ** 4), count), 1)


def struck(pitch, seconds, partials):
    """Something that rings when hit; a partial is (pitch ratio, level, decay in seconds)."""
    time = times(seconds)
    return shape(
        sum(
            gain * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-time / decay)
            for ratio, gain, decay in partials
            if pitch * ratio < RATE / 2
        ),
        attack=0.003,
        release=seconds / 4,
    )


def layer(*parts):
    """Mixes sounds; a part is a sound or (start in seconds, sound)."""
    placed = [part if isinstance(part, tuple) else (0, part) for part in parts]
    placed = [(round(start * RATE), sound) for start, sound in placed]
    mixed = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        mixed[start : start + len(sound)] += sound
    return mixed


def run(instrument, notes, step, seconds=0.3):
    """Plays notes such as "C5 E5 G5", one every `step` seconds."""
    return layer(
        *((index * step, instrument(hertz(note), seconds)) for index, note in enumerate(notes.split()))
    )


def reverb(sound, amount=0.25, seconds=1.2):
    """Puts a sound in a room; the result is longer by the room's ring."""
    room = shape(noise(seconds, 200, 4000, seed=7), attack=0.02, decay=seconds / 6)
    count = len(sound) + len(room)
    size = 1 << count.bit_length()
    echo = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room / np.linalg.norm(room), size))[:count]
    return layer(sound, echo * amount * 0.5)


def level(sound, peak):
    """Scales a sound so that its loudest sample is `peak`."""
    return sound * (peak / np.abs(sound).max())


# Instruments: each takes a pitch in hertz and the length of the note in seconds.


def music_box(pitch, seconds):
    return struck(pitch, seconds + 1.2, [(1, 1, 0.5), (2, 0.16, 0.25), (4.02, 0.1, 0.09), (6.3, 0.04, 0.03)])


def bell(pitch, seconds):
    return struck(
        pitch, seconds + 1.5, [(1, 0.8, 0.7), (2.01, 0.25, 0.45), (2.76, 0.2, 0.3), (5.4, 0.06, 0.1)]
    )


def marimba(pitch, seconds):
    return struck(pitch, seconds + 0.5, [(1, 1.2, 0.2), (4, 0.22, 0.045), (9.9, 0.04, 0.012)])


def piano(pitch, seconds):
    strings = [
        (n * detune, 0.5 / n**1.7, 0.9 / n**0.7) for n in range(1, 7) for detune in (0.9994, 1.0006)
    ]
    return struck(pitch, seconds + 0.3, strings)


def guitar(pitch, seconds):
    return struck(pitch, seconds + 0.3, [(n, 0.85 / n**1.4, 0.45 / n**0.8) for n in range(1, 8)])


def bass(pitch, seconds):
    return struck(pitch, seconds + 0.1, [(1, 1, 0.5), (2, 0.45, 0.25), (3, 0.15, 0.12)])


def flute(pitch, seconds):
    return 0.55 * shape(tone(pitch, seconds + 0.05, (1, 0.2, 0.07), vibrato=0.004), 0.05, 3, 0.1)


def clarinet(pitch, seconds):
    return 0.5 * shape(tone(pitch, seconds, (1, 0.03, 0.35, 0.02, 0.12), vibrato=0.002), 0.03, 2, 0.07)


def horn(pitch, seconds):
    return 0.45 * shape(tone(pitch, seconds, (1, 0.6, 0.35, 0.16, 0.06), vibrato=0.003), 0.04, 1.5, 0.08)


def strings(pitch, seconds):
    players = sum(tone(pitch * detune, seconds + 0.3, (1, 0.35, 0.16, 0.07)) for detune in (0.997, 1.003))
    return 0.22 * shape(players, attack=0.25, release=0.4)
