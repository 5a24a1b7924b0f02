"""The built music and effects, decoded and measured."""

import functools
import io
import subprocess
import unittest
import wave

import numpy as np

from built import COMMON

RATE = 44100
LOOPS = {"song0": 45, "song1": 45, "song2": 45, "Level_Select_Song": 45, "WinSongLoop": 10}  # least seconds
JINGLES = {"ZoSong": 4.5, "Intro_Music": 6, "WinFanFare": 3.75, "GameOverSong": 8}  # most seconds
FIRST_RUN_MUSIC_VOLUME = 0.25

# How many copies of each effect ordinary play starts in one frame.
EFFECTS = {
    "foodSetDown": 6,
    **dict.fromkeys(("food", "food2", "bubbleMoveUp"), 4),
    **dict.fromkeys(("toastBurnt", "iceBreak", "bubble", "bubblePop", "Conveir"), 3),
    **dict.fromkeys(("fire", "powerUp", "chicken", "ShiftColor"), 2),
    **dict.fromkeys(("bubbleX", "monster_bite", "monster_bite2", "monster_bite3", "coinsSound", "PausedSound"), 1),
}


def decode(*command):
    """Returns frames x channels, full scale being 1."""
    with wave.open(io.BytesIO(subprocess.run(command, capture_output=True, check=True).stdout)) as sound:
        assert sound.getframerate() == RATE
        return np.frombuffer(sound.readframes(-1), "<i2").reshape(-1, sound.getnchannels()) / 32768


@functools.cache
def music(name):
    return decode("oggdec", "--quiet", "-o", "-", COMMON / f"{name}.ogg")


def effect(name):
    return decode("lame", "--quiet", "--decode", COMMON / f"{name}.mp3", "-")


def peak(frames):
    return np.abs(frames).max()


def rms(frames):
    return np.sqrt(np.mean(frames**2))


def first(seconds, frames):
    return frames[: int(seconds * RATE)]


def last(seconds, frames):
    return frames[-int(seconds * RATE) :]


class Music(unittest.TestCase):
    def test_pieces_are_equally_loud_and_do_not_clip(self):
        for name in LOOPS | JINGLES:
            self.assertAlmostEqual(rms(music(name)), 0.16, delta=0.02, msg=name)
            self.assertLess(peak(music(name)), 0.99, name)

    def test_loops_join_without_gap_or_click(self):
        for name, seconds in LOOPS.items():
            with self.subTest(name):
                frames = music(name)
                self.assertGreaterEqual(len(frames) / RATE, seconds)
                self.assertGreater(rms(last(0.2, frames)), 0.01)
                self.assertGreater(rms(first(0.01, frames)), rms(last(0.01, frames)) / 3)
                usual_step = peak(np.diff(last(0.05, frames), axis=0))
                self.assertLess(peak(frames[0] - frames[-1]), max(usual_step, 0.02))

    def test_jingles_die_away_before_their_screens_move_on(self):
        for name, seconds in JINGLES.items():
            self.assertLessEqual(len(music(name)) / RATE, seconds, name)
            self.assertLess(peak(last(0.01, music(name))), 0.02, name)


class Effects(unittest.TestCase):
    def test_effects_start_at_once_and_end_cleanly(self):
        for name in EFFECTS:
            with self.subTest(name):
                frames = effect(name)
                self.assertGreater(peak(first(0.02, frames)), peak(frames) / 5)
                self.assertLess(peak(last(0.001, frames)), 0.01)
                self.assertLess(len(frames) / RATE, 1.5)

    def test_effects_are_heard_over_the_music_and_stack_without_clipping(self):
        song = FIRST_RUN_MUSIC_VOLUME * music("song0")
        for name, copies in EFFECTS.items():
            with self.subTest(name):
                loudest = peak(effect(name))
                self.assertGreater(loudest, 2 * rms(song))
                self.assertLess(copies * loudest + peak(song), 1)
