#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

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

    /// As a game that was killed would: the journal is left as it is, not folded into the file.
    void EndOutsiderLeavingItsJournal() {
        sqlite3_db_config(Outsider(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        m_outsider.reset();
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

// Overwritten with noise, then cut short: each is kept as it was, and nothing that looking at it made is kept with it.
TEST_F(SavedGame, EachDamagedFileIsKeptAndTheGameStartsFresh) {
    std::filesystem::create_directories(TemporaryPath("saves"));
    for (const std::string suffix : {".damaged", ".damaged2"}) {
        const std::string whole = Contents(m_path);
        const std::string rubbish = suffix == ".damaged" ? std::string(5000, 'x') : whole.substr(0, whole.size() / 2);
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << rubbish;
        Launch();
        EXPECT_FALSE(std::filesystem::exists(m_path + suffix + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(m_path + suffix + "-shm"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(m_path + suffix)));
        EXPECT_THAT(Store().GetWarnings(), ElementsAre("the saved game was damaged; it is kept as " + m_path + suffix +
                                                       " and the game starts fresh"));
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

/// Each file of a folder with its contents, to show that nothing was written there.
std::map<std::string, std::string> Listing(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename()] = Contents(entry.path());
    }
    return files;
}

// A saved game that can only be read: one copied from a disc or a backup that kept it so, or left in a folder made
// read-only, where not even the index of its journal can be made. The game reads what it can and plays on, says at once
// that nothing more will be kept, not only at the first save, where a box would be too late, and changes nothing there.
TEST_F(SavedGame, AGameThatCanOnlyBeReadIsReadAndReportedAtTheStartAndLeftAsItWas) {
    // The game has threads of its own, which a forked reader could find holding a lock: it starts anew instead.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    namespace fs = std::filesystem;
    struct Case {
        std::string name;
        bool folderCanBeWritten;
        bool damaged;
        int coins;
        std::string warning;
        /// Ended before it folded its journal into the file: the journal holds the latest progress, and without the
        /// journal's index, which cannot be made there, the file alone would show older progress as the latest.
        bool journal = false;
    };
    const auto cases = std::to_array<Case>({
        {"store", true, false, 5, "cannot save progress to "},
        {"folder", false, false, 5, "cannot save progress to "},
        {"damaged", false, true, 0, "the saved progress was not loaded, and progress will not be saved"},
        {"journal", false, false, 0, "the saved progress was not loaded, and progress will not be saved", true},
    });
    for (const Case& each : cases) {
        m_path = TemporaryPath(each.name + "/game.db");
        Launch();
        Store().SetInt("coins", 5);
        Game().Frames();
        Stop();
        if (each.damaged) {
            std::ofstream(m_path) << std::string(5000, '?');
        }
        if (each.journal) {
            Query("PRAGMA wal_autocheckpoint = 0");
            Query("UPDATE settings SET value = 9 WHERE key = 'coins'");
            EndOutsiderLeavingItsJournal();
            fs::remove(m_path + "-shm");
        }
        for (const auto& entry : fs::directory_iterator(fs::path(m_path).parent_path())) {
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::others_read);
        }
        fs::permissions(fs::path(m_path).parent_path(), each.folderCanBeWritten
                                                            ? fs::perms::all
                                                            : fs::perms::owner_read | fs::perms::owner_exec |
                                                                  fs::perms::others_read | fs::perms::others_exec);
    }
    fs::permissions(TemporaryPath(""), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // A game of its own to log to, with another store.
    Start({.storePath = TemporaryPath("elsewhere.db")});
    for (const Case& each : cases) {
        const fs::path folder = TemporaryPath(each.name);
        const auto readsWarnsAndLeavesAsItWas = [&] {
            // Permissions bind everyone but the administrator, who reads as somebody else here.
            constexpr uid_t kNobody = 65534;
            if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
                std::exit(3);
            }
            const auto before = Listing(folder);
            std::vector<std::string> warnings;
            int coins = 0;
            {
                const SettingsStore store{(folder / "game.db").string()};
                warnings = store.GetWarnings();
                coins = store.GetInt("coins");
            }
            if (coins != each.coins) {
                std::cerr << "read " << coins << " coins\n";
                std::exit(2);
            }
            if (warnings.size() != 1 || warnings[0].find(each.warning) == std::string::npos) {
                std::cerr << "warned " << testing::PrintToString(warnings) << "\n";
                std::exit(1);
            }
            if (const auto after = Listing(folder); after != before) {
                std::cerr << "wrote to the folder, which now holds";
                for (const auto& [name, contents] : after) {
                    std::cerr << " " << name << " of " << contents.size() << " bytes";
                }
                std::exit(4);
            }
            std::exit(0);
        };
        EXPECT_EXIT(readsWarnsAndLeavesAsItWas(), testing::ExitedWithCode(0), "") << each.name;
        // Leaves nothing that the test's own clean-up could not remove.
        fs::permissions(folder, fs::perms::owner_all);
    }
}

TEST_F(SavedGame, ASecondCopyIsRefused) {
    Launch();
    EXPECT_THROW(SettingsStore{m_path}, StartupError);
}

/// Whether a process other than this one could take the store's lock now.
bool AnotherProcessCouldLock(const std::string& store) {
    const pid_t other = fork();
    if (other == 0) {
        const int file = open((store + ".lock").c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        _exit(file >= 0 && fcntl(file, F_SETLK, &lock) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(other, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The lock keeps out other processes only, and closing any file of it lets it go: a copy refused in the game's own
// process, as by another path to the same folder, must leave the lock with the copy that holds it.
TEST_F(SavedGame, ACopyRefusedInTheSameProcessLeavesTheLockWithTheFirst) {
    Launch();
    const std::string samePlace = TemporaryPath("saves/../saves/game.db");
    EXPECT_THROW(SettingsStore{samePlace}, StartupError);
    EXPECT_FALSE(AnotherProcessCouldLock(m_path));
    Stop();
    EXPECT_TRUE(AnotherProcessCouldLock(m_path)) << "free once the game has ended";
}

// SDL shows its message box from a process forked from the game, which stays on screen when the game is ended under
// it. Such a process holds nothing of the game's, and must not keep the next start out.
TEST_F(SavedGame, AProcessForkedFromTheGameDoesNotKeepTheNextStartOut) {
    int box[2];
    ASSERT_EQ(pipe(box), 0);
    auto game = std::make_unique<SettingsStore>(m_path);
    const pid_t boxProcess = fork();
    if (boxProcess == 0) {
        close(box[1]);
        char closed = 0;
        _exit(static_cast<int>(read(box[0], &closed, 1)));
    }
    game.reset();
    EXPECT_NO_THROW(SettingsStore{m_path});
    close(box[1]);
    waitpid(boxProcess, nullptr, 0);
}

}  // namespace
}  // namespace crumb
