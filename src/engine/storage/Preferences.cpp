/*
 * Keeps the values in memory and notes which keys have changed, so that a commit hands the file
 * only those. Setting and deleting update both the map and the set of changed keys, and Commit
 * empties the set once the file has taken them. Open can throw, whereas Commit logs the Error it
 * meets and tries again when next called.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceFile.h"

namespace engine {
namespace {

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences() = default;

Preferences::~Preferences() {
  Save();
  Commit();
}

void Preferences::Open(const std::filesystem::path& path) {
  Values stored;
  try {
    file_ = std::make_unique<PreferenceFile>(path, stored);
  } catch (const PreferenceFile::Damaged& damage) {
    LogError("{}; it is kept as {}", damage.what(), PreferenceFile::MoveAside(path).string());
    // Reading may have put some values in before the damage showed.
    stored.clear();
    file_ = std::make_unique<PreferenceFile>(path, stored);
  }
  values_ = std::move(stored);
  // Keys changed before the file was open must not overwrite or delete what it holds.
  changedKeys_.clear();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(values_, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changedKeys_.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // The key is noted first, since it may be a view of the very text that the erase frees.
  changedKeys_.emplace(key);
  values_.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) changedKeys_.insert(key);
  values_.clear();
}

void Preferences::Commit() {
  try {
    if (file_ && !changedKeys_.empty()) file_->Write(changedKeys_, values_);
    // The write is done here, so if the sync fails, the next call repeats the sync alone.
    changedKeys_.clear();
    if (file_ && needsSync_) file_->Sync();
    needsSync_ = isFailing_ = false;
  } catch (const Error& error) {
    // A full disk stays full for many frames; one line says it.
    if (!std::exchange(isFailing_, true)) LogError("Progress is not being saved. {}", error.what());
  }
}

}  // namespace engine
