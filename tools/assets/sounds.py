"""Synthesises the sound effects described in assets/sounds/effects.toml, and encodes them as MP3."""

import tomllib
import zlib
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from jobs import COMMON, SOURCES, AssetError, Job, run_tool

RECIPES = SOURCES / "sounds" / "effects.toml"
RATE = 44100

# Each wave's partials: (frequency relative to the pitch, amplitude, how much faster than the note it dies).
WAVES = {
    "sine": [(1, 1, 0)],
    "wood": [(1, 1, 0), (3.9, 0.35, 14), (9.2, 0.1, 30)],
    "bell": [(1, 1, 0), (2, 0.35, 3), (2.76, 0.25, 6), (5.4, 0.12, 12)],
    "reed": [(n, 1 / n, 0) for n in range(1, 12, 2)],
    "voice": [(n, 1 / n, 0) for n in range(1, 30)],
}


@dataclass
class Layer:
    """One strand of an effect; effects.toml explains the fields."""

    wave: str
    length: float
    pitch: tuple = ()
    band: tuple = ()
    at: tuple = (0,)
    steps: tuple = ()
    gain: float = 1
    attack: float = 0.002
    decay: float = 4
    vibrato: tuple = (0, 0)
    grains: float = 0


def tone(layer, time, semitones):
    progress = time / layer.length
    octaves = np.interp(progress, np.linspace(0, 1, len(layer.pitch)), np.log2(layer.pitch))
    rate, depth = layer.vibrato
    frequency = 2 ** (octaves + (semitones + depth * np.sin(2 * np.pi * rate * time)) / 12)
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(
        amplitude * np.sin(ratio * phase) * np.exp(-damping * progress)
        for ratio, amplitude, damping in WAVES[layer.wave]
        if ratio * frequency.max() < RATE / 2
    )


def noise(layer, time, random):
    hiss = random.standard_normal(len(time))
    if not layer.grains:
        return hiss
    snaps = (random.random(len(time)) < layer.grains / RATE) * random.uniform(0.3, 1, len(time))
    snaps[0] = 1
    return hiss * np.convolve(snaps, np.exp(-time[:400] / 0.0015))[: len(time)]


def band_pass(samples, low, high):
    frequency = np.maximum(np.fft.rfftfreq(len(samples), 1 / RATE), 1)
    response = 1 / np.sqrt((1 + (low / frequency) ** 6) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(samples) * response, len(samples))


def note(layer, semitones, random):
    time = np.arange(int(layer.length * RATE)) / RATE
    samples = noise(layer, time, random) if layer.wave == "noise" else tone(layer, time, semitones)
    if layer.band:
        samples = band_pass(samples, *layer.band)
    progress = time / layer.length
    samples *= np.minimum(time / layer.attack, 1) * np.exp(-layer.decay * progress) * (1 - progress**6)
    return samples * layer.gain / np.abs(samples).max()


def synthesise(name, recipe):
    random = np.random.default_rng(zlib.crc32(name.encode()))
    layers = [Layer(**fields) for fields in recipe["layers"]]
    mix = np.zeros(int(max(max(layer.at) + layer.length for layer in layers) * RATE) + 1)
    for layer in layers:
        for start, semitones in zip(layer.at, layer.steps or [0] * len(layer.at), strict=True):
            samples = note(layer, semitones, random)
            mix[int(start * RATE) :][: len(samples)] += samples
    return mix * recipe["peak"] / np.abs(mix).max()


def sound_job(name, recipe):
    output = f"{COMMON}/{name}.mp3"

    def run(folder):
        pcm = (synthesise(name, recipe) * 32767).astype("<i2").tobytes()
        run_tool("lame", "--quiet", "-r", "-s", RATE / 1000, "-m", "m", "-V", 2, "-", folder / output, stdin=pcm)

    return Job(RECIPES, [output], [Path(__file__), repr(recipe)], run)


def jobs():
    try:
        recipes = tomllib.loads(RECIPES.read_text())
    except tomllib.TOMLDecodeError as error:
        raise AssetError(f"{RECIPES}: {error}") from error
    return [sound_job(name, recipe) for name, recipe in recipes.items()]
