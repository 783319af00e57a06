#pragma once

#include "engine/core/Error.h"
#include "engine/storage/Preferences.h"

struct sqlite3;

namespace engine {

/// The SQLite database behind `Preferences`, locked against other processes while it is open. Failures throw.
class PreferenceFile {
 public:
  /// The file's bytes are not a sound store, as opposed to the file being out of reach.
  struct Damaged : Error {
    using Error::Error;
  };

  /// Renames a store that is not open to the first free spare name, and returns that name.
  static std::filesystem::path MoveAside(const std::filesystem::path& path);

  /// Opens or creates the store and reads all of it into `values`.
  PreferenceFile(std::filesystem::path path, Preferences::Values& values);

  /// Stores the values of `keys` in one transaction; a key without a value is deleted.
  void Write(const std::set<std::string>& keys, const Preferences::Values& values);
  void Sync();

 private:
  class Statement;

  void CheckSize();
  void CheckIntegrity();
  void CheckTables();
  void Read(Preferences::Values& values);
  void Execute(const char* sql);
  void Check(int result) const;

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine
