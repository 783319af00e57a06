/*
 * Reads index files of the current and older formats and writes the current one. Parse checks the
 * version, then the digest where the format has one, and only then the entries; Read and version
 * turn its errors into plain results. Append copies the existing entries as they are, adds new
 * ones and has Update renew the digest. ReadData and WriteData must agree on the order of fields.
 */
#include "startup/assets/IndexFile.h"

#include "engine/core/Bytes.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "startup/assets/AssetNames.h"
#include "startup/assets/AssetPacks.h"

namespace Nerq {
namespace {

using Digest = engine::Md5::Digest;

// The version that brought each field.
constexpr std::uint32_t kDigestSince = 1;
constexpr std::uint32_t kPackSince = 4;
constexpr std::uint32_t kTypeSince = 6;
constexpr std::uint32_t kPackNameSince = 7;
constexpr std::uint32_t kTrailerSince = 8;
constexpr std::uint32_t kFileNameSince = 9;

// The count follows the version. The digest covers the bytes from here on, so the version itself
// is not part of it.
constexpr std::size_t kCountPosition = sizeof(std::uint32_t);

AssetPack ReadPack(engine::ByteReader& reader, std::uint32_t version) {
  AssetPack pack;
  pack.fileOffset = reader.Read<std::uint64_t>();
  pack.filePath = reader.ReadText();
  if (version >= kPackNameSince) {
    pack.name = reader.ReadText();
  } else if (pack.isVail()) {
    // Versions 4 to 6 store an offset and a path but no name, so a pack that counts as present
    // gets the default one.
    pack.name = kDefaultPackName;
  }
  return pack;
}

// A negative count becomes 0; converted to the unsigned result as it stands, it would start an
// enormous loop.
std::size_t ReadCount(engine::ByteReader& reader) { return std::max(reader.Read<std::int32_t>(), 0); }

AssetData ReadData(engine::ByteReader& reader, std::uint32_t version) {
  AssetData data;
  if (version >= kTypeSince) data.type = reader.Read<AssetType>();
  data.info = ReadAssetInfo(reader, version);
  if (version >= kPackSince) data.pack = ReadPack(reader, version);
  for (auto count = ReadCount(reader); count > 0; --count) data.dependencies.emplace_back(reader.ReadText());
  return data;
}

void WriteData(engine::ByteWriter& writer, const AssetData& data) {
  writer.Write<AssetType>(data.type);
  writer.Write<std::uint32_t>(data.info.version);
  writer.Write<std::uint32_t>(data.info.size);
  writer.WriteText(data.info.fileName);
  // The digest is dereferenced without a check here, so callers must make sure that it is set, as
  // Append does.
  writer.Write<Digest>(*data.info.md5);
  writer.Write<std::uint64_t>(data.pack.fileOffset);
  writer.WriteText(data.pack.filePath);
  writer.WriteText(data.pack.name);
  writer.Write<std::int32_t>(data.dependencies.size());
  for (const std::string& dependency : data.dependencies) writer.WriteText(dependency);
}

}  // namespace

IndexFile::IndexFile() {
  engine::ByteWriter writer;
  writer.Write<std::uint32_t>(VERSION);
  writer.Write<std::int32_t>(0);
  bytes_ = std::move(writer).bytes();
  Update(bytes_.size());
}

bool IndexFile::Read(AssetTable& entries) const {
  try {
    return Parse(entries) <= VERSION;
  } catch (const engine::Error& error) {
    engine::LogError("{}", error.what());
    return false;
  }
}

// Parses the entries too, so damage beyond the version field also gives 0, as does a version that
// is too new.
std::uint32_t IndexFile::version() const {
  try {
    AssetTable entries;
    const std::uint32_t version = Parse(entries);
    return version <= VERSION ? version : 0;
  } catch (const engine::Error&) {
    return 0;
  }
}

std::uint32_t IndexFile::Parse(AssetTable& entries) const {
  const auto version = engine::ByteReader(bytes_).Read<std::uint32_t>();
  if (version > VERSION) return version;
  if (version >= kTrailerSince && !Verify()) throw engine::Error("Verify Fail!");

  // The trailer is cut off so that a wrong count or text length cannot take digest bytes for
  // entries.
  engine::ByteReader reader(std::string_view(bytes_).substr(0, version >= kTrailerSince ? length() : bytes_.size()));
  reader.ReadBytes(kCountPosition);
  for (auto count = ReadCount(reader); count > 0; --count) {
    const std::string name(reader.ReadText());
    // Braces evaluate from left to right, so the position is taken after the name and before
    // ReadData moves on. Append sets the same offset. A repeated name replaces the earlier entry.
    Asset asset{static_cast<std::int64_t>(reader.position()), ReadData(reader, version)};
    entries[name] = std::move(asset);
  }
  return version;
}

void IndexFile::Append(AssetTable& entries) {
  engine::ByteReader reader(std::string_view(bytes_).substr(0, length()));
  engine::ByteWriter writer;
  writer.WriteBytes(reader.ReadBytes(kCountPosition));
  // Three entries already in the file and two new ones give 5. The old ones are copied without a
  // search for equal names.
  writer.Write<std::int32_t>(ReadCount(reader) + entries.size());
  writer.WriteBytes(reader.ReadBytes(reader.remaining()));
  for (auto& [name, asset] : entries) {
    // bytes_ is replaced only after the loop, so this throw leaves the file as it was, though
    // earlier entries have had their offsets changed.
    if (!asset.data.info.md5) throw engine::Error("The entry {} has no digest", name);
    writer.WriteText(GetFileName(name));
    asset.offset = static_cast<std::int64_t>(writer.size());
    WriteData(writer, asset.data);
  }
  bytes_ = std::move(writer).bytes();
  Update(bytes_.size());
}

std::size_t IndexFile::length() const {
  // A file shorter than both parts must not wrap below zero: with a 16-byte digest, 10 bytes are
  // treated as 20 and give 4.
  return std::max(bytes_.size(), kCountPosition + sizeof(Digest)) - sizeof(Digest);
}

bool IndexFile::Verify() const { return engine::EndsWithOwnDigest(std::string_view(bytes_).substr(kCountPosition)); }

void IndexFile::Update(std::size_t length) {
  bytes_.resize(length);
  bytes_ += engine::AsBytes(engine::Md5::Of(std::string_view(bytes_).substr(kCountPosition)));
}

AssetInfo ReadAssetInfo(engine::ByteReader& reader, std::uint32_t version) {
  AssetInfo info;
  info.version = reader.Read<std::uint32_t>();
  info.size = reader.Read<std::uint32_t>();
  if (version >= kFileNameSince) info.fileName = reader.ReadText();
  // A version 0 entry has no digest, so md5 stays unset and Append will refuse it until one is
  // supplied.
  if (version >= kDigestSince) info.md5 = reader.Read<Digest>();
  return info;
}

bool AdmitEntry(std::string_view name, const AssetData& data, std::string_view indexName) {
  const bool isSafe = IsAssetFileName(name, indexName) &&
                      (data.info.fileName.empty() || IsAssetFileName(data.info.fileName, indexName));
  // The type may come straight from file bytes and hold any number. A new type placed after Stream
  // needs this bound raised.
  if (isSafe && data.type <= AssetType::Stream) return true;
  engine::LogError("The entry \"{}\" has an unsafe name or an unknown type", name);
  return false;
}

}  // namespace Nerq
