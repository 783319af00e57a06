/*
 * Reads and writes files through POSIX descriptors and turns failures into errors that name the
 * path. InputFile notes the size once, at opening, and checks each range against it.
 * ReplacementFile writes beside the target, and its Commit syncs the bytes, renames them into
 * place and syncs the folder, in that order. The copying and comparing functions build on these
 * two.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/core/Error.h"

namespace engine {
namespace {

// The default takes errno as the call is made, before building the message can change it.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int code = errno) {
  throw Error("Cannot {} {}: {}", action, path.string(), std::generic_category().message(code));
}

// A rename survives a power cut only once its folder is synced. Some file systems cannot, and need not.
void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

// O_NONBLOCK keeps the open from waiting on a pipe without a writer, so the check for a regular
// file gets to refuse it.
InputFile::InputFile(std::filesystem::path path)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
  if (descriptor_ < 0) Fail("open", path_);
  struct stat status;
  if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    close(descriptor_);
    throw Error("Cannot open {}: not a regular file", path_.string());
  }
  size_ = status.st_size;
}

InputFile::~InputFile() { close(descriptor_); }

std::string InputFile::Read(std::uint64_t offset, std::uint64_t count) const {
  // Subtracting avoids a sum that could wrap. With a size of 100, offset 90 and count 20 fail
  // because 20 > 10.
  if (offset > size_ || count > size_ - offset) throw Error("Cannot read {}: it ends too early", path_.string());
  std::string bytes(count, '\0');
  for (std::uint64_t done = 0; done < count;) {
    // One call may return fewer bytes than asked, hence the loop. pread leaves the descriptor's
    // own position alone, so reads do not disturb one another.
    const ssize_t received = pread(descriptor_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
    if (received > 0) {
      done += received;
    } else if (received == 0 || errno != EINTR) {
      // Zero bytes mean that the file shrank after it was opened; errno is not set then, so a code
      // is supplied.
      Fail("read", path_, received == 0 ? ENODATA : errno);
    }
  }
  return bytes;
}

ReplacementFile::ReplacementFile(std::filesystem::path path) : path_(std::move(path)), partialPath_(path_) {
  // The suffix is added to the whole name, "a.dat" to "a.dat.partial", in the same folder, since a
  // rename cannot cross file systems.
  partialPath_ += kSuffix;
  if (path_.has_parent_path()) CreateFolder(path_.parent_path());
  descriptor_ = open(partialPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor_ < 0) Fail("write", path_);
}

ReplacementFile::~ReplacementFile() {
  close(descriptor_);
  if (!isCommitted_) unlink(partialPath_.c_str());
}

void ReplacementFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written >= 0) {
      // A write may take only part of the bytes; the rest goes round again.
      bytes.remove_prefix(written);
    } else if (errno != EINTR) {
      Fail("write", path_);
    }
  }
}

void ReplacementFile::Commit() {
  // The bytes must reach the disk before the rename, or a power cut could leave the target's name
  // on missing content. A failed sync skips the rename.
  if (fsync(descriptor_) != 0 || rename(partialPath_.c_str(), path_.c_str()) != 0) Fail("write", path_);
  // Set only after the rename, so that a failure leaves the destructor to remove the partial file.
  isCommitted_ = true;
  SyncFolder(path_.parent_path());
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::string ReadFile(const std::filesystem::path& path, std::uint64_t limit) {
  const InputFile file(path);
  if (file.size() > limit) {
    throw Error("Cannot read {}: it holds {} bytes, more than the {} it may", path.string(), file.size(), limit);
  }
  return file.Read(0, file.size());
}

bool FileHolds(const std::filesystem::path& path, std::string_view bytes) {
  try {
    const InputFile file(path);
    // Sizes are compared first, so a file of another length is never read.
    return file.size() == bytes.size() && file.Read(0, bytes.size()) == bytes;
  } catch (const Error&) {
    return false;
  }
}

namespace {
constexpr std::uint64_t kPiece = 1 << 20;
}  // namespace

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
  try {
    const InputFile first(a), second(b);
    if (first.size() != second.size()) return false;
    for (std::uint64_t done = 0; done < first.size(); done += kPiece) {
      // The last piece is shorter: 2.5 MiB goes as 1, 1 and 0.5 MiB.
      const std::uint64_t count = std::min(kPiece, first.size() - done);
      if (first.Read(done, count) != second.Read(done, count)) return false;
    }
    return true;
  } catch (const Error&) {
    return false;
  }
}

void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Opened before the copy, so a missing source creates neither a folder nor a partial file.
  const InputFile source(from);
  ReplacementFile copy(to);
  for (std::uint64_t done = 0; done < source.size(); done += kPiece) {
    copy.Write(source.Read(done, std::min(kPiece, source.size() - done)));
  }
  copy.Commit();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  ReplacementFile file(path);
  file.Write(bytes);
  file.Commit();
}

void CreateFolder(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // A folder that already exists sets no error, so the returned bool is not needed.
  if (error) Fail("create", path, error.value());
}

}  // namespace engine
