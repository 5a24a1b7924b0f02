"""Reads the level files for the tools and the tests. docs/levels.md describes the format."""

from dataclasses import dataclass
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "levels"
ROWS, COLUMNS = 14, 11
LEVELS_PER_ZONE = 15
ZONES = range(1, 8)
MAP_LEVELS = range(1, len(ZONES) * LEVELS_PER_ZONE + 1)
SETTINGS = ("moves", "possibleColors", "scorePercentage")


@dataclass
class Level:
    number: int
    name: str
    grid: list[str]  # grid[row][column], with row 0 at the bottom
    tags: dict[str, int]

    @property
    def zone(self):
        return (self.number - 1) // LEVELS_PER_ZONE + 1

    @property
    def objectives(self):
        return {tag: value for tag, value in self.tags.items() if tag not in SETTINGS}

    def cells(self, symbols):
        """The (row, column) of each cell drawn with one of the symbols, from the bottom left."""
        return [(row, column) for row in range(ROWS) for column in range(COLUMNS) if self.grid[row][column] in symbols]


def path_of(number):
    return FOLDER / f"trayKeeperLvl{number}.txt"


def read(number):
    lines = path_of(number).read_text(encoding="ascii").splitlines()
    grid, rest = lines[:ROWS], lines[ROWS:]
    tags = {line[1:-1]: int(rest[index + 1]) for index, line in enumerate(rest) if line.startswith("[")}
    return Level(number, rest[0].removeprefix("; "), grid[::-1], tags)
