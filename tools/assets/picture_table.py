"""Reads assets/art/pictures.txt, the table of every picture's name, source and size."""

import itertools
import re
from dataclasses import dataclass

from jobs import SIZE_CLASSES, SOURCES, AssetError

ART = SOURCES / "art"
TABLE = ART / "pictures.txt"

BACKGROUND_PIXELS = (800, 1200, 1600, 1920)
DESIGN_WIDTHS = (465, 465, 465, 350)
CELL_PIXELS = (65, 100, 130, 155)


def _divided(pixels, divisors):
    return tuple(value / divisor for value, divisor in zip(pixels, divisors))


# How many pixels one of each measure is in the four size classes.
MEASURES = {
    "units": _divided(BACKGROUND_PIXELS, (465,) * 4),
    "points": _divided(BACKGROUND_PIXELS, DESIGN_WIDTHS),
    "pixels": (1, 1, 1, 1),
    "tiles": (128, 256, 256, 512),  # powers of two, as repeating textures need
    "cells": CELL_PIXELS,
    # The game enlarges these two in the larger classes; drawn this much smaller, they come out a cell wide.
    "monsters": _divided(CELL_PIXELS, (1, 1, 1.25, 1.5)),
    "chickens": _divided(CELL_PIXELS, (1, 1, 1.125, 1.25)),
}


@dataclass
class Picture:
    name: str
    sheet: str  # empty for a picture that is a file of its own
    source: str  # relative to assets/art
    width: float
    height: float
    measure: str
    parameters: dict
    size_classes: list[str]

    def pixels(self, size_class):
        scale = MEASURES[self.measure][SIZE_CLASSES.index(size_class)]
        return round(self.width * scale), round(self.height * scale)


def _value(text):
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    return float(text) if re.fullmatch(r"-?\d+\.\d+", text) else text


def _choices(text):
    """Turns "a,b", "1..3" or "Word:a,:b" into pairs of (text for the name, value for the source)."""
    if span := re.fullmatch(r"(\d+)\.\.(\d+)", text):
        return [(str(number), number) for number in range(int(span[1]), int(span[2]) + 1)]
    return [(choice.split(":")[0], _value(choice.split(":")[-1])) for choice in text.split(",")]


def _read_row(words, lists):
    pattern, source, size, measure, *rest = words
    if measure not in MEASURES:
        raise ValueError(f"unknown measure {measure}")
    width, height = map(_value, size.split("x"))
    settings = dict(word.split("=") for word in rest)
    skipped = settings.pop("skip", "").split(",")
    size_classes = [size_class for size_class in SIZE_CLASSES if size_class not in skipped]
    for key in re.findall(r"{(\w+)}", pattern):
        if key not in settings:
            settings[key] = lists[key]
    for chosen in itertools.product(*map(_choices, settings.values())):
        texts = {key: text for key, (text, _) in zip(settings, chosen)}
        values = {key: value for key, (_, value) in zip(settings, chosen)}
        sheet, _, name = pattern.format(**texts).rpartition("/")
        yield Picture(name, sheet, source.format(**values), width, height, measure, values, size_classes)


def read_table():
    pictures, lists = {}, {}
    for number, line in enumerate(TABLE.read_text().splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        try:
            if words[1] == "=":
                lists[words[0]] = words[2]
                continue
            for picture in _read_row(words, lists):
                if pictures.setdefault(picture.name, picture) is not picture:
                    raise ValueError(f"{picture.name} is listed twice")
        except (ValueError, KeyError, IndexError) as error:
            raise AssetError(f"{TABLE}:{number}: cannot read this row: {error}") from error
    return list(pictures.values())
