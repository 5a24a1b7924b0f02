"""Renders the ABC scores in assets/music/ to Ogg Vorbis.

A score says how it ends in a comment of its header: `% plays: looped`, or `% plays: once, within 4.5 s`.
"""

import re
import tempfile
from pathlib import Path

import numpy as np

from jobs import COMMON, SOURCES, AssetError, Job, run_tool

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 44100
LOUDNESS = 0.16  # RMS of every piece; high, because the music volume starts at a quarter
KNEE, CEILING = 0.6, 0.88  # peaks are rounded off between these, leaving room for the codec's overshoot
FADE_SECONDS = 0.4


def write_midi(score, midi):
    # abc2midi reports a bar of the wrong length, and most other slips, yet exits with success.
    report = run_tool("abc2midi", score, "-o", midi).decode()
    if complaints := re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE):
        raise AssetError("; ".join(complaints))


def written_seconds(midi):
    """The length of the piece in whole bars. A piece keeps one tempo and one metre."""
    events = run_tool("mftext", midi).decode()
    ticks_per_quarter = int(re.search(r"division=(\d+)", events)[1])
    seconds_per_quarter = int(re.search(r"quarter-note=(\d+)", events)[1]) / 1e6
    beats, beat_unit = map(int, re.search(r"signature=(\d+)/(\d+)", events).groups())
    quarters_per_bar = 4 * beats / beat_unit
    quarters = max(map(int, re.findall(r"Time=(\d+)", events))) / ticks_per_quarter
    return round(quarters / quarters_per_bar) * quarters_per_bar * seconds_per_quarter


def synthesise(midi, raw):
    """Returns stereo frames, including the last notes' ring."""
    run_tool(
        *("fluidsynth", "-niq", "-f", "/dev/null", "-r", RATE, "-C", "0", "-o", "synth.reverb.room-size=0.45"),
        *("-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi),
    )
    return np.fromfile(raw, np.float32).reshape(-1, 2)


def close_loop(frames, seconds):
    """Cuts at the last bar line and lays what still rings over the start, as a second pass would hear it."""
    length = round(seconds * RATE)
    loop, ring = frames[:length].copy(), frames[length:]
    loop[: len(ring)] += ring
    return loop


def fade_out(frames, seconds):
    piece = frames[: int(seconds * RATE)].copy()
    fade = np.linspace(1, 0, int(FADE_SECONDS * RATE))
    piece[-len(fade) :] *= fade[:, None]
    return piece


def master(frames):
    frames = frames * (LOUDNESS / np.sqrt(np.mean(frames**2)))
    excess = np.maximum(np.abs(frames) - KNEE, 0)
    headroom = CEILING - KNEE
    return frames - np.sign(frames) * (excess - headroom * np.tanh(excess / headroom))


def render(score, target):
    ending = re.search(r"^% plays: (?:looped|once, within ([\d.]+) s)$", score.read_text(), re.MULTILINE)
    if not ending:
        raise AssetError("no '% plays:' line")
    with tempfile.TemporaryDirectory() as work:
        midi = Path(work) / "score.mid"
        write_midi(score, midi)
        seconds = written_seconds(midi)
        frames = synthesise(midi, Path(work) / "score.raw")

    if ending[1] is None:
        frames = close_loop(frames, seconds)
    elif seconds <= float(ending[1]):
        frames = fade_out(frames, float(ending[1]))
    else:
        raise AssetError(f"lasts {seconds:.2f} s, but must end within {ending[1]} s")
    pcm = (master(frames) * 32767).astype("<i2").tobytes()
    run_tool("oggenc", "--quiet", "--raw", "--raw-rate", RATE, "-q", 4, "--serial", 1, "-o", target, "-", stdin=pcm)


def music_job(score):
    output = f"{COMMON}/{score.stem}.ogg"
    return Job(score, [output], [Path(__file__), score], lambda folder: render(score, folder / output))


def jobs():
    return [music_job(score) for score in sorted(SOURCES.glob("music/*.abc"))]
