#pragma once

#include <thread>

#include "engine/host/Host.h"
#include "engine/host/Register.h"
#include "engine/storage/Files.h"
#include "startup/assets/AssetManager.h"
#include "startup/assets/AssetNames.h"
#include "tests/support/TestEngine.h"
#include "tests/support/files/Faults.h"
#include "tests/support/files/TemporaryFolder.h"

namespace Nerq {

/// An asset as a source offers it.
struct Offer {
  AssetData data() const {
    return {type, {version, static_cast<std::uint32_t>(bytes.size()), fileName, engine::Md5::Of(bytes)}, pack, needs};
  }

  std::string name;
  std::uint32_t version = 1;
  std::string bytes = fmt::format("<{} at version {}>", name, version);
  AssetType type = AssetType::Uncompressed;
  std::string fileName;
  AssetPack pack;
  std::vector<std::string> needs;
};

inline std::string IndexOf(const std::vector<Offer>& offers) {
  AssetTable entries;
  for (const Offer& offer : offers) entries[offer.name].data = offer.data();
  IndexFile index;
  index.Append(entries);
  return index.bytes();
}

/// The bytes with a true trailer, as a forger would send them.
inline std::string Sealed(std::string_view body) {
  return fmt::format("{}{}", body,
                     engine::AsBytes(engine::Md5::Of(body.substr(std::min<std::size_t>(4, body.size())))));
}

/// The files of a source whose catalogue lies at `path`.
inline test::Files SourceFiles(const std::string& path, const std::vector<Offer>& offers) {
  test::Files files{{path, IndexOf(offers)}};
  for (const Offer& offer : offers) {
    files[path + ".pack"] += offer.bytes;
    files[JoinPath(GetFolderName(path), GetFilePath(offer.name, offer.fileName))] = offer.bytes;
  }
  return files;
}

/// A store at "store/main" and a data folder at "data", inside one temporary folder.
class StoreTest : public testing::Test {
 protected:
  StoreTest() {
    engine::Get<engine::Host>().dataFolder = folder / "data";
    Launch();
  }

  /// Opens the store afresh, as the next run of the game would.
  void Launch() {
    store = std::make_shared<AssetManager>(folder / "store/main");
    store->LoadFrom("scenes/scenes");
  }

  /// Puts assets straight into the store.
  void Install(const std::vector<Offer>& offers) {
    for (const Offer& offer : offers) {
      if (!offer.pack.isVail()) engine::ReplaceFile(store->GetLoosePath(offer.name, offer.fileName), offer.bytes);
      AssetManager::Writer(GetFolderName(offer.name), *store).Write(offer.name, offer.data());
    }
  }

  void Finish(engine::Task task) {
    while (task.Step()) {
      engine.Step();
      std::this_thread::yield();
    }
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, asset] : store->assets()) names.push_back(name);
    return names;
  }

  std::string BytesOf(const std::string& name) const {
    const FileLocation location = store->GetAssetPath(name).value();
    return engine::InputFile(location.filePath).Read(location.fileOffset, store->Get(name)->data.info.size);
  }

  test::Files StoreFiles() const { return test::ReadFiles(folder / "store"); }

  test::TestEngine engine{engine::RegisterHost};
  // In memory, since these tests would otherwise spend their time waiting for the disk to sync.
  test::TemporaryFolder folder{"/dev/shm"};
  std::shared_ptr<AssetManager> store;
};

}  // namespace Nerq
