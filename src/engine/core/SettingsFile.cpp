#include "engine/core/SettingsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StartupError.h"

namespace crumb {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null when the database cannot run it.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void Bind(sqlite3_stmt* statement, int index, const SettingsStore::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, index, *real);
    } else {
        sqlite3_bind_text(statement, index, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
    }
}

/// The lock files that this process holds. A record lock keeps out other processes only, and closing any descriptor of
/// its file lets it go: the process must know its own without opening them again.
class HeldLocks {
public:
    using Id = std::pair<dev_t, ino_t>;

    static bool Holds(const std::string& path) {
        struct stat file {};
        const std::lock_guard guard(s_mutex);
        return stat(path.c_str(), &file) == 0 && s_held.contains({file.st_dev, file.st_ino});
    }

    static void Add(int descriptor) {
        if (const std::optional<Id> id = IdOf(descriptor)) {
            const std::lock_guard guard(s_mutex);
            s_held.insert(*id);
        }
    }

    static void Remove(int descriptor) {
        if (const std::optional<Id> id = IdOf(descriptor)) {
            const std::lock_guard guard(s_mutex);
            s_held.erase(*id);
        }
    }

private:
    static std::optional<Id> IdOf(int descriptor) {
        struct stat file {};
        return fstat(descriptor, &file) == 0 ? std::optional<Id>({file.st_dev, file.st_ino}) : std::nullopt;
    }

    static inline std::mutex s_mutex;
    static inline std::set<Id> s_held;
};

std::optional<std::uintmax_t> SizeOf(const std::string& path) {
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(path, absent);
    return absent ? std::nullopt : std::optional(size);
}

/// A file name as SQLite takes it with options, every byte that could mean something else written as %XX.
std::string FileUri(const std::string& path, const char* options) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char byte : path) {
        const auto code = static_cast<unsigned char>(byte);
        if (std::isalnum(code) || std::string_view("/-._~").find(byte) != std::string_view::npos) {
            uri += byte;
        } else {
            uri += {'%', kHex[code >> 4], kHex[code & 0xF]};
        }
    }
    return uri + "?" + options;
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : m_path(std::move(path)), m_database(nullptr, sqlite3_close) {
    std::error_code reportedOnOpening;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), reportedOnOpening);
    Lock();
}

SettingsFile::~SettingsFile() {
    m_database.reset();
    Unlock();
}

// Two copies of the game would each overwrite the other's progress from their own memory. The lock is a record lock,
// which a process forked from the game does not share: SDL shows its message box from one, and a box left on screen by
// a game that has been ended must not keep the next start out.
void SettingsFile::Lock() {
    const std::string path = m_path + ".lock";
    const std::string refusal = "another copy of the game is using " + m_path;
    if (HeldLocks::Holds(path)) {
        throw StartupError(refusal);
    }
    m_madeLockFile = !SizeOf(path);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    m_lock = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_lock < 0) {
        // Where the lock can only be read, so can the store. Reading, the game still keeps out a copy that would write.
        m_madeLockFile = false;
        m_lock = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        lock.l_type = F_RDLCK;
    }
    if (m_lock < 0) {
        return;
    }
    if (fcntl(m_lock, F_SETLK, &lock) != 0 && (errno == EACCES || errno == EAGAIN)) {
        close(std::exchange(m_lock, -1));
        throw StartupError(refusal);
    }
    HeldLocks::Add(m_lock);
}

void SettingsFile::Unlock() {
    if (m_lock >= 0) {
        HeldLocks::Remove(m_lock);
        close(std::exchange(m_lock, -1));
    }
}

SettingsStore::Values SettingsFile::Load() {
    m_journalBefore = SizeOf(m_path + "-wal");
    m_indexBefore = SizeOf(m_path + "-shm").has_value();
    const bool stored = SizeOf(m_path).has_value();

    SettingsStore::Values values;
    int result = ReadWritable(values);
    bool readable = result == SQLITE_OK;
    if (readable && sqlite3_db_readonly(m_database.get(), "main") == 1) {
        result = SQLITE_READONLY;
    } else if (!readable && stored && m_journalBefore.value_or(0) == 0) {
        // Where nothing can be written beside the file, not even the index that its journal needs (a folder that can
        // only be read, a full disk), the file can still be read as it stands. A journal with progress in it is never
        // passed over: the file alone would show older progress as the latest.
        values.clear();
        readable = ReadUnchanged(values) == SQLITE_OK;
    }
    if (result == SQLITE_OK) {
        return values;
    }

    std::string warning;
    if (readable) {
        // The progress so far plays on, and the player learns now, not at the next start, that no more is kept. What
        // could be read but not opened to be written can only be read.
        const int reason = result == SQLITE_CANTOPEN ? SQLITE_READONLY : result;
        warning = "cannot save progress to " + m_path + " (" + sqlite3_errstr(reason) + "); progress will not be saved";
    } else {
        // What could not be read must not be overwritten with a first run's values.
        values.clear();
        warning = "cannot use " + m_path + " (" + sqlite3_errstr(result) + "); " +
                  (stored ? "the saved progress was not loaded, and progress will not be saved"
                          : "progress will not be saved");
    }
    m_database.reset();
    // A game that keeps nothing leaves nothing of its own beside the file either.
    RemoveJournalMadeHere();
    if (m_madeLockFile) {
        Unlock();
        std::error_code leftAsItIs;
        std::filesystem::remove(m_path + ".lock", leftAsItIs);
    }
    LogError(warning);
    m_warnings.push_back(std::move(warning));
    return values;
}

