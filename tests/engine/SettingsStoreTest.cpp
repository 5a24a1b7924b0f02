#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/StartupError.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SavedGame : public GameTest {
protected:
    void Launch() { Start({.storePath = m_path}); }

    /// Runs the statement as another program would, and returns the first value that it gives.
    std::string Query(const std::string& sql) {
        std::string answer;
        sqlite3_exec(
            Outsider(), sql.c_str(),
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0];
                return 0;
            },
            &answer, nullptr);
        return answer;
    }

    std::string m_path = TemporaryPath("saves/game.db");

private:
    sqlite3* Outsider() {
        if (!m_outsider) {
            sqlite3* database = nullptr;
            sqlite3_open(m_path.c_str(), &database);
            m_outsider.reset(database);
        }
        return m_outsider.get();
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_outsider{nullptr, sqlite3_close};
};

std::string Contents(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(SavedGame, KeepsEveryTypeAndReadsAnotherTypeAsAbsent) {
    Launch();
    Store().SetInt("int", -7);
    Store().SetBool("bool", true);
    Store().SetFloat("float", 255);
    Store().SetString("text", "it's 12");
    Game().Restart();

    EXPECT_EQ(Store().GetInt("int"), -7);
    EXPECT_TRUE(Store().GetBool("bool"));
    EXPECT_EQ(Store().GetFloat("float"), 255);
    EXPECT_EQ(Store().GetString("text"), "it's 12");
    EXPECT_EQ(Store().GetInt("text"), 0);
    EXPECT_EQ(Store().GetInt("float"), 0);
    EXPECT_EQ(Store().GetString("int"), "");
    EXPECT_EQ(Query("SELECT value FROM settings WHERE key = 'bool'"), "1");
    EXPECT_EQ(Query("PRAGMA journal_mode"), "wal");
}

TEST_F(SavedGame, AFramesWritesLandTogetherOrNotAtAll) {
    Launch();
    Query("CREATE TRIGGER full BEFORE INSERT ON settings WHEN NEW.key = 'price' BEGIN SELECT RAISE(FAIL, ''); END");
    Store().SetInt("goods", 3);
    Store().SetInt("price", -100);
    Game().Frames(5);
    EXPECT_EQ(Query("SELECT count(*) FROM settings"), "0");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(Store().GetInt("goods"), 3) << "play goes on";

    Query("DROP TRIGGER full");
    Store().SetInt("later", 1);
    EXPECT_EQ(Query("SELECT count(*) FROM settings"), "0") << "not before the frame ends";
    Game().Frames();
    EXPECT_EQ(Query("SELECT count(*) FROM settings"), "3");
}

TEST_F(SavedGame, EachDamagedFileIsKeptAndTheGameStartsFresh) {
    std::filesystem::create_directories(TemporaryPath("saves"));
    for (const std::string suffix : {".damaged", ".damaged2"}) {
        const std::string rubbish = std::string(5000, 'x') + suffix;
        std::ofstream(m_path) << rubbish;
        Launch();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(m_path + suffix)));
        EXPECT_EQ(Contents(m_path + suffix), rubbish);
        Store().SetInt("coins", 5);
        Game().Restart();
        EXPECT_EQ(Store().GetInt("coins"), 5);
        Stop();
    }
}

TEST_F(SavedGame, AFolderThatCannotBeWrittenIsReportedAndPlayGoesOn) {
    std::ofstream(TemporaryPath("saves")) << "a file where the folder should be";
    Launch();
    Store().SetInt("coins", 5);
    Game().Frames();
    EXPECT_EQ(Store().GetInt("coins"), 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("will not be saved")));
}

// A saved game that can only be read, say one copied from a disc or a backup that kept it so: the game reads it and
// plays on, and says at once that nothing more will be kept, not only at the first save, where a box would be too late.
TEST_F(SavedGame, AGameThatCanOnlyBeReadIsReadAndReportedAtTheStart) {
    // The game has threads of its own, which a forked reader could find holding a lock: it starts anew instead.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Launch();
    Store().SetInt("coins", 5);
    Game().Frames();
    Stop();
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(m_path).parent_path();
    fs::permissions(folder.parent_path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::all);
    for (const auto& entry : fs::directory_iterator(folder)) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::others_read);
    }
    // A game of its own to log to, with another store.
    Start({.storePath = TemporaryPath("elsewhere.db")});
    const auto readsAndWarns = [this] {
        // Permissions bind everyone but the administrator, who reads as somebody else here.
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            std::exit(3);
        }
        const SettingsStore store{m_path};
        if (store.GetInt("coins") != 5) {
            std::exit(2);
        }
        std::exit(store.GetWarning().find("will not be saved") == std::string::npos ? 1 : 0);
    };
    EXPECT_EXIT(readsAndWarns(), testing::ExitedWithCode(0), "");
}

TEST_F(SavedGame, ASecondCopyIsRefused) {
    Launch();
    EXPECT_THROW(SettingsStore{m_path}, StartupError);
}

}  // namespace
}  // namespace crumb
