#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A regular file open for reading. Failures throw an `Error` that names the file and the reason.
class InputFile {
 public:
  explicit InputFile(std::filesystem::path path);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  std::uint64_t size() const { return size_; }
  /// Exactly `count` bytes; a range beyond the file's end throws before anything is allocated.
  std::string Read(std::uint64_t offset, std::uint64_t count) const;

 private:
  std::filesystem::path path_;
  int descriptor_;
  std::uint64_t size_ = 0;
};

/// A file that takes the place of `path` whole or not at all, whenever the process or the power ends.
/// Missing folders are created. Failures throw an `Error` that names the file and the reason.
class ReplacementFile {
 public:
  /// Until `Commit`, the bytes lie beside the target under this suffix; the next attempt reuses a killed one's file.
  static constexpr std::string_view kSuffix = ".partial";

  explicit ReplacementFile(std::filesystem::path path);
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  /// Without a `Commit`, leaves the target as it was.
  ~ReplacementFile();

  void Write(std::string_view bytes);
  void Commit();

 private:
  std::filesystem::path path_;
  std::filesystem::path partialPath_;
  int descriptor_;
  bool isCommitted_ = false;
};

/// Whether a regular file lies at `path`; never throws.
bool FileExists(const std::filesystem::path& path);

/// A whole file that may hold up to `limit` bytes, the most its reader can use; a larger one throws before anything
/// is read, so a file grown by damage costs no memory.
std::string ReadFile(const std::filesystem::path& path, std::uint64_t limit);

/// Whether a regular file at `path` holds exactly `bytes`; it reads no more than that, and never throws.
bool FileHolds(const std::filesystem::path& path, std::string_view bytes);

/// Whether two regular files hold the same bytes, compared a piece at a time; false when either cannot be read.
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b);

/// Copies a file of any size through a `ReplacementFile`, a piece at a time.
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Writes a whole file through a `ReplacementFile`.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Creates a folder and those above it, where they are missing.
void CreateFolder(const std::filesystem::path& path);

}  // namespace engine
