/*
 * Writes the shipments of each language in the pack file to the local data folder and to a server
 * tree. A Folder reads the catalogue that an earlier run left; Add compares each shipment with it
 * to choose a version, and Write then puts out the files, the joined pack and the new catalogue.
 * All Add calls must therefore come before Write. Files whose bytes are already in place are not
 * written again.
 */
#include "tools/packer/output/Delivery.h"

#include <algorithm>

#include "engine/core/Calendar.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/storage/Files.h"
#include "startup/assets/AssetNames.h"
#include "startup/assets/IndexFile.h"
#include "tools/packer/Content.h"
#include "tools/packer/output/Shipment.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using engine::Node;

// The root folder has no name to lend its catalogue, unlike the others.
constexpr char kRootCatalogue[] = "main";

// Most packs change one archive; the rest need not wait for the disk.
void UpdateFile(const fs::path& path, std::string_view bytes) {
  if (!engine::FileHolds(path, bytes)) engine::ReplaceFile(path, bytes);
}

Nerq::AssetTable ReadCatalogue(const fs::path& path) {
  Nerq::AssetTable entries;
  // Without an earlier catalogue the table stays empty, and every file then counts as new.
  if (engine::FileExists(path)) Nerq::IndexFile(engine::ReadFile(path, Nerq::IndexFile::kLargestSize)).Read(entries);
  return entries;
}

// Versions are seconds of the clock, so they rise even after a clean build has lost the earlier catalogue.
std::uint32_t NextVersion(const Nerq::AssetTable& previous) {
  auto version = static_cast<std::uint32_t>(engine::Global<engine::Calendar>().UtcNow().unixSeconds());
  // Also holds when the clock has gone back: at second 1000, with an earlier version of 1200, the
  // result is 1201.
  for (const auto& [name, asset] : previous) version = std::max(version, asset.data.info.version + 1);
  return version;
}

// One folder of the store, as its catalogue lists it.
class Folder {
 public:
  Folder(std::string catalogueName, const fs::path& dataFolder)
      : catalogueName_(std::move(catalogueName)),
        dataFolder_(dataFolder),
        previous_(ReadCatalogue(dataFolder_ / catalogueName_)),
        nextVersion_(NextVersion(previous_)) {}

  void Add(const Shipment& shipment) {
    const std::string name = Nerq::GetFileName(shipment.name);
    // These names would clash inside the folder: with the catalogue, with the joined pack or with
    // a file already added.
    if (!Nerq::IsPlainSegment(name) || name == catalogueName_ || name.ends_with(Nerq::FILE_SUFFIX_ASSET_PACKAGE) ||
        std::ranges::count(files_, name, &File::name) > 0) {
      throw engine::Error("{}: an archive cannot be named \"{}\"", kPackFile, shipment.name);
    }
    Nerq::AssetData data{
        .info = {.size = static_cast<std::uint32_t>(shipment.bytes.size()), .md5 = engine::Md5::Of(shipment.bytes)},
        .dependencies = {shipment.dependencies.begin(), shipment.dependencies.end()}};
    const Nerq::Asset* before = previous_.Find(name);
    // Taking over the old version first keeps it from counting as a difference, so the comparison
    // rests on the rest of the data, such as size, hash and dependencies. Only a new or changed
    // file gets nextVersion_.
    if (before) data.info.version = before->data.info.version;
    if (!before || before->data != data) data.info.version = nextVersion_;
    files_.push_back({name, std::move(data), shipment.bytes});
  }

  // The newest come last, so that any update is one range of the ".pack" file.
  void Write(const fs::path& serverFolder) {
    // Files of equal version keep the order in which they were added.
    std::ranges::stable_sort(files_, {}, [](const File& file) { return file.data.info.version; });
    Nerq::AssetTable entries;
    std::string pack;
    for (const File& file : files_) {
      entries[file.name].data = file.data;
      pack += file.bytes;
    }
    Nerq::IndexFile catalogue;
    catalogue.Append(entries);

    UpdateFile(serverFolder / (catalogueName_ + Nerq::FILE_SUFFIX_ASSET_PACKAGE), pack);
    for (const fs::path& folder : {dataFolder_, serverFolder}) {
      // This folder's old catalogue is read before it is replaced below. Files that it lists and
      // this run lacks are removed; files it does not list are left alone.
      for (const auto& [name, asset] : ReadCatalogue(folder / catalogueName_)) {
        if (!entries.contains(name) && Nerq::IsPlainSegment(name)) fs::remove(folder / name);
      }
      for (const File& file : files_) UpdateFile(folder / file.name, file.bytes);
      // Comes after the files, so a new catalogue does not appear before what it lists.
      UpdateFile(folder / catalogueName_, catalogue.bytes());
    }
  }

 private:
  struct File {
    std::string name;
    Nerq::AssetData data;
    // A view of the shipment's bytes, so the shipments must outlive the Folder.
    std::string_view bytes;
  };

  // The constructor reads previous_ through the two members above it and derives nextVersion_ from
  // previous_, so this order of declaration must stay.
  std::string catalogueName_;
  fs::path dataFolder_;
  Nerq::AssetTable previous_;
  std::uint32_t nextVersion_;
  std::vector<File> files_;
};

// The data folder keeps one root for all languages, while the server has a whole tree for each.
void WriteLanguage(const std::string& language, const std::vector<Shipment>& shipments, const fs::path& output) {
  const fs::path data = output / "data";
  std::map<std::string, Folder> folders;
  for (const Shipment& shipment : shipments) {
    const std::string name = Nerq::GetFolderName(shipment.name);
    // Built-in archives go straight into the data folder, with no version, catalogue entry or
    // server copy.
    if (shipment.route == Route::BuiltIn) {
      UpdateFile(data / shipment.name, shipment.bytes);
    } else if (name.empty()) {
      folders.try_emplace(name, kRootCatalogue, data).first->second.Add(shipment);
    } else {
      // The folder's name is also its catalogue's name: for "fr", "Scenes/Town" goes to
      // data/fr/Scenes, whose catalogue is the file "Scenes" in it. Later shipments for the folder
      // reuse the same Folder.
      folders.try_emplace(name, name, data / language / name).first->second.Add(shipment);
    }
  }
  for (auto& [name, folder] : folders) folder.Write(output / "server" / engine::Host().platformName / language / name);
}

}  // namespace

void WriteDelivery(Content& content, const std::vector<PackedArchive>& archives, const fs::path& output) {
  const Node packFile = content.sources().ReadYaml(kPackFile);
  const Node* listed = packFile.Find("languages");
  if (!listed || listed->items().empty()) {
    throw engine::ContentError(packFile, "{} must list the \"languages\"", kPackFile);
  }
  std::vector<std::string> languages;
  for (const Node& language : listed->items()) languages.push_back(language.text());

  for (const std::string& language : languages) {
    WriteLanguage(language, ShipmentsOf(language, languages, archives), output);
  }
  if (const Node* files = packFile.Find("files")) {
    // Loose files keep their listed path under "data" and are written once, whatever the
    // languages.
    for (const Node& file : files->items()) UpdateFile(output / "data" / file.text(), content.ReadFile(file));
  }
}

}  // namespace packer
