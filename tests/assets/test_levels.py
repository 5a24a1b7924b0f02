"""The level files, against what the rules of the game ask of them (docs/levels.md)."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "levels"))
import level_file
from level_file import COLUMNS, MAP_LEVELS, ROWS, SETTINGS

FOODS = "RGYPB"
POWER_UPS = "sS$"
RANDOMLY_COLORED = "AbMIC" + POWER_UPS
CREATORS = "<>v"
WALLS = "X0" + CREATORS
OPEN = "EU"
FALLING = FOODS + POWER_UPS + "NAFC"
BLOCKS = FALLING + "#bMI"
SYMBOLS = BLOCKS + WALLS + OPEN

LOSING_ROW = 9
ENTRY_COLUMNS = (5, 6)
FOOD_OBJECTIVES = ("destroy_red", "destroy_green", "destroy_yellow", "destroy_purple", "destroy_blue")
PLACED_OBJECTIVES = {
    "crate": "#",
    "ice": "I",
    "bubble": "b",
    "monster": "M",
    "friendly": "F",
    "chameleon": "C",
    "destroy_black": "N",
}
OBJECTIVES = {*FOOD_OBJECTIVES, *PLACED_OBJECTIVES, "score", "clear"}
LESSONS = (1, 2, 3, 5, 6, 8, 9, 10, 12, 14)

LEVELS = [level_file.read(number) for number in (0, *MAP_LEVELS)]
ARCADE, *CAMPAIGN = LEVELS


def lines_of_three(level):
    """Every three cells in a row or a column, as (where the first is, their symbols)."""
    for row in range(ROWS):
        for column in range(COLUMNS - 2):
            yield (row, column), level.grid[row][column : column + 3]
    for row in range(ROWS - 2):
        for column in range(COLUMNS):
            yield (row, column), "".join(level.grid[row + step][column] for step in range(3))


def for_each(levels):
    """Makes a test of a check on one level, which reports every level that fails it."""

    def decorate(check):
        def test(self):
            for level in levels:
                with self.subTest(level=level.number):
                    check(self, level)

        return test

    return decorate


class EveryLevel(unittest.TestCase):
    @for_each(LEVELS)
    def test_every_line_ends_in_crlf(self, level):
        self.assertRegex(level_file.path_of(level.number).read_bytes(), rb"\A([^\r\n]*\r\n)+\Z")

    @for_each(LEVELS)
    def test_the_grid_is_known_symbols_inside_a_wall(self, level):
        self.assertEqual({len(row) for row in level.grid}, {COLUMNS})
        self.assertLessEqual(set("".join(level.grid)), set(SYMBOLS))
        border = level.grid[0] + level.grid[-1] + "".join(row[0] + row[-1] for row in level.grid)
        self.assertEqual(set(border), {"X"})

    @for_each(LEVELS)
    def test_the_settings_are_given(self, level):
        for tag in SETTINGS:
            self.assertGreater(level.tags.get(tag, 0), 0, tag)
        self.assertIn(level.tags["possibleColors"], (3, 4, 5))

    @for_each(LEVELS)
    def test_each_tag_is_given_once(self, level):
        # The start prompt reads the first "[scorePercentage]" and the rest of the game the last.
        lines = level_file.path_of(level.number).read_text(encoding="ascii").splitlines()
        tags = [line for line in lines if line.startswith("[")]
        self.assertEqual(len(tags), len(set(tags)))

    @for_each(CAMPAIGN)
    def test_a_score_goal_is_the_score_that_counts_as_100_percent(self, level):
        # The prompt, the goals banner and the end panel then all name one target.
        if "score" in level.objectives:
            self.assertEqual(level.tags["scorePercentage"], level.objectives["score"])

    @for_each(LEVELS)
    def test_only_colors_in_play_are_drawn_or_asked_for(self, level):
        colors = level.tags["possibleColors"]
        self.assertEqual(level.cells(FOODS[colors:]), [])
        self.assertFalse(level.objectives.keys() & FOOD_OBJECTIVES[colors:])

    @for_each(LEVELS)
    def test_the_repair_at_the_start_leaves_the_pattern_alone(self, level):
        # Where the exact board matters, not even a single fixed block may be caught up in a run of random ones.
        fixed_blocks_at_risk = 1 if level.number in LESSONS else 2
        for start, line in lines_of_three(level):
            fixed = [symbol for symbol in line if symbol not in RANDOMLY_COLORED]
            may_match = len(set(fixed)) == 1 and fixed[0] in FOODS
            self.assertFalse(may_match and len(fixed) >= fixed_blocks_at_risk, f"{line} from {start}")

    @for_each(LEVELS)
    def test_the_board_is_at_rest_below_the_line(self, level):
        for row, column in level.cells(BLOCKS):
            self.assertLess(row, LOSING_ROW)
        for row, column in level.cells(FALLING):
            self.assertNotIn(level.grid[row - 1][column], OPEN, f"under {row, column}")
        for row, column in level.cells("F"):
            self.assertNotIn(level.grid[row - 1][column], WALLS, "a chicken on a wall is collected at once")

    @for_each(LEVELS)
    def test_the_way_in_is_open(self, level):
        way_in = {level.grid[row][column] for row in range(LOSING_ROW - 2, ROWS - 1) for column in ENTRY_COLUMNS}
        self.assertEqual(way_in, {"E"})

    @for_each(CAMPAIGN)
    def test_creators_and_bubbles_leave_room_to_play(self, level):
        for row, column in level.cells(CREATORS):
            self.assertLessEqual(row, 5)
        for row, column in level.cells("b"):
            above = [level.grid[higher][column] for higher in range(row + 1, LOSING_ROW + 1)]
            if not set(above) & set(WALLS):
                self.assertGreaterEqual(sum(symbol in OPEN for symbol in above), 5, "15 moves to reach the line")

    @for_each(CAMPAIGN)
    def test_the_objectives_can_be_met(self, level):
        self.assertIn(len(level.objectives), (1, 2, 3))
        for tag, amount in level.objectives.items():
            self.assertIn(tag, OBJECTIVES)
            self.assertGreater(amount, 0, tag)
            if tag in PLACED_OBJECTIVES:
                self.assertLessEqual(amount, len(level.cells(PLACED_OBJECTIVES[tag])), tag)
        if "destroy_black" in level.objectives:
            self.assertTrue(level.cells(POWER_UPS), "toast never matches")
        if "clear" in level.objectives:
            self.assertEqual(level.objectives["clear"], 1)
            self.assertEqual(level.cells(CREATORS), [])


class TheSet(unittest.TestCase):
    def test_every_symbol_and_objective_is_used(self):
        self.assertEqual({symbol for level in CAMPAIGN for row in level.grid for symbol in row}, set(SYMBOLS))
        self.assertEqual({tag for level in CAMPAIGN for tag in level.objectives}, OBJECTIVES)

    def test_no_board_is_repeated_in_other_colors(self):
        colorless = str.maketrans(FOODS, "A" * len(FOODS))
        shapes = {"".join(level.grid).translate(colorless) for level in LEVELS}
        self.assertEqual(len(shapes), len(LEVELS))

    def test_the_arcade_board_is_three_rows_of_plain_food(self):
        self.assertEqual((ARCADE.tags["possibleColors"], ARCADE.objectives), (3, {}))
        for row in range(1, ROWS - 1):
            self.assertRegex(ARCADE.grid[row], "X[RGY]{9}X" if row <= 3 else "XE{9}X")

    def test_the_first_objective_outlasts_its_lesson(self):
        # The lesson counts the burgers still wanted after the first match and one more drop.
        first = CAMPAIGN[0]
        self.assertGreater(first.objectives["destroy_red"], len(first.cells("R")) + 6)
