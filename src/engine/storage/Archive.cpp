/*
 * Reads, checks, searches and writes archives held in memory. Opening reads the header alone, to
 * bound the claimed size, then hands the whole range to the constructor, which checks the size and
 * digest before it walks the entries and builds two indices. Entries record only where their
 * stored bytes lie, and unpacking waits until Read. The writer gathers encoded entries in a body
 * and puts the header and digest around it at the end, so its layout must stay in step with
 * ReadHeader and ReadEntry.
 */
#include "engine/storage/Archive.h"

#include <lz4.h>

#include <algorithm>

#include "engine/core/Bytes.h"
#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Md5.h"

// An archive is a header, its entries one after another, and the digest of both. An entry is its name, type,
// compression, size and stored bytes.

namespace engine {
namespace {

// The fields take 4, 4 and 8 bytes without gaps. Its size counts towards archiveSize, so a changed
// layout needs a new version.
struct Header {
  // Read as a number, this lies above every version of an index file, so neither is taken for the other.
  std::array<char, 4> magic{'K', 'A', 'R', 'C'};
  std::uint32_t version = 1;
  std::uint64_t archiveSize = 0;
};

// No sound LZ4 block unpacks to more than this many times its length.
constexpr std::size_t kMaxLz4Ratio = 255;

Header ReadHeader(ByteReader& reader) {
  const auto header = reader.Read<Header>();
  if (header.magic != Header().magic || header.version != Header().version) throw Error("Not an archive");
  return header;
}

bool HasPlausibleSize(const Archive::Entry& entry) {
  switch (entry.compression) {
    case Compression::None:
      return entry.size == entry.storedSize;
    case Compression::Lz4:
      // Ten stored bytes may claim 11 to 2550 unpacked ones. The upper limits keep a false size
      // from causing a huge allocation, and keep the casts to int in Archive::Read in range.
      return entry.storedSize < entry.size && entry.size <= LZ4_MAX_INPUT_SIZE &&
             entry.size <= entry.storedSize * kMaxLz4Ratio;
  }
  // Reached when the byte read from the archive is none of the enumerators.
  return false;
}

Archive::Entry ReadEntry(ByteReader& reader) {
  Archive::Entry entry;
  entry.name = reader.ReadText();
  entry.type = reader.ReadText();
  entry.compression = reader.Read<Compression>();
  entry.size = reader.Read<std::uint32_t>();
  // Reading the text moves past the stored bytes, and only their length is kept. The offset is
  // then counted back from the new position; it fits the archive's whole buffer because the reader
  // began at its first byte.
  entry.storedSize = reader.ReadText().size();
  entry.offset = reader.position() - entry.storedSize;
  if (!entry.name.starts_with(Archive::kRoot) || !HasPlausibleSize(entry)) throw Error("The archive is malformed");
  return entry;
}

std::string FullName(std::string_view name) { return std::string(Archive::kRoot) + ToLower(name); }

// Empty where packing would save nothing.
std::string PackLz4(std::string_view bytes) {
  const int size = static_cast<int>(bytes.size());
  std::string packed(bytes.size(), '\0');
  // With room for one byte less than the input, LZ4 returns 0 unless it saves something, and the
  // resize then leaves the text empty. Inputs of 0 or 1 byte cannot shrink and skip the call.
  packed.resize(size > 1 ? LZ4_compress_default(bytes.data(), packed.data(), size, size - 1) : 0);
  return packed;
}

}  // namespace

Archive Archive::Open(const std::filesystem::path& path, std::uint64_t offset, std::uint64_t limit) {
  const InputFile file(path);
  const std::string start = file.Read(offset, sizeof(Header));
  ByteReader reader(start);
  const std::uint64_t size = ReadHeader(reader).archiveSize;
  if (const std::uint64_t most = std::min(limit, kLargestSize); size > most) {
    throw Error("Cannot open {}: its archive claims {} bytes, more than the {} it may", path.string(), size, most);
  }
  return Archive(file.Read(offset, size));
}

Archive::Archive(std::string bytes) : bytes_(std::move(bytes)) {
  // The digest is left out of the reader's range, so the entry loop ends where the digest begins.
  ByteReader reader(std::string_view(bytes_).substr(0, bytes_.size() - sizeof(Md5::Digest)));
  if (ReadHeader(reader).archiveSize != bytes_.size() || !EndsWithOwnDigest(bytes_)) {
    throw Error("The archive is damaged");
  }
  while (reader.remaining() > 0) {
    const std::size_t index = entries_.size();
    // This reference lasts for one round only, as the next emplace_back may move the entries. The
    // indices therefore hold positions, not pointers.
    const std::string& name = entries_.emplace_back(ReadEntry(reader)).name;
    const std::string fileName = name.substr(name.rfind('/') + 1);
    indicesByName_[name].push_back(index);
    // Emplace keeps an existing key, so the first entry wins. "assets/ui/logo.png" is filed under
    // "logo.png" and "logo"; a name without a dot gives the same key twice, and the second does
    // nothing.
    indexByFileName_.emplace(fileName, index);
    indexByFileName_.emplace(fileName.substr(0, fileName.rfind('.')), index);
  }
}

std::vector<const Archive::Entry*> Archive::Find(std::string_view name) const {
  std::vector<const Entry*> entries;
  if (const auto found = indicesByName_.find(FullName(name)); found != indicesByName_.end()) {
    // The pointers lead into entries_, so they must not outlive the archive.
    for (const std::size_t index : found->second) entries.push_back(&entries_[index]);
  }
  return entries;
}

std::vector<const Archive::Entry*> Archive::Search(std::string_view name) const {
  if (auto entries = Find(name); !entries.empty()) return entries;
  const auto found = indexByFileName_.find(ToLower(name));
  // The file name leads to one entry; finding its full path again brings in the sub-assets that
  // share it.
  return found == indexByFileName_.end() ? std::vector<const Entry*>() : Find(entries_[found->second].path());
}

std::string Archive::Read(const Entry& entry) const {
  if (entry.compression == Compression::None) return bytes_.substr(entry.offset, entry.storedSize);
  std::string bytes(entry.size, '\0');
  const int size = static_cast<int>(entry.size);
  // LZ4 returns a negative number for a broken block and a smaller one for a short block, so only
  // the exact size passes.
  if (LZ4_decompress_safe(&bytes_[entry.offset], bytes.data(), static_cast<int>(entry.storedSize), size) != size) {
    throw Error("The archive's entry {} is malformed", entry.name);
  }
  return bytes;
}

std::string Archive::Recompress(Compression compression) const {
  ArchiveWriter writer(compression);
  // Add puts the root prefix back, so it gets the path without it. Keeping the order keeps each
  // asset ahead of its sub-assets.
  for (const Entry& entry : entries_) writer.Add(entry.path(), entry.type, Read(entry));
  return writer.Finish();
}

void ArchiveWriter::Add(std::string_view name, std::string_view type, std::string_view bytes) {
  // This also keeps the length within the int that PackLz4 casts to and the 32-bit size field.
  if (bytes.size() > LZ4_MAX_INPUT_SIZE) throw Error("{} is too large for an archive", name);
  const std::string packed = compression_ == Compression::Lz4 ? PackLz4(bytes) : std::string();
  ByteWriter writer;
  writer.WriteText(FullName(name));
  writer.WriteText(type);
  writer.Write<Compression>(packed.empty() ? Compression::None : Compression::Lz4);
  writer.Write<std::uint32_t>(bytes.size());
  writer.WriteText(packed.empty() ? bytes : packed);
  body_ += writer.bytes();
}

std::string ArchiveWriter::Finish() const {
  ByteWriter writer;
  // The total must be in the header before hashing, since the digest covers the header too.
  writer.Write<Header>({.archiveSize = sizeof(Header) + body_.size() + sizeof(Md5::Digest)});
  writer.WriteBytes(body_);
  writer.Write<Md5::Digest>(Md5::Of(writer.bytes()));
  return std::move(writer).bytes();
}

}  // namespace engine
