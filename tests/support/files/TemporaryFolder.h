#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace test {

/// A fresh, empty folder, removed with all it holds when the object goes.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

using Files = std::map<std::string, std::string>;

/// The bytes of a file, however large.
std::string ReadFile(const std::filesystem::path& file);

/// The bytes of every file below a folder, by relative path.
Files ReadFiles(const std::filesystem::path& folder);

}  // namespace test
