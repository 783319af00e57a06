/*
 * Unpacks archive entries into a save folder that keeps one index per subfolder. MoveNext walks
 * the entries, Load turns each name into a folder and a file name, and Write skips what is already
 * stored or replaces the file and then its record. The position lives in the iterator, so calls
 * continue where the last one stopped.
 */
#include "startup/unpacking/AssetIterator.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/storage/Files.h"
#include "startup/assets/AssetNames.h"

namespace Kestrova {

using Nerq::GetFileName;
using Nerq::JoinPath;

// The last segment is repeated as the index's file name, so "packs/main" becomes "packs/main/main"
// under the save folder.
std::string UnpackedStore::ToAssetPath(std::string_view path) {
  const std::string folder = JoinPath(engine::Get<engine::Host>().saveFolder.string(), path);
  return JoinPath(folder, GetFileName(folder));
}

bool UnpackedStore::LoadFolder(const std::string& folder) {
  // The name is checked first, so a refused one is never recorded; the failed insert of a repeated
  // name stops a second read.
  if (!AdmitsFolder(folder) || !folders_.insert(folder).second) return false;
  LoadFrom(JoinPath(folder, folder));
  return true;
}

void UnpackedStore::LoadFolders() {
  // With an error code, a folder that does not exist yet gives an empty loop instead of an
  // exception.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(Nerq::GetFolderName(GetManagerPath("")), missing)) {
    if (entry.is_directory()) LoadFolder(entry.path().filename());
  }
}

bool UnpackedStore::AdmitsFolder(std::string_view folder) const {
  return Nerq::IsPlainSegment(folder) && folder != GetFileName(GetManagerPath(""));
}

AssetIterator::AssetIterator(std::shared_ptr<UnpackedStore> store, Nerq::AssetBundle assetBundle, Layout layout)
    : store_(std::move(store)), assetBundle_(std::move(assetBundle)), layout_(layout), entries_(archive().entries()) {}

bool AssetIterator::MoveNext(const engine::FrameBudget& budget) {
  while (index_ < count()) {
    // The budget is asked about only after a successful Load, so skipped entries do not end a
    // call.
    if (Load(entries_[index_++]) && budget.isSpent()) return true;
  }
  return false;
}

void AssetIterator::WaitForCompletion() {
  while (MoveNext()) continue;
}

const engine::Archive& AssetIterator::archive() const {
  if (!assetBundle_->archive()) throw engine::Error("An archive was unloaded before it had been unpacked");
  return *assetBundle_->archive();
}

bool AssetIterator::Load(const engine::Archive::Entry& entry) {
  if (entry.type != engine::Archive::kBytesType || entry.size == 0) return false;
  const std::string fileName = GetFileName(entry.path());
  const std::string stem = fileName.substr(0, fileName.rfind('.'));
  if (layout_ == Layout::Flat) return Write("", stem, archive().Read(entry));
  if (fileName == entry.path()) return Write("", fileName, archive().Read(entry));

  const std::string folder = GetFileName(Nerq::GetFolderName(entry.path()));
  if (!store_->AdmitsFolder(folder)) {
    engine::LogError("The entry \"{}\" lies in a folder with an unsafe name", entry.name);
    return false;
  }
  // The folder's index has to be read before Write looks up the old record.
  store_->LoadFolder(folder);
  return Write(folder, stem, archive().Read(entry));
}

bool AssetIterator::Write(const std::string& folder, const std::string& fileName, std::string_view bytes) {
  const Nerq::AssetData data{
      .info = {.size = static_cast<std::uint32_t>(bytes.size()), .fileName = fileName, .md5 = engine::Md5::Of(bytes)}};
  if (!Nerq::AdmitEntry(fileName, data, GetFileName(store_->GetManagerPath(folder)))) return false;

  const std::string key = JoinPath(folder, fileName);
  const std::string path = store_->GetLoosePath(key);
  const Nerq::Asset* stored = store_->Get(key);
  // A kill may have left another version's bytes under the old record.
  if (stored && stored->data == data && engine::FileHolds(path, bytes)) return false;

  // The file goes first, so no new record is made before its bytes are in place.
  engine::ReplaceFile(path, bytes);
  return Nerq::AssetManager::Writer(folder, *store_).Write(key, data);
}

}  // namespace Kestrova
