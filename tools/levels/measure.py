#!/usr/bin/python3
"""Has the bot play every level well, casually and blindly, and rewrites docs/difficulty.md and docs/difficulty.svg."""

import argparse
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path
from statistics import mean

import level_file
from level_file import LEVELS_PER_ZONE, MAP_LEVELS, ZONES

ROOT = Path(__file__).resolve().parents[2]
SEEDS = 20
# A newcomer should win this much of the first zone's games on every level, and come within the gap of its zone's mean.
FIRST_ZONE_FLOOR = 50
GAP_BELOW_ZONE = 25
RESULT_LINE = re.compile(r"^level (\d+) won (\d+) of (\d+) median-score (\d+)", re.MULTILINE)

# The plot, in pixels: the area of the data, and the margins around it.
WIDTH, HEIGHT = 840, 300
LEFT, RIGHT, TOP, BOTTOM = 50, 15, 65, 30
BOT_COLOR, AVERAGE_COLOR, CASUAL_COLOR, BLIND_COLOR = "#2a6fb0", "#3b2a1e", "#2e8b3a", "#d9730d"


@dataclass
class Result:
    percent_won: float
    median_score: int


@dataclass
class Row:
    level: level_file.Level
    bot: Result
    casual: Result
    blind: Result

    def results(self):
        return self.bot, self.casual, self.blind


def play_all(bot, seeds, *options):
    command = [bot, "--all", "--seeds", str(seeds), *options]
    output = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout
    return {
        int(number): Result(100 * int(won) / int(games), int(score))
        for number, won, games, score in RESULT_LINE.findall(output)
    }


def zone_averages(rows, zone):
    """The bot's, the newcomer's and blind play's."""
    members = [row for row in rows if row.level.zone == zone]
    return [mean(result.percent_won for result in results) for results in zip(*(row.results() for row in members))]


def casual_floor(rows, zone):
    """The share of games below which a newcomer finds a level of the zone out of line."""
    floor = zone_averages(rows, zone)[1] - GAP_BELOW_ZONE
    return max(floor, FIRST_ZONE_FLOOR) if zone == 1 else floor


def outlier_line(rows, zone):
    members = [row for row in rows if row.level.zone == zone]
    floor = casual_floor(rows, zone)
    lowest = min(members, key=lambda row: row.casual.percent_won)
    below = [f"{row.level.number} ({row.casual.percent_won:g} %)" for row in members if row.casual.percent_won < floor]
    lowest_line = f"{lowest.level.number} ({lowest.casual.percent_won:g} %)"
    return [zone, f"{floor:.1f} %", lowest_line, ", ".join(below) or "none"]


def table(headings, lines):
    return "\n".join("| " + " | ".join(map(str, line)) + " |" for line in (headings, ["---"] * len(headings), *lines))


def level_line(row):
    level = row.level
    goals = ", ".join(f"{tag.removeprefix('destroy_')} {amount}" for tag, amount in level.objectives.items())
    setup = [level.number, level.name, goals, level.tags["possibleColors"], level.tags["moves"]]
    wins = [f"{result.percent_won:g} %" for result in row.results()]
    return [*setup, *wins, row.bot.median_score, level.tags["scorePercentage"]]


def page(rows, seeds):
    zones = table(
        ["Zone", "Bot wins", "Casual wins", "Blind wins"],
        [[zone, *(f"{average:.1f} %" for average in zone_averages(rows, zone))] for zone in ZONES],
    )
    outliers = table(
        ["Zone", "Casual floor", "Casual lowest", "Below the floor"], [outlier_line(rows, zone) for zone in ZONES]
    )
    levels = table(
        ["Level", "Name", "Objectives", "Colours", "Moves", "Bot wins", "Casual wins", "Blind wins", "Median win",
         "100 % at"],
        map(level_line, rows),
    )
    return f"""# Difficulty

Written by `tools/levels/measure.py` from the games that `crumb-quest-bot --all --seeds {seeds}` plays of each level,
with seeds 1 to {seeds}: by the bot, by its casual profile (`--casual`) and blindly (`--random`). The bot plans with the
next pair and never slips, so it is far stronger than a person. The casual profile plays as a person new to the game
does: for the most that a drop does at once, with no thought for the next pair, now and then taking the second-best
place or landing a column off; it wins the first zone about as often as newcomers do. A seed gives the same game every
time, but a single level's figure is good to about 20 points either way. [levels.md](levels.md) says what the levels are
tuned to.

![The share of games won, level by level](difficulty.svg)

{zones}

Under the casual profile a level is out of line when it is won more than {GAP_BELOW_ZONE} points below the mean of its
zone, or, in zone 1, less than {FIRST_ZONE_FLOOR} % of the time; the floor is the lowest share that is in line.

{outliers}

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
        average, casual, _ = zone_averages(rows, zone)
        parts.append(polyline([(end, 0), (end, 100)], "#ddd", 1))
        parts.append(polyline([(start, average), (end, average)], AVERAGE_COLOR, 2.5))
        parts.append(polyline([(start, casual), (end, casual)], CASUAL_COLOR, 2.5))
        middle = x_of((start + end) / 2)
        parts.append(text(middle, TOP - 24, f"Zone {zone}: {average:.0f} %", color=AVERAGE_COLOR))
        parts.append(text(middle, TOP - 8, f"{casual:.0f} %", color=CASUAL_COLOR))
        parts.append(text(x_of(last), TOP + HEIGHT + 18, last))
    parts.append(polyline([(row.level.number, row.bot.percent_won) for row in rows], BOT_COLOR, 1.5))
    parts.append(polyline([(row.level.number, row.casual.percent_won) for row in rows], CASUAL_COLOR, 1.5))
    parts.append(polyline([(row.level.number, row.blind.percent_won) for row in rows], BLIND_COLOR, 1.5))
    parts.append(text(LEFT + WIDTH - 240, 20, "\u2014 the bot", "end", BOT_COLOR))
    parts.append(text(LEFT + WIDTH - 100, 20, "\u2014 casual play", "end", CASUAL_COLOR))
    parts.append(text(LEFT + WIDTH, 20, "\u2014 blind play", "end", BLIND_COLOR))

    size = f'width="{LEFT + WIDTH + RIGHT}" height="{TOP + HEIGHT + BOTTOM}"'
    opening = f'<svg xmlns="http://www.w3.org/2000/svg" {size} font-family="sans-serif" font-size="13">'
    return "\n".join([opening, *parts, "</svg>\n"])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bot", default=ROOT / "build" / "release" / "crumb-quest-bot")
    parser.add_argument("--seeds", type=int, default=SEEDS, help="games of each level, by each player")
    parser.add_argument("--threads", type=int, help="games played at once; all the cores by default")
    arguments = parser.parse_args()
    threads = [] if arguments.threads is None else ["--threads", str(arguments.threads)]

    played, casual, blind = (
        play_all(arguments.bot, arguments.seeds, *threads, *profile) for profile in ([], ["--casual"], ["--random"])
    )
    rows = [Row(level_file.read(number), played[number], casual[number], blind[number]) for number in MAP_LEVELS]
    (ROOT / "docs" / "difficulty.md").write_text(page(rows, arguments.seeds), encoding="utf-8")
    (ROOT / "docs" / "difficulty.svg").write_text(plot(rows), encoding="utf-8")


if __name__ == "__main__":
    main()
