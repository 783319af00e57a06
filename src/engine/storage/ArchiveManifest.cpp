/*
 * Stores a list of archives as one typed archive entry and reads it back. Each item is a name, a
 * count and that many dependency names, and items follow one another until the bytes end, so Read
 * and Write must change together.
 */
#include "engine/storage/ArchiveManifest.h"

#include "engine/core/Bytes.h"
#include "engine/core/Error.h"
#include "engine/storage/Archive.h"

namespace engine {
namespace {

constexpr std::string_view kType = "ArchiveManifest";
// A small download can unpack to a huge list.
constexpr std::size_t kMaxBytes = 2 << 20;

}  // namespace

std::optional<ArchiveManifest> ArchiveManifest::Read(const Archive& archive, std::string_view name) {
  const auto entries = archive.Search(name);
  // Only the first entry counts, and one of another type is treated as no manifest.
  if (entries.empty() || entries.front()->type != kType) return std::nullopt;
  // This is the unpacked size, so the check comes before Read allocates that much.
  if (entries.front()->size > kMaxBytes) throw Error("The manifest is too long");

  const std::string bytes = archive.Read(*entries.front());
  ArchiveManifest manifest;
  for (ByteReader reader(bytes); reader.remaining() > 0;) {
    Item& item = manifest.archives.emplace_back();
    item.name = reader.ReadText();
    for (auto count = reader.ReadVarint(); count > 0; --count) item.dependencies.emplace_back(reader.ReadText());
  }
  return manifest;
}

void ArchiveManifest::Write(ArchiveWriter& archive, std::string_view name) const {
  ByteWriter writer;
  for (const Item& item : archives) {
    writer.WriteText(item.name);
    writer.WriteVarint(item.dependencies.size());
    for (const std::string& dependency : item.dependencies) writer.WriteText(dependency);
  }
  archive.Add(name, kType, writer.bytes());
}

}  // namespace engine
