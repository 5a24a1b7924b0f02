"""Every picture that the game can ask for has been built, in each size class."""

import plistlib
import re
import unittest
from pathlib import Path

from built import COMMON

SIZE_CLASSES = ("Res_Small", "Res_Med", "Res_Large", "Res_ExtraLarge")
SHEETS = ("blankFrame", "chickenAnimation", "explosionAnimation", "monstersAnimations")
COLORS = ("red", "green", "yellow", "purple", "blue")
STYLES = ("New", "Outlined", "", "Neon")

# The ends of composed names: the food styles' and a pressed button's.
NAME_ENDINGS = {"New.png", "Outlined.png", "Neon.png", "Pressed.png"}
# The computer variant never loads the class of the tall phones.
NOT_NEEDED = {"Res_ExtraLarge": {"forest_pc.png"}}


def quoted_names():
    sources = (Path(__file__).parents[2] / "src").rglob("*.[ch]*")
    return {name for path in sources for name in re.findall(r'"(\w+\.png)"', path.read_text())} - NAME_ENDINGS


def composed_names():
    stems = ["rock1", "rock2", "InGameBG_Forest", "bgPizzaTile", "bgJellyTile", "BackBttnPressed", "PausePressed", *SHEETS]
    stems += [f"iapPowerup_p{power}" for power in (1, 2, 3)]
    for color in COLORS:
        stems += [f"square_{power}{color}{style}" for power in ("", "p1_", "p2_", "p3_") for style in STYLES]
        stems += [f"square_bubble_{color}", f"square_bubbleNeon_{color}"]
    return {f"{stem}.png" for stem in stems}


def frame_names():
    counts = {"blankFrame": 1, "ChickenIdle_": 7, "ChickenFly_": 7, "Blam_": 11}
    counts |= {f"monster_{color}": 15 for color in COLORS}
    return {f"{prefix}{number}.png" for prefix, count in counts.items() for number in range(1, count + 1)}


class PicturesTest(unittest.TestCase):
    def test_every_picture_has_a_file(self):
        wanted = (quoted_names() | composed_names()) - frame_names()
        self.assertIn("CQLogo.png", wanted, "the sources were not found")
        for size in SIZE_CLASSES:
            with self.subTest(size):
                built = {path.name for path in (COMMON.parent / size).glob("*.png")}
                self.assertEqual(wanted - NOT_NEEDED.get(size, set()) - built, set())

    def test_every_frame_is_on_a_sheet(self):
        for size in SIZE_CLASSES:
            with self.subTest(size):
                sheets = [plistlib.loads((COMMON.parent / size / f"{sheet}.plist").read_bytes()) for sheet in SHEETS]
                self.assertEqual(frame_names() - {frame for sheet in sheets for frame in sheet["frames"]}, set())
