#include "engine/core/SettingsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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

}  // namespace

SettingsFile::SettingsFile(std::string path) : m_path(std::move(path)), m_database(nullptr, sqlite3_close) {
    std::error_code reportedOnOpening;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), reportedOnOpening);
    Lock();
}

SettingsFile::~SettingsFile() {
    m_database.reset();
    if (m_lock >= 0) {
        close(m_lock);
    }
}

// Two copies of the game would each overwrite the other's progress from their own memory.
void SettingsFile::Lock() {
    m_lock = open((m_path + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_lock >= 0 && flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_lock);
        throw StartupError("another copy of the game is using " + m_path);
    }
}

SettingsStore::Values SettingsFile::Load() {
    int result = Open();
    if (result == SQLITE_OK && IsDamaged()) {
        result = MoveAside() ? Open() : SQLITE_CORRUPT;
    }
    SettingsStore::Values values;
    if (result == SQLITE_OK) {
        // A store that can only be read refuses these, and is told of below.
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = NORMAL");
        Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
        result = ReadAll(values);
    }
    if (result != SQLITE_OK) {
        // What could not be read must not be overwritten with a first run's values.
        m_warning = "cannot use " + m_path + " (" + sqlite3_errstr(result) + "); progress will not be saved";
    } else if (sqlite3_db_readonly(m_database.get(), "main") == 1) {
        // The progress so far plays on, and the player learns now, not at the next start, that no more is kept.
        m_warning = "cannot save progress to " + m_path + " (" + sqlite3_errstr(SQLITE_READONLY) +
                    "); progress will not be saved";
    }
    if (!m_warning.empty()) {
        m_database.reset();
        LogError(m_warning);
    }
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
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::rename(m_path + journal, aside + journal, error);
    }
    LogError("the saved game was damaged; it is kept as " + aside + " and the game starts fresh");
    return true;
}

}  // namespace crumb
