/*
 * Checks the text helpers: reading numbers, percentages, searching, splitting level files, looking
 * up translations and passing commands between players. The conversions and the splitter are plain
 * functions and run without a game. Texts and Commands launch one first, since translations depend
 * on the device's language and the queues are filled and emptied through ZoUtils while it runs.
 */
#include "foundation/ZoUtils.h"

#include <climits>

#include "foundation/InputCommand.h"
#include "foundation/Widgets.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reading stops at the first character that is no digit, so "3|4" gives 3, and a text that does
// not begin with a number gives 0. Numbers too large for an int end at its limits instead of
// wrapping.
TEST(Conversion, ReadsTheNumberAtTheStartOfAText) {
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"word", 0},
                                                 {"|4", 0},
                                                 {" -12", -12},
                                                 {"007", 7},
                                                 {"3|4", 3},
                                                 {"99999999999999999999", INT_MAX},
                                                 {"45%", 45},
                                                 {"-3000000000", INT_MIN}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(ZoUtils::to_int(text), number) << text;
    }
}

TEST(Conversion, APercentageIsTruncatedAndALevelWithoutATargetIsComplete) {
    EXPECT_EQ(ZoUtils::CalculatePercentageFloor(99.9f, 100), 99);
    // A target of zero or less counts as reached, which also keeps the division from having a zero
    // below it.
    EXPECT_EQ(ZoUtils::CalculatePercentageFloor(0, 0), 100);
    EXPECT_EQ(ZoUtils::CalculatePercentageFloor(50, -1), 100);
    // 2e9 of 1 would be 2e11 percent, far beyond an int, so the result is held at the largest one.
    EXPECT_EQ(ZoUtils::CalculatePercentageFloor(2e9f, 1), INT_MAX);
}

TEST(Conversion, FindsATextWhateverItsCase) {
    const char* text = "ChickenTOAST.png";
    // The result points into the searched text itself, here past the seven letters of "Chicken".
    EXPECT_EQ(ZoUtils::ContainsString(text, "toast"), text + 7);
    EXPECT_EQ(ZoUtils::ContainsString(text, ""), text);
    EXPECT_EQ(ZoUtils::ContainsString("", "a"), nullptr);
}

// One line end may be \n, \r, \r\n or \r\r\n, while \r\r without \n is two ends with an empty line
// between them. An end at the close of the text starts no further line, so "\r\n" holds one empty
// line and "" holds none.
TEST(LevelText, ReadsTheSameLinesWhateverEndsThem) {
    struct Case {
        std::string_view text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb\r\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"XEEX\r[moves]\r20\r", {"XEEX", "[moves]", "20"}},
        {"a\n\r\nb\n", {"a", "", "b"}},
        {"a\r\rb\r", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases) {
        // PrintToString writes control characters as escapes, so a failure shows which line ends
        // were used.
        EXPECT_EQ(ZoUtils::SplitLevelText(c.text), c.lines) << testing::PrintToString(std::string(c.text));
    }
}

using Texts = GameTest;

TEST_F(Texts, WhatIsAbsentOrOfTheWrongTypeReadsAsEmpty) {
    Start({.language = "fr"});
    struct Case {
        const char* table;
        const char* text;
        float multiplier;
    };
    // Differs from every multiplier in the tables, which tells a value left alone from one set to
    // 0. A section for the language sets the multiplier, to 0 when it is absent or no number; a
    // table without a usable section leaves it as it was.
    constexpr float kUntouched = 9;
    const Case cases[] = {
        {R"({"FRENCH": {"Key": "oui", "KeySizeMultiplier": 0.8}})", "oui", 0.8f},
        {R"({"FRENCH": {"KeySizeMultiplier": 1}, "ENGLISH": {"Key": "yes"}})", "", 1},
        {R"({"FRENCH": {"Key": "oui"}})", "oui", 0},
        {R"({"FRENCH": {"Key": 3, "KeySizeMultiplier": "big"}})", "", 0},
        {R"({"FRENCH": ["Key"]})", "", kUntouched},
        {"[1]", "", kUntouched},
        {"{broken", "", kUntouched},
        {"", "", kUntouched},
    };
    // The second row has the key in English alone and still reads as empty: this lookup does not
    // fall back to another language.
    for (const Case& expected : cases) {
        float multiplier = kUntouched;
        EXPECT_EQ(ZoUtils::FindInTextTable(expected.table, "Key", multiplier), expected.text) << expected.table;
        EXPECT_EQ(multiplier, expected.multiplier) << expected.table;
    }
}

TEST_F(Texts, FollowTheDevicesLanguageAndFallBackToEnglish) {
    Start({.language = "nl"});
    EXPECT_EQ(TextOf("YesText"), "Yes");
    EXPECT_EQ(ZoUtils::GetFont(), "fonts/weebairn.ttf");
    // The language changes without a new launch, so both the text and the font must be looked up
    // from the device again.
    Game().GetHost().device.language = "ja";
    EXPECT_EQ(TextOf("YesText"), "はい");
    EXPECT_EQ(ZoUtils::GetFont(), "fonts/GenShinGothic-Medium.ttf");
}

using Commands = GameTest;

TEST_F(Commands, EachPlayersQueueIsHandedOverOnceAndSplitAtTheFirstBar) {
    Start();
    // "a|b|c" splits into a and b|c, and "d|" into d with an empty value. The two texts without a
    // bar are not heard as commands.
    for (const char* text : {"a|b|c", "no bar", "", "d|"}) {
        ZoUtils::QueueInput(2, text);
    }
    // Player 2's commands must not show up for player 1, and asking for player 1 must leave them
    // in place.
    EXPECT_THAT(ZoUtils::CheckInputs(1), IsEmpty());
    std::vector<std::string> heard;
    ForEachCommand(ZoUtils::CheckInputs(2), [&](auto& name, auto& value) { heard.push_back(name + "=" + value); });
    EXPECT_THAT(heard, ElementsAre("a=b|c", "d="));
    EXPECT_THAT(ZoUtils::CheckInputs(2), IsEmpty());
}

}  // namespace
}  // namespace crumb
