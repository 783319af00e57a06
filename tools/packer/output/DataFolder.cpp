/*
 * Encodes each archive's assets into a file of its own, then writes a manifest of the archives'
 * names and dependencies. The manifest goes through the same ArchiveWriter as the assets do.
 */
#include "tools/packer/output/DataFolder.h"

#include "engine/storage/Archive.h"
#include "engine/storage/ArchiveManifest.h"
#include "engine/storage/Files.h"

namespace packer {
namespace {

constexpr char kManifest[] = "manifest";

std::string Encode(const PackedArchive& archive) {
  engine::ArchiveWriter writer;
  // Requires a `type` on each asset, since the result of Find is used directly.
  for (const engine::Node& asset : archive.assets) writer.Add(asset.key, asset.Find("type")->text(), asset.Encode());
  return writer.Finish();
}

std::string EncodeManifest(std::span<const PackedArchive> archives) {
  engine::ArchiveManifest manifest;
  for (const PackedArchive& archive : archives) {
    manifest.archives.push_back({archive.name, {archive.dependencies.begin(), archive.dependencies.end()}});
  }
  engine::ArchiveWriter writer;
  manifest.Write(writer, kManifest);
  return writer.Finish();
}

}  // namespace

void WriteDataFolder(std::span<const PackedArchive> archives, const std::filesystem::path& folder) {
  for (const PackedArchive& archive : archives)
    engine::ReplaceFile(folder / (archive.name + ".archive"), Encode(archive));
  // Written last, so if an archive fails to encode or to be written, the earlier manifest stays in
  // place.
  engine::ReplaceFile(folder / kManifest, EncodeManifest(archives));
}

}  // namespace packer
