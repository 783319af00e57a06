#pragma once

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Jobs.h"
#include "engine/core/Time.h"
#include "startup/assets/AssetManager.h"

namespace Kestrova {

/// The store that an archive is unpacked into: a folder of the save folder, with its root index inside.
class UnpackedStore : public Nerq::AssetManager {
 public:
  explicit UnpackedStore(std::string_view path) : AssetManager(ToAssetPath(path)) {}

  /// Reads a folder's index the first time that it is asked for, and says whether it did.
  bool LoadFolder(const std::string& folder);
  /// Reads the index of every folder that it has on the device.
  void LoadFolders();
  /// Whether a name from outside can be that of one of its folders.
  bool AdmitsFolder(std::string_view folder) const;

 private:
  static std::string ToAssetPath(std::string_view path);

  std::set<std::string> folders_;
};

/// Copies the plain files of an archive into a store, as many in a frame as there is time for. Files that the store
/// has already are passed over, so it takes up an interrupted copy. It unloads the archive when it goes.
class AssetIterator {
 public:
  enum class Layout {
    Folders,  ///< "a/b/c.bytes" becomes "b/c", and "c.bytes" stays as it is.
    Flat,     ///< Both become "c".
  };

  /// Half of the longest frame, so that the loading screen keeps moving.
  static constexpr std::chrono::duration<float> kBudget{engine::Time::kLongestFrame / 2};

  AssetIterator(std::shared_ptr<UnpackedStore> store, Nerq::AssetBundle assetBundle, Layout layout);
  AssetIterator(const AssetIterator&) = delete;
  AssetIterator& operator=(const AssetIterator&) = delete;
  ~AssetIterator() { assetBundle_->Unload(); }

  /// Copies until the budget is spent, and answers true when it was spent before the names ran out. Throws if the
  /// archive cannot be read or the store written.
  bool MoveNext(const engine::FrameBudget& budget);
  /// For a frame's share of time, which with one worker has no end, so that runs repeat.
  bool MoveNext() { return MoveNext(engine::FrameBudget(kBudget)); }
  /// Against the clock, whatever the number of workers.
  bool MoveNext(std::chrono::duration<float> budget) { return MoveNext(engine::FrameBudget(budget, true)); }
  void WaitForCompletion();

  int index() const { return index_; }
  int count() const { return std::ssize(entries_); }
  /// The next name, or the last one at the end. The archive must not be empty.
  const std::string& assetName() const { return entries_[std::min(index_, count() - 1)].name; }

 private:
  const engine::Archive& archive() const;
  bool Load(const engine::Archive::Entry& entry);
  bool Write(const std::string& folder, const std::string& fileName, std::string_view bytes);

  std::shared_ptr<UnpackedStore> store_;
  Nerq::AssetBundle assetBundle_;
  Layout layout_;
  std::vector<engine::Archive::Entry> entries_;
  int index_ = 0;
};

}  // namespace Kestrova
