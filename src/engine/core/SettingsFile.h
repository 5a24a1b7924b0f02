#pragma once

#include <memory>
#include <set>
#include <string>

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

    /// A damaged file is moved aside, and a fresh one started.
    SettingsStore::Values Load();
    /// All of the keys, or none.
    bool Save(const SettingsStore::Values& values, const std::set<std::string>& keys);
    /// Why progress will not be kept, when the file could not be read or can only be read; empty while it is kept.
    const std::string& GetWarning() const { return m_warning; }

private:
    void Lock();
    /// These return SQLite's result code.
    int Open();
    int ReadAll(SettingsStore::Values& values);
    int WriteAll(const SettingsStore::Values& values, const std::set<std::string>& keys);
    int Execute(const char* sql);
    bool IsDamaged();
    bool MoveAside();

    std::string m_path;
    std::string m_warning;
    int m_lock = -1;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace crumb
