/*
 * Puts changed level files into the test's own asset folder and then plays the game on them as a
 * player would. Each test writes its files before it opens the game, because the game is started
 * on that same folder. The first test records what an intact level asks for and expects the same
 * from copies with other line ends. The others supply files that hold no board, and check that the
 * game reports the file by name and does not start it.
 */
#include <fstream>
#include <sstream>

#include "support/PlayerTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Files as editors and accidents leave them, in place of the real ones.
class LevelFiles : public PlayerTest {
protected:
    void SetUp() override { m_assets = OwnAssets(); }

    std::string Read(int level) const {
        std::stringstream text;
        text << std::ifstream(Path(level), std::ios::binary).rdbuf();
        return text.str();
    }
    void Write(int level, const std::string& text) const {
        // Removing first makes the write create a new file. If the path is a link, its target then
        // stays as it was.
        std::filesystem::remove(Path(level));
        std::ofstream(Path(level), std::ios::binary) << text;
    }
    void Open(SavedGame saved) {
        HarnessOptions options = OnPhone(saved);
        options.assetFolder = m_assets;
        Start(options);
        Me().GoToMap();
    }
    bool PromptShows() { return Me().Sees("MenuPromptStartLevelText"); }

private:
    std::filesystem::path Path(int level) const { return m_assets / "Res_Small" / ZoUtils::LevelFileName(level); }

    std::filesystem::path m_assets;
};

/// What a level asks for once it is laid out: its moves, its colours and every objective.
std::vector<int> Asked() {
    const GameModel& model = Player::Model();
    std::vector<int> asked{model.GetMovesLeft(), model.GetPossibleColors()};
    // The objectives follow in the fixed order of kObjectives, so two results can be compared
    // element by element.
    for (const ObjectiveInfo& objective : kObjectives) {
        asked.push_back(model.GetObjective(objective.kind));
    }
    return asked;
}

// Gives every CR LF line another end: "a\r\nb\r\n" with "\n" and no end on the last line becomes
// "a\nb". Text after the last CR LF is dropped. At least one CR LF is needed if the last end is to
// be cut off.
std::string WithLineEnds(const std::string& crLfText, std::string_view end, bool endsTheLastLine) {
    std::string text;
    for (std::size_t start = 0, found; (found = crLfText.find("\r\n", start)) != std::string::npos; start = found + 2) {
        text += crLfText.substr(start, found - start);
        text += end;
    }
    if (!endsTheLastLine) {
        text.resize(text.size() - end.size());
    }
    return text;
}

TEST_F(LevelFiles, OneSavedByAnotherEditorPlaysAsItWas) {
    // Level 100 ends on its crate objective, the line that an unended file used to lose.
    const std::string original = Read(100);
    ASSERT_TRUE(original.ends_with("[crate]\r\n10\r\n"));
    Open({.levelsWon = 99});
    Me().StartLevel(100);
    const std::vector<int> asked = Asked();
    ASSERT_EQ(Player::Model().GetObjective(ObjectiveCrates), 10);

    struct Form {
        const char* end;
        bool endsTheLastLine;
    };
    // The form "\r\r\n" is what CR LF text turns into when a Windows program writes it in text
    // mode, which puts a CR before each LF.
    for (const Form form : {Form{"\n", true}, Form{"\n", false}, Form{"\r", true}, Form{"\r", false},
                            Form{"\r\r\n", true}, Form{"\r\n", false}}) {
        const std::string saved = WithLineEnds(original, form.end, form.endsTheLastLine);
        SCOPED_TRACE(testing::PrintToString(saved.substr(saved.size() - 12)));
        Write(100, saved);
        Open({.levelsWon = 99});
        Me().StartLevel(100);
        EXPECT_EQ(Player::Model().GetCurrentLevelid(), 100);
        // This compares the whole text line by line, while Asked covers only the moves, colours
        // and objectives.
        EXPECT_EQ(ZoUtils::SplitLevelText(saved), ZoUtils::SplitLevelText(original));
        EXPECT_EQ(Asked(), asked);
        EXPECT_THAT(TakeErrors(), ElementsAre());
    }
}

TEST_F(LevelFiles, OneThatDrawsNoBoardCannotBeStartedAndCostsNothing) {
    Write(2, "");
    // A megabyte without a line end is one single line.
    Write(3, std::string(1 << 20, 'A'));
    Open({.levelsWon = 3, .coins = 40});
    for (const int level : {2, 3}) {
        Me().TapLevel(level);
        EXPECT_FALSE(PromptShows()) << level;
    }
    // ElementsAre also fixes number and order: one error for each tap, level 2 first.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("trayKeeperLvl2.txt"), HasSubstr("trayKeeperLvl3.txt")));
    EXPECT_EQ(Game().Count(events::kLevelSelected), 0);
    EXPECT_EQ(Store().GetInt(keys::kLives), 5);
    EXPECT_EQ(Store().GetInt(keys::kCoins), 40);

    Me().StartLevel(4, {.board = EasyBoard(), .waitOutIntro = false});
    EXPECT_EQ(Player::Model().GetCurrentLevelid(), 4) << "the map still works";

    // With no lives left, a playable level would offer the refill at this tap.
    Open({.levelsWon = 3, .lives = 0, .coins = 200});
    Me().TapLevel(2);
    EXPECT_FALSE(Me().Sees("RefillLivesText")) << "no lives are sold for it";
    TakeErrors();
}

TEST_F(LevelFiles, AnArcadeBoardThatDrawsNothingIsNotPlayed) {
    Write(0, "");
    Open({.levelsWon = 3});
    Me().StartArcade({.classic = true, .waitOutIntro = false});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("trayKeeperLvl0.txt")));
    EXPECT_EQ(Game().Count(events::kAnalyticsArcadePressed), 0);
    EXPECT_EQ(Game().Count(events::kGameWon), 0);
}

}  // namespace
}  // namespace crumb
