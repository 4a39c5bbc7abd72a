"""A small composer: a melody and its chords become a room's looping background music.

    tune = compose(melody="E5 . G5 . C6 . B5 A5 | G5 . . . - - E5 F5 | ...", chords="C Em | ...",
                   tempo=92, lead=synth.music_box, backing=synth.guitar, style="arpeggio")

Bars are parted by "|", and the words of a bar share its time equally. In the melody a word is a note, "."
(hold the last note) or "-" (rest). A chord is a root with one of the endings of `_CHORDS`.
"""

import re

import numpy as np

from content.shared import synth

_CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9),
    "dim": (0, 3, 6),
    "sus4": (0, 5, 7),
}
_LOWEST_BASS_KEY = synth.key_number("E2")
_LOWEST_BACKING_KEY = synth.key_number("G3")
_BASS_LEVEL = 0.5
_BACKING_LEVEL = 0.26
_PEAK = 0.36


def _words(score, beats):
    """Yields (first beat, length in beats, word)."""
    for number, bar in enumerate(score.split("|")):
        words = bar.split()
        if not words:
            raise ValueError(f"bar {number + 1} is empty")
        for index, word in enumerate(words):
            yield (number + index / len(words)) * beats, beats / len(words), word


def _notes(melody, beats):
    notes = []
    for start, length, word in _words(melody, beats):
        if word == "." and notes:
            notes[-1][1] += length
        else:
            notes.append([start, length, word])
    return [(start, length, synth.key_number(word)) for start, length, word in notes if word != "-"]


def _voicing(chord):
    """The chord's bass key, and its keys within the one octave that the backing plays in."""
    match = re.fullmatch(r"([A-G][#b]?)(.*)", chord)
    if not match or match[2] not in _CHORDS:
        raise ValueError(f"'{chord}' is not a chord")
    root = synth.key_number(match[1] + "0")
    keys = sorted(
        _LOWEST_BACKING_KEY + (root + step - _LOWEST_BACKING_KEY) % 12 for step in _CHORDS[match[2]]
    )
    return _LOWEST_BASS_KEY + (root - _LOWEST_BASS_KEY) % 12, keys


# A style turns a chord's keys and length into backing notes: (first beat, length in beats, key).


def _arpeggio(keys, length):
    ladder = keys + [keys[0] + 12] + keys[:0:-1]
    return [(index / 2, 1, ladder[index % len(ladder)]) for index in range(round(length * 2))]


def _waltz(keys, length):
    return [(beat, 0.6, key) for beat in range(1, round(length)) for key in keys]


def _bounce(keys, length):
    return [(beat + 0.5, 0.25, key) for beat in range(round(length)) for key in keys]


def _held(keys, length):
    return [(index * 0.04, length, key) for index, key in enumerate(keys)]


STYLES = {"arpeggio": _arpeggio, "waltz": _waltz, "bounce": _bounce, "held": _held}


def _accompaniment(chords, beats, style, backing):
    """Yields (first beat, length in beats, key, instrument, level)."""
    for start, length, chord in _words(chords, beats):
        root, keys = _voicing(chord)
        yield start, min(length, 2), root, synth.bass, _BASS_LEVEL
        if length >= 4:
            yield start + 2, 2, root + (6 if "dim" in chord else 7), synth.bass, _BASS_LEVEL * 0.7
        for offset, held, key in STYLES[style](keys, length):
            yield start + offset, held, key, backing, _BACKING_LEVEL


def compose(
    melody,
    chords,
    tempo=92,
    beats=4,
    lead=synth.music_box,
    backing=synth.guitar,
    style="arpeggio",
    second_lead=synth.flute,
    swing=0.0,
    shaker=False,
):
    """Plays the tune twice, the second time on `second_lead`, as a sound that loops without a seam.

    `tempo` is in beats a minute; `swing` (up to 0.17) delays the off-beats by that share of a beat.
    """
    bars = melody.count("|") + 1
    if bars != chords.count("|") + 1:
        raise ValueError(f"the melody has {bars} bars and the chords have {chords.count('|') + 1}")
    beat_seconds = 60 / tempo
    verse = bars * beats

    def seconds(beat):
        return (beat + swing * (1 - abs(2 * (beat % 1) - 1))) * beat_seconds

    parts = []
    for first, voice in ((0, lead), (verse, second_lead)):
        tune = [(*note, voice, 1) for note in _notes(melody, beats)]
        for start, length, key, instrument, gain in [*tune, *_accompaniment(chords, beats, style, backing)]:
            accent = 1 if start % 1 == 0 else 0.82
            note = instrument(synth.hertz(key), length * beat_seconds)
            parts.append((seconds(first + start), note * gain * accent))
    if shaker:
        grains = synth.shape(synth.noise(0.1, 4000, 9000), 0.012, 0.025)
        parts += [(seconds(half / 2), grains * (0.22 if half % 2 else 0.1)) for half in range(verse * 4)]
    return synth.level(_looped(synth.reverb(synth.layer(*parts), 0.4, 1.8), seconds(2 * verse)), _PEAK)


def _looped(sound, seconds):
    """Folds whatever rings on past the end back onto the start."""
    count = round(seconds * synth.RATE)
    return np.pad(sound, (0, -len(sound) % count)).reshape(-1, count).sum(axis=0)
