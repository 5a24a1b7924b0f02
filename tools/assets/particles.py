"""Turns each effect in assets/particles into a property list for each size class.

A source gives its lengths in the `measure` that it names (see picture_table.py), and may override values in a
table named after a size class. The game wants design points.
"""

import plistlib
import tomllib

from jobs import SIZE_CLASSES, SOURCES, AssetError, Job
from picture_table import MEASURES

LENGTHS = ("speed", "startSize", "endSize", "gravityX", "gravityY", "offsetX", "offsetY", "spreadX", "spreadY")


def in_points(effect, size_class):
    index = SIZE_CLASSES.index(size_class)
    values = {key: value for key, value in effect.items() if key not in SIZE_CLASSES} | effect.get(size_class, {})
    scale = MEASURES[values.pop("measure")][index] / MEASURES["points"][index]
    return {key: value * scale if key.removesuffix("Variance") in LENGTHS else value for key, value in values.items()}


def effect_job(source, size_class):
    try:
        text = plistlib.dumps(in_points(tomllib.loads(source.read_text()), size_class))
    except (tomllib.TOMLDecodeError, KeyError, TypeError) as error:
        raise AssetError(f"{source}: {error!r}") from error
    output = f"{size_class}/{source.stem}.plist"
    return Job(source, [output], [text.decode()], lambda folder: (folder / output).write_bytes(text))


def jobs():
    sources = sorted(SOURCES.glob("particles/*.toml"))
    return [effect_job(source, size_class) for source in sources for size_class in SIZE_CLASSES]
