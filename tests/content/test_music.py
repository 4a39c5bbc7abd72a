"""The composer keeps time and pitch, loops without a seam and refuses a faulty score."""

import unittest

import numpy
import support  # noqa: F401 - puts the repository on the path

from content.shared import music, synth


class MusicTest(unittest.TestCase):
    def test_a_tune_lasts_its_bars_twice_and_its_last_note_rings_on_into_the_start(self):
        tune = music.compose("- - - | - - A5", "C | F", tempo=120, beats=3, second_lead=synth.bell, swing=0.1)

        self.assertEqual(len(tune), 6 * synth.RATE)
        opening = numpy.abs(numpy.fft.rfft(tune[: synth.RATE // 4], synth.RATE))
        self.assertAlmostEqual(700 + opening[700:].argmax(), 880, delta=3)
        self.assertLessEqual(abs(tune[0] - tune[-1]), numpy.abs(numpy.diff(tune)).max())

    def test_a_faulty_score_is_refused_with_the_fault_named(self):
        for melody, chords, fault in (
            ("C5 | D5", "C", "2 bars"),
            ("H5", "C", "'H5' is not a note"),
            ("C5", "Cx9", "'Cx9' is not a chord"),
            ("C5 | ", "C | G", "bar 2 is empty"),
        ):
            with self.subTest(fault), self.assertRaisesRegex(ValueError, fault):
                music.compose(melody, chords)
