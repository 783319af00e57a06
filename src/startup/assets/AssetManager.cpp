/*
 * Keeps the table of assets and the index file of each folder in step. `LoadFrom` brings entries
 * in from a file; later changes to them go through a `Writer`, which builds the new file, replaces
 * the old one on the device and then updates the table, so a failed write changes neither.
 * Operations that also touch an asset's bytes order their steps so that a kill in between leaves
 * no entry without its file.
 */
#include "startup/assets/AssetManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "startup/assets/AssetBundleLoader.h"
#include "startup/assets/AssetNames.h"

namespace Nerq {
namespace {

// A deletion note holds one file name.
constexpr std::uint64_t kLongestNote = NAME_MAX;

// A missing file gives no bytes, which count as version 0. Throws for one that cannot be read.
IndexFile ReadIndexFile(const std::string& path) {
  return IndexFile(engine::FileExists(path) ? engine::ReadFile(path, IndexFile::kLargestSize) : std::string());
}

// One that cannot be read counts as version 0 here too. `LoadFrom` reads every index file first and is the one to say
// why, so that one fault gives one line.
IndexFile ReadIndexFileQuietly(const std::string& path) {
  try {
    return ReadIndexFile(path);
  } catch (const engine::Error&) {
    return IndexFile(std::string());
  }
}

}  // namespace

AssetManager::AssetManager(std::string path, std::shared_ptr<IAssetBundleFactory> factory)
    : path_(std::move(path)), factory_(factory ? std::move(factory) : std::make_shared<AssetBundleFactory>()) {
  LoadFrom();
}

// Defined here, where `AssetBundleLoaderBase` is complete, as `unique_ptr` needs for destroying
// the loaders.
AssetManager::~AssetManager() = default;

void AssetManager::LoadFrom(std::string_view path) {
  const std::string filePath = path.empty() ? path_ : GetLoosePath(FilterFolderName(path));
  if (!engine::FileExists(filePath)) return;

  const std::string folder = GetFolderName(path);
  const std::string indexName = GetFileName(GetManagerPath(folder));
  AssetTable entries;
  try {
    if (!ReadIndexFile(filePath).Read(entries)) engine::LogError("{}", filePath);
  } catch (const engine::Error& error) {
    // It names the file; parsing no bytes would only add lines about the same fault.
    engine::LogError("{}", error.what());
  }
  for (auto& [name, asset] : entries) {
    // Reached after a damaged file too, so the entries that were read from it still count. One
    // already in the table under the same name is replaced.
    if (AdmitEntry(name, asset.data, indexName)) assets_[JoinPath(folder, name)] = std::move(asset);
  }
}

std::optional<FileLocation> AssetManager::GetAssetPath(const std::string& name) const {
  const Asset* asset = Get(name);
  if (!asset) return std::nullopt;
  const AssetData& data = asset->data;
  if (!data.isReadOnly()) return FileLocation{GetLoosePath(name, data.info.fileName)};

  FileLocation location{data.pack.filePath, data.pack.fileOffset};
  AssetUtility::UpdatePack(data.pack.name, location);
  return location;
}

std::string AssetManager::GetLoosePath(std::string_view name, std::string_view fileName) const {
  return JoinPath(GetFolderName(path_), GetFilePath(name, fileName));
}

std::string AssetManager::GetManagerPath(std::string_view folder) const {
  // A folder's index is named after the folder: "scenes" gives "scenes/scenes" within the store
  // folder.
  return folder.empty() ? path_ : GetLoosePath(JoinPath(FilterFolderName(folder), GetFileName(folder)));
}

int AssetManager::CountOf(std::string_view folder) const {
  const std::string wanted = FilterFolderName(folder);
  return static_cast<int>(
      std::ranges::count(assets_, wanted, [](const auto& entry) { return GetFolderName(entry.first); }));
}

std::uint32_t AssetManager::GetVersion(std::string_view folder) const {
  return ReadIndexFileQuietly(GetManagerPath(folder)).version();
}

void AssetManager::Remove(const std::vector<std::string>& names) {
  // Grouped so that a folder's index is rewritten once, however many of its names go. The folders
  // are written in turn, so a throw leaves the earlier ones changed.
  std::map<std::string, std::set<std::string>> namesByFolder;
  for (const std::string& name : names) {
    if (Get(name)) namesByFolder[GetFolderName(name)].insert(name);
  }
  for (const auto& [folder, folderNames] : namesByFolder) Writer(folder, *this).Remove(folderNames);
}

// No entry may be without its file, so the index goes first. The note remembers the file meanwhile.
void AssetManager::Delete(const std::string& name) {
  const Asset* asset = Get(name);
  if (!asset) return;
  const std::string folder = GetFolderName(name);
  if (!asset->data.isReadOnly()) {
    engine::ReplaceFile(GetManagerPath(folder) + kDeletionSuffix,
                        GetFileName(GetFilePath(name, asset->data.info.fileName)));
  }
  Remove({name});
  FinishDeleting(folder);
}

void AssetManager::FinishDeleting(std::string_view folder) {
  const std::string indexPath = GetManagerPath(folder);
  const std::string notePath = indexPath + kDeletionSuffix;
  if (!engine::FileExists(notePath)) return;

  std::string fileName;
  try {
    fileName = engine::ReadFile(notePath, kLongestNote);
  } catch (const engine::Error& error) {
    // It names no file that could be deleted, and kept it would fail again at every start.
    engine::LogError("{}", error.what());
  }
  const std::string path = JoinPath(GetFolderName(indexPath), fileName);
  // The entry is still in the table if the index was not rewritten after the note, through a kill
  // or a failed write. Its file then stays, and just the note goes.
  const bool isInUse = std::ranges::any_of(
      assets_, [&](const auto& entry) { return GetLoosePath(entry.first, entry.second.data.info.fileName) == path; });
  if (!fileName.empty() && !isInUse && IsAssetFileName(fileName, GetFileName(indexPath)) && engine::FileExists(path)) {
    std::filesystem::remove(path);
  }
  // Comes last, so that a kill before it leaves the note and the next run can finish.
  std::filesystem::remove(notePath);
}

engine::Task AssetManager::Write(std::string name, engine::Task produce) {
  if (!Get(name)) co_return;
  // A copy, because `Remove` ends the life of the entry that `Get` points to.
  AssetData data = Get(name)->data;
  // With the entry out of the index, a kill during `produce` leaves none that points to a
  // half-written file. An exception from it leaves the entry out as well.
  Remove({name});

  co_await std::move(produce);

  data.type = AssetType::UncompressedRuntime;
  data.pack = {};
  Writer(GetFolderName(name), *this).Write(name, data);
}

AssetManager::Writer::Writer(std::string_view folder, AssetManager& assetManager)
    : folder_(FilterFolderName(folder)), path_(assetManager.GetManagerPath(folder)), assetManager_(assetManager) {}

bool AssetManager::Writer::Write(const std::string& name, const AssetData& data) {
  if (JoinPath(folder_, GetFileName(name)) != name) {
    engine::LogError("The Folder Name {} is vailed! (Need {})", name, folder_);
    return false;
  }
  if (!AdmitEntry(GetFileName(name), data, GetFileName(path_))) return false;

  const bool isNew = !assetManager_.Get(name);
  AssetTable entries = isNew ? AssetTable() : EntriesOfFolder();
  entries[name].data = data;
  // A new entry is appended to the bytes at hand; for a changed one the folder's file is built
  // afresh from the table. `CurrentFile` is passed as a copy, so `file_` stays as it was if the
  // write throws.
  Replace(isNew ? CurrentFile() : IndexFile(), std::move(entries));
  return true;
}

void AssetManager::Writer::Remove(const std::set<std::string>& names) {
  Replace({}, EntriesOfFolder(names));
  // `Replace` sets entries but erases none, so the removed ones go here, once the file is written.
  for (const std::string& name : names) assetManager_.assets_.erase(name);
}

void AssetManager::Writer::MarkUnpacked(const std::string& name, const AssetInfo& made) {
  if (!engine::FileExists(path_)) throw engine::Error("The index file {} is missing", path_);
  AssetTable entries = EntriesOfFolder();
  AssetData& data = entries[name].data;
  // The pack stays recorded, but this type makes `isReadOnly` false, so the loose file is used.
  data.type = AssetType::UncompressedRuntime;
  data.info = made;
  Replace({}, std::move(entries));
}

AssetTable AssetManager::Writer::EntriesOfFolder(const std::set<std::string>& except) const {
  AssetTable entries;
  for (const auto& [name, asset] : assetManager_.assets_) {
    if (GetFolderName(name) == folder_ && !except.contains(name)) entries.TryAdd(name, asset);
  }
  return entries;
}

const IndexFile& AssetManager::Writer::CurrentFile() {
  // The device is read once; later calls rely on this copy, which a second writer for the folder
  // would make stale.
  if (file_) return *file_;
  if (IndexFile stored = ReadIndexFileQuietly(path_); stored.version() == IndexFile::VERSION) {
    file_ = std::move(stored);
  } else {
    // `Save` ends in `Replace`, which sets `file_`, so there is a value to return below.
    Save();
  }
  return *file_;
}

void AssetManager::Writer::Replace(IndexFile file, AssetTable entries) {
  file.Append(entries);
  engine::ReplaceFile(path_, file.bytes());
  file_ = std::move(file);
  for (auto& [name, asset] : entries) assetManager_.assets_[name] = std::move(asset);
}

}  // namespace Nerq
