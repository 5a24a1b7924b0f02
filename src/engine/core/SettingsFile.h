#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SettingsStore.h"

struct sqlite3;

namespace crumb {

/// The SQLite database behind the settings store. Trouble with it is logged, and the game goes on without saving.
class SettingsFile {
public:
    /// Throws StartupError when another process has the file.
    explicit SettingsFile(std::string path);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    /// A damaged file is moved aside, and a fresh one started. A file that cannot be written beside is read as it is.
    SettingsStore::Values Load();
    /// All of the keys, or none.
    bool Save(const SettingsStore::Values& values, const std::set<std::string>& keys);
    /// What the player should know of the saved game: that a damaged one was kept aside, and why progress will not be
    /// kept, when the file could not be read or can only be read. Empty while all is well.
    const std::vector<std::string>& GetWarnings() const { return m_warnings; }

private:
    void Lock();
    void Unlock();
    /// These return SQLite's result code.
    int Open();
    /// Opens the file to be written, moving a damaged one aside, and reads it.
    int ReadWritable(SettingsStore::Values& values);
    /// Reads the file as it stands, where nothing can be written beside it.
    int ReadUnchanged(SettingsStore::Values& values);
    int ReadAll(SettingsStore::Values& values);
    int WriteAll(const SettingsStore::Values& values, const std::set<std::string>& keys);
    int Execute(const char* sql);
    bool IsDamaged();
    bool MoveAside();
    void RemoveJournalMadeHere();

    std::string m_path;
    std::vector<std::string> m_warnings;
    int m_lock = -1;
    bool m_madeLockFile = false;
    /// What stood beside the file before the game opened it.
    std::optional<std::uintmax_t> m_journalBefore;
    bool m_indexBefore = false;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace crumb
