#!/usr/bin/python3
"""Has the bot play every level, well and blindly, and rewrites docs/difficulty.md and docs/difficulty.svg."""

import argparse
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path
from statistics import mean

import level_file
from level_file import LEVELS_PER_ZONE, MAP_LEVELS, ZONES

ROOT = Path(__file__).resolve().parents[2]
SEEDS = 40
RESULT_LINE = re.compile(r"^level (\d+) won (\d+) of (\d+) median-score (\d+)", re.MULTILINE)

# The plot, in pixels: the area of the data, and the margins around it.
WIDTH, HEIGHT = 840, 300
LEFT, RIGHT, TOP, BOTTOM = 50, 15, 55, 30
BOT_COLOR, AVERAGE_COLOR, BLIND_COLOR = "#2a6fb0", "#3b2a1e", "#d9730d"


@dataclass
class Result:
    percent_won: float
    median_score: int


@dataclass
class Row:
    level: level_file.Level
    bot: Result
    blind: Result


def play_all(bot, *options):
    command = [bot, "--all", "--seeds", str(SEEDS), *options]
    output = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout
    return {
        int(number): Result(100 * int(won) / int(games), int(score))
        for number, won, games, score in RESULT_LINE.findall(output)
    }


def zone_averages(rows, zone):
    """The bot's and blind play's."""
    members = [row for row in rows if row.level.zone == zone]
    return mean(row.bot.percent_won for row in members), mean(row.blind.percent_won for row in members)


def table(headings, lines):
    return "\n".join("| " + " | ".join(map(str, line)) + " |" for line in (headings, ["---"] * len(headings), *lines))


def level_line(row):
    level = row.level
    goals = ", ".join(f"{tag.removeprefix('destroy_')} {amount}" for tag, amount in level.objectives.items())
    setup = [level.number, level.name, goals, level.tags["possibleColors"], level.tags["moves"]]
    wins = [f"{result.percent_won:g} %" for result in (row.bot, row.blind)]
    return [*setup, *wins, row.bot.median_score, level.tags["scorePercentage"]]


def page(rows):
    zones = table(
        ["Zone", "Bot wins", "Blind wins"],
        [[zone, *(f"{average:.1f} %" for average in zone_averages(rows, zone))] for zone in ZONES],
    )
    levels = table(
        ["Level", "Name", "Objectives", "Colours", "Moves", "Bot wins", "Blind wins", "Median win", "100 % at"],
        map(level_line, rows),
    )
    return f"""# Difficulty

Written by `tools/levels/measure.py` from {SEEDS} games a level by the bot and {SEEDS} played blindly. A single level's
figure is good to about 15 points either way. [levels.md](levels.md) says what the levels are tuned to.

![The share of games won, level by level](difficulty.svg)

{zones}

{levels}
"""


def x_of(level):
    return round(LEFT + WIDTH * (level - 0.5) / len(MAP_LEVELS), 1)


def y_of(percent):
    return round(TOP + HEIGHT * (1 - percent / 100), 1)


def polyline(points, color, width):
    places = " ".join(f"{x_of(level)},{y_of(percent)}" for level, percent in points)
    return f'<polyline points="{places}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linejoin="round"/>'


def text(x, y, words, anchor="middle", color="#555"):
    return f'<text x="{x}" y="{y}" text-anchor="{anchor}" fill="{color}">{words}</text>'


def plot(rows):
    parts = ['<rect width="100%" height="100%" fill="white"/>', text(LEFT, 20, "Games won, by level", "start")]
    for percent in range(0, 101, 20):
        parts.append(polyline([(0.5, percent), (len(MAP_LEVELS) + 0.5, percent)], "#ddd", 1))
        parts.append(text(LEFT - 6, y_of(percent) + 4, f"{percent} %", "end"))
    for zone in ZONES:
        last = zone * LEVELS_PER_ZONE
        start, end = last - LEVELS_PER_ZONE + 0.5, last + 0.5
        average, _ = zone_averages(rows, zone)
        parts.append(polyline([(end, 0), (end, 100)], "#ddd", 1))
        parts.append(polyline([(start, average), (end, average)], AVERAGE_COLOR, 2.5))
        parts.append(text(x_of((start + end) / 2), TOP - 10, f"Zone {zone}: {average:.0f} %", color=AVERAGE_COLOR))
        parts.append(text(x_of(last), TOP + HEIGHT + 18, last))
    parts.append(polyline([(row.level.number, row.bot.percent_won) for row in rows], BOT_COLOR, 1.5))
    parts.append(polyline([(row.level.number, row.blind.percent_won) for row in rows], BLIND_COLOR, 1.5))
    parts.append(text(LEFT + WIDTH - 90, 20, "\u2014 the bot", "end", BOT_COLOR))
    parts.append(text(LEFT + WIDTH, 20, "\u2014 blind play", "end", BLIND_COLOR))

    size = f'width="{LEFT + WIDTH + RIGHT}" height="{TOP + HEIGHT + BOTTOM}"'
    opening = f'<svg xmlns="http://www.w3.org/2000/svg" {size} font-family="sans-serif" font-size="13">'
    return "\n".join([opening, *parts, "</svg>\n"])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bot", default=ROOT / "build" / "release" / "crumb-quest-bot")
    bot = parser.parse_args().bot

    played, blind = play_all(bot), play_all(bot, "--random")
    rows = [Row(level_file.read(number), played[number], blind[number]) for number in MAP_LEVELS]
    (ROOT / "docs" / "difficulty.md").write_text(page(rows), encoding="utf-8")
    (ROOT / "docs" / "difficulty.svg").write_text(plot(rows), encoding="utf-8")


if __name__ == "__main__":
    main()
