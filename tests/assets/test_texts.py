"""The built text table and fonts, against what the screens assume of them."""

import json
import re
import string
import sys
import unittest
from pathlib import Path

from PIL import ImageFont

from built import COMMON

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "assets"))
import texts as builder

FONTS = {
    "weebairn": ("ENGLISH", "FRENCH", "PORTUGUESE", "GERMAN", "ITALIAN", "NORWEGIAN", "SPANISH"),
    "GenShinGothic-Medium": ("CHINESE", "JAPANESE"),
    "Roboto-Regular": ("RUSSIAN",),
    "SingleDay-Regular": ("KOREAN",),
}
TABLE = json.loads((COMMON / "InGameText.json").read_text(encoding="utf-8"))
KEYS = {key for key in TABLE["ENGLISH"] if not key.endswith("SizeMultiplier")}


def open_font(name):
    return ImageFont.truetype(str(COMMON / "fonts" / f"{name}.ttf"), 24, layout_engine=ImageFont.Layout.BASIC)


class Table(unittest.TestCase):
    def test_every_language_has_every_text_and_multiplier(self):
        self.assertCountEqual(TABLE, [language for languages in FONTS.values() for language in languages])
        for language, texts in TABLE.items():
            for key in KEYS:
                self.assertTrue(texts[key].strip(), (language, key))
                self.assertGreater(texts[f"{key}SizeMultiplier"], 0.5, (language, key))

    def test_every_key_in_the_code_is_in_the_table(self):
        for source in (ROOT / "src").rglob("*.[ch]*"):
            named = set(re.findall(r'"([A-Z]\w+Text(?:Pc)?)"', source.read_text(encoding="utf-8")))
            self.assertLessEqual(named - {"AchievementText"}, KEYS, source.name)

    def test_texts_that_buttons_compare_differ(self):
        for language, texts in TABLE.items():
            for group in (
                [texts[f"Game{name}Text"] for name in ("StayButton", "Retry", "Continue", "ExitButton", "Back")],
                [texts["PlayButtonText"], texts["MenuPromptStartText"]],
                [texts["NormalText"], texts["UnlocksButtonText"], "classic"],
            ):
                self.assertCountEqual(group, set(group), language)

    def test_fonts_have_every_character(self):
        for name, languages in FONTS.items():
            font = open_font(name)
            missing_glyph = bytes(font.getmask("\uffff"))
            used = set("".join(TABLE[language][key] for language in languages for key in KEYS))
            used |= set(string.ascii_letters + string.digits + "+%/():?.")  # what the screens add themselves
            lacking = [letter for letter in used - set(" \n") if bytes(font.getmask(letter)) == missing_glyph]
            self.assertEqual(lacking, [], name)

    def test_fonts_come_with_their_licences(self):
        for name in FONTS:
            licence = (COMMON / "fonts" / f"{name}.licence.txt").read_text(encoding="utf-8")
            self.assertRegex(licence, "PERMISSION & CONDITIONS|TERMS AND CONDITIONS", name)


class Builder(unittest.TestCase):
    PLACES = {"buttons": {"size": 1.0, "room": {"ShortText": 60, "LongText": 60}}}

    def build(self, **texts):
        return builder.language_table("english", texts, self.PLACES)

    def test_a_long_text_shrinks_its_whole_place(self):
        self.assertEqual(self.build(ShortText="No", LongText="Yes")["LongTextSizeMultiplier"], 1)
        table = self.build(ShortText="No", LongText="Yes, please")
        self.assertLess(table["LongTextSizeMultiplier"], 1)
        self.assertEqual(table["ShortTextSizeMultiplier"], table["LongTextSizeMultiplier"])

    def test_a_faulty_language_fails_the_build(self):
        for complaint, texts in (
            ("lacks LongText", {}),
            ("has OddText", {"LongText": "Yes", "OddText": "Hm"}),
            ("too wide", {"LongText": "Yes, with the greatest pleasure"}),
            ("too many lines", {"LongText": "Yes,\nplease"}),
        ):
            with self.subTest(complaint), self.assertRaisesRegex(builder.AssetError, complaint):
                self.build(ShortText="No", **texts)
