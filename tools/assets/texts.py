"""Assembles InGameText.json from one file for each language, and sizes every text to fit its place.

assets/text/layout.toml names the keys and the room that each has; assets/text/languages/ holds the words.
"""

import json
import math
import tomllib
from pathlib import Path

from PIL import ImageFont

import fonts
from jobs import COMMON, SOURCES, AssetError, Job

LAYOUT = SOURCES / "text" / "layout.toml"
LANGUAGES = SOURCES / "text" / "languages"
OUTPUT = f"{COMMON}/InGameText.json"

DESIGN_FONT_SIZE = 15  # the larger of the game's two, relative to its pictures
MEASURING_SIZE = 200
SMALLEST_SHARE = 0.75  # a text that must shrink further than this needs shorter words instead


def read_toml(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise AssetError(f"{path.name}: {error}") from error


def check_complete(language, texts, places):
    keys = {key for place in places.values() for key in place["room"]}
    if missing := sorted(key for key in keys if not texts.get(key, "").strip()):
        raise AssetError(f"{language} lacks {', '.join(missing)}")
    if unknown := sorted(texts.keys() - keys):
        raise AssetError(f"{language} has {', '.join(unknown)}, which {LAYOUT.name} does not name")


def width_of(text, face):
    """In design points, at multiplier 1."""
    return max(map(face.getlength, text.split("\n"))) * DESIGN_FONT_SIZE / MEASURING_SIZE


def fit_place(place, language, texts, face):
    """The multiplier that the texts of one place share: the wanted one, or the largest at which all fit."""
    wanted = place.get(f"size-{language}", place["size"])
    smallest = wanted if place.get("fixed") else wanted * SMALLEST_SHARE
    multiplier = wanted
    for key, room in place["room"].items():
        shown = place.get("within", {}).get(key, "{}").format(texts[key], **texts)
        if shown.count("\n") >= place.get("lines", 1):
            raise AssetError(f"{language}: {key} has too many lines")
        fitting = room / width_of(shown, face)
        if fitting < smallest:
            raise AssetError(f"{language}: {key} is {smallest / fitting - 1:.0%} too wide")
        multiplier = min(multiplier, math.floor(fitting * 100) / 100)
    return multiplier


def language_table(language, texts, places):
    check_complete(language, texts, places)
    face = ImageFont.truetype(str(fonts.font_for(language).face), MEASURING_SIZE)
    table = {}
    for place in places.values():
        multiplier = fit_place(place, language, texts, face)
        for key in place["room"]:
            table[key] = texts[key]
            table[f"{key}SizeMultiplier"] = multiplier
    return table


def jobs():
    sources = sorted(LANGUAGES.glob("*.toml"))

    def run(folder):
        places = read_toml(LAYOUT)
        table = {path.stem.upper(): language_table(path.stem, read_toml(path), places) for path in sources}
        # Compact, because the game parses the whole file for every text that it looks up.
        (folder / OUTPUT).write_text(json.dumps(table, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")

    return [Job(LANGUAGES, [OUTPUT], [Path(__file__), Path(fonts.__file__), LAYOUT, *sources], run)]