bool SettingsFile::Save(const SettingsStore::Values& values, const std::set<std::string>& keys) {
    if (!m_database) {
        return false;
    }
    const int result = WriteAll(values, keys);
    if (result != SQLITE_OK) {
        Execute("ROLLBACK");
        LogError("cannot save progress to " + m_path + " (" + sqlite3_errstr(result) + ")");
    }
    return result == SQLITE_OK;
}

int SettingsFile::Open() {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(m_path.c_str(), &database);
    m_database.reset(database);
    return result;
}

int SettingsFile::ReadWritable(SettingsStore::Values& values) {
    int result = Open();
    if (result == SQLITE_OK && IsDamaged()) {
        result = MoveAside() ? Open() : SQLITE_CORRUPT;
    }
    if (result != SQLITE_OK) {
        return result;
    }
    // A store that can only be read refuses these, and is told of in its reading.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    return ReadAll(values);
}

// SQLite reads a file that it is told will not change without its journal's index, and writes nothing.
int SettingsFile::ReadUnchanged(SettingsStore::Values& values) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(FileUri(m_path, "immutable=1").c_str(), &database,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    m_database.reset(database);
    if (result != SQLITE_OK) {
        return result;
    }
    return IsDamaged() ? SQLITE_CORRUPT : ReadAll(values);
}

int SettingsFile::ReadAll(SettingsStore::Values& values) {
    const Statement query = Prepare(m_database.get(), "SELECT key, value FROM settings");
    if (!query) {
        return sqlite3_errcode(m_database.get());
    }
    sqlite3_stmt* row = query.get();
    int result = SQLITE_OK;
    while ((result = sqlite3_step(row)) == SQLITE_ROW) {
        const int type = sqlite3_column_type(row, 1);
        if (type == SQLITE_INTEGER) {
            values[ColumnText(row, 0)] = std::int64_t{sqlite3_column_int64(row, 1)};
        } else if (type == SQLITE_FLOAT) {
            values[ColumnText(row, 0)] = sqlite3_column_double(row, 1);
        } else if (type == SQLITE_TEXT) {
            values[ColumnText(row, 0)] = ColumnText(row, 1);
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SettingsFile::WriteAll(const SettingsStore::Values& values, const std::set<std::string>& keys) {
    const Statement write = Prepare(m_database.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    if (!write || Execute("BEGIN IMMEDIATE") != SQLITE_OK) {
        return sqlite3_errcode(m_database.get());
    }
    for (const std::string& key : keys) {
        Bind(write.get(), 1, key);
        Bind(write.get(), 2, values.at(key));
        if (const int result = sqlite3_step(write.get()); result != SQLITE_DONE) {
            return result;
        }
        sqlite3_reset(write.get());
    }
    return Execute("COMMIT");
}

int SettingsFile::Execute(const char* sql) {
    return sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr);
}

// A file that is merely busy or forbidden is not damaged.
bool SettingsFile::IsDamaged() {
    const Statement check = Prepare(m_database.get(), "PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        const int error = sqlite3_errcode(m_database.get());
        return error == SQLITE_CORRUPT || error == SQLITE_NOTADB || error == SQLITE_ERROR;
    }
    const bool hasTable = Prepare(m_database.get(), "SELECT 1 FROM settings") != nullptr;
    const bool hasColumns = Prepare(m_database.get(), "SELECT key, value FROM settings") != nullptr;
    return ColumnText(check.get(), 0) != "ok" || hasTable != hasColumns;
}

// SQLite makes the journal and its index as it opens the file, and they hold nothing while nothing was written.
void SettingsFile::RemoveJournalMadeHere() {
    std::error_code leftAsItIs;
    if (!m_indexBefore) {
        std::filesystem::remove(m_path + "-shm", leftAsItIs);
    }
    if (!m_journalBefore && SizeOf(m_path + "-wal") == 0) {
        std::filesystem::remove(m_path + "-wal", leftAsItIs);
    }
}

bool SettingsFile::MoveAside() {
    // Closing would otherwise fold the journal into the file that is to be kept as it is.
    sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_database.reset();

    std::error_code error;
    std::string aside = m_path + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = m_path + ".damaged" + std::to_string(number);
    }
    std::filesystem::rename(m_path, aside, error);
    if (error) {
        return false;
    }
    // What SQLite made only to look at the file holds nothing of it; what a killed game left is kept with it.
    RemoveJournalMadeHere();
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::rename(m_path + journal, aside + journal, error);
    }
    std::string note = "the saved game was damaged; it is kept as " + aside + " and the game starts fresh";
    LogError(note);
    m_warnings.push_back(std::move(note));
    return true;
}

}  // namespace crumb
