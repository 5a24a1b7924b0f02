"""Fills the game's four font names with faces from Debian's packages, each with its licence beside it."""

import shutil
from dataclasses import dataclass
from pathlib import Path

from jobs import COMMON, Job

INSTALLED = Path("/usr/share/fonts")
APACHE_LICENCE = Path("/usr/share/common-licenses/Apache-2.0")


@dataclass(frozen=True)
class Font:
    name: str  # what the game asks for; FreeType goes by a file's content, not by its extension
    face: Path
    package: str
    cited_licences: tuple[Path, ...] = ()  # those that the package's copyright file only points to

    def licence_files(self):
        return [Path("/usr/share/doc") / self.package / "copyright", *self.cited_licences]


LATIN = Font("weebairn", INSTALLED / "opentype/comic-neue/ComicNeue-Bold.otf", "fonts-comic-neue")
CYRILLIC = Font(
    "Roboto-Regular",
    INSTALLED / "truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
    "fonts-roboto-unhinted",
    (APACHE_LICENCE,),
)
HAN = Font("GenShinGothic-Medium", INSTALLED / "truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", (APACHE_LICENCE,))
HANGUL = Font("SingleDay-Regular", INSTALLED / "truetype/nanum/NanumSquareRoundB.ttf", "fonts-nanum")


def font_for(language):
    """The font that the game draws this language in."""
    return {"chinese": HAN, "japanese": HAN, "russian": CYRILLIC, "korean": HANGUL}.get(language, LATIN)


def font_job(font):
    face, licence = f"{COMMON}/fonts/{font.name}.ttf", f"{COMMON}/fonts/{font.name}.licence.txt"

    def run(folder):
        shutil.copyfile(font.face, folder / face)
        heading = f"{font.name}.ttf is an unchanged copy of {font.face.name} from the Debian package {font.package}.\n"
        (folder / licence).write_bytes(b"\n".join([heading.encode(), *map(Path.read_bytes, font.licence_files())]))

    return Job(font.face, [face, licence], [Path(__file__), font.face, *font.licence_files()], run)


def jobs():
    return [font_job(font) for font in (LATIN, CYRILLIC, HAN, HANGUL)]
