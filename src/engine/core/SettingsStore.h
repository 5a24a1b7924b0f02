#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace crumb {

class SettingsFile;

/// The persistent key-value store. Reads come from memory; an absent key, or a value of another type, reads as 0, false
/// or the empty text. Nobody flushes: the engine commits a frame's writes at its end as one transaction, so that a
/// purchase's goods and its price land together or not at all.
class SettingsStore {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// With an empty path the store lives in memory only. Throws StartupError when another process has the file.
    explicit SettingsStore(const std::string& path);
    ~SettingsStore();

    /// An int beyond the type's limits reads as the nearest limit.
    int GetInt(std::string_view key) const;
    /// For times in seconds, which outgrow an int in 2038.
    std::int64_t GetInt64(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetInt64(std::string_view key, std::int64_t value);
    void SetBool(std::string_view key, bool value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, const std::string& value);

    /// Adds to an int, stopping at the type's limits, and returns the sum.
    int AddToInt(std::string_view key, int change);

    /// What the player should know of the saved game: that a damaged one was kept aside, and why progress will not be
    /// kept, when its file could not be read or can only be read. Empty while all is well, or with no file.
    std::vector<std::string> GetWarnings() const;

    /// Writes what has changed. After a failure the changes are tried again with the next change, and at exit.
    void Commit();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    Values m_values;
    std::set<std::string> m_unsaved;
    bool m_changedSinceCommit = false;
    std::unique_ptr<SettingsFile> m_file;
};

}  // namespace crumb
