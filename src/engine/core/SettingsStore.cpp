/*
 * Holds the settings in memory, where reads and writes take place, and passes changed keys to the
 * file on commit. Setters meet in Set, which notes each changed key as unsaved; Commit clears
 * those notes once the file has taken them. With an empty path there is no file, and values last
 * as long as the store.
 */
#include "engine/core/SettingsStore.h"

#include "engine/core/Numbers.h"
#include "engine/core/SettingsFile.h"

namespace crumb {

SettingsStore::SettingsStore(const std::string& path) {
    if (!path.empty()) {
        m_file = std::make_unique<SettingsFile>(path);
        m_values = m_file->Load();
    }
}

std::vector<std::string> SettingsStore::GetWarnings() const {
    return m_file ? m_file->GetWarnings() : std::vector<std::string>();
}

SettingsStore::~SettingsStore() {
    // Keys left over from a failed save get one last try, since Commit does nothing unless this
    // flag is set.
    m_changedSinceCommit = !m_unsaved.empty();
    Commit();
}

template <class T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto found = m_values.find(key);
    // A value stored under another type also gives null, so the getters return zero or an empty
    // string for it.
    return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

int SettingsStore::GetInt(std::string_view key) const {
    return ClampToInt(GetInt64(key));
}

std::int64_t SettingsStore::GetInt64(std::string_view key) const {
    const auto* value = Find<std::int64_t>(key);
    return value ? *value : 0;
}

bool SettingsStore::GetBool(std::string_view key) const {
    return GetInt(key) != 0;
}

float SettingsStore::GetFloat(std::string_view key) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : 0;
}

std::string SettingsStore::GetString(std::string_view key) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string();
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void SettingsStore::SetInt64(std::string_view key, std::int64_t value) {
    Set(key, value);
}

void SettingsStore::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void SettingsStore::SetString(std::string_view key, const std::string& value) {
    Set(key, value);
}

int SettingsStore::AddToInt(std::string_view key, int change) {
    // Adding in 64 bits avoids int overflow: 2147483647 plus 1 stays at 2147483647.
    const int sum = ClampToInt(std::int64_t{GetInt(key)} + change);
    SetInt(key, sum);
    return sum;
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = m_values.try_emplace(std::string(key));
    // A new key is noted even if its value equals the default just put in the map.
    if (isNew || entry->second != value) {
        entry->second = std::move(value);
        m_unsaved.insert(entry->first);
        m_changedSinceCommit = true;
    }
}

void SettingsStore::Commit() {
    if (m_changedSinceCommit && (!m_file || m_file->Save(m_values, m_unsaved))) {
        m_unsaved.clear();
    }
    // Cleared after a failure too, so the save is tried again after the next change and not on
    // every commit.
    m_changedSinceCommit = false;
}

}  // namespace crumb
