#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceFile;

/// The device's store of ints and texts under case-sensitive keys. Main thread only.
/// Reads and writes touch memory; a frame's changes reach the disk together, after the frame, or not at all.
class Preferences {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  Preferences();
  ~Preferences();

  /// Takes the values from the file and keeps them there from now on; before that they live in memory only.
  /// A file that cannot be read or written, or holds another program's tables, is moved aside and reported; so is a
  /// value that the store never writes, which is left out. Throws if the file is in use or out of reach.
  void Open(const std::filesystem::path& path);

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  /// `fallback` also stands in for a value of the other type.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  const Values& values() const { return values_; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Has this frame's commit wait for the disk, so that it survives a power cut as well as a kill.
  void Save() { needsSync_ = true; }
  /// Writes all changes as one transaction; the engine calls it between frames. What fails stays for the next call.
  void Commit();

 private:
  void Set(std::string_view key, Value value);

  Values values_;
  std::set<std::string> changedKeys_;
  std::unique_ptr<PreferenceFile> file_;
  bool needsSync_ = false;
  bool isFailing_ = false;
};

}  // namespace engine
