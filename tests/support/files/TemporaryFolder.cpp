/*
 * Gives a test its own folder on disk and reads files back whole, singly or as a map of a folder.
 */
#include "tests/support/files/TemporaryFolder.h"

#include <cstdlib>

#include "engine/core/Error.h"
#include "engine/storage/Files.h"

namespace test {

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
  // mkdtemp writes the final name over the X's, so it needs a string of its own, which afterwards
  // holds the path.
  std::string pattern = parent / "kestrova-XXXXXX";
  if (!mkdtemp(pattern.data())) throw engine::Error("Cannot create {}", pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::filesystem::path& file) { return engine::ReadFile(file, UINT64_MAX); }

Files ReadFiles(const std::filesystem::path& folder) {
  Files files;
  // With an error code, a folder that cannot be opened gives an empty map instead of an exception.
  std::error_code missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = ReadFile(entry.path());
  }
  return files;
}

}  // namespace test
