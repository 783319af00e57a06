#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct Host;

/// The status codes of Android asset delivery.
enum class PackStatus {
  Unknown,
  Pending,
  Downloading,
  Transferring,
  Completed,
  Failed,
  Canceled,
  WaitingForWifi,
  NotInstalled
};

/// Where the delivery of one pack stands.
struct PackState {
  std::string name;
  PackStatus status = PackStatus::Unknown;
  std::uint64_t size = 0;
  std::uint64_t bytesDownloaded = 0;
  float transferProgress = 0;
  /// Not 0 when the delivery broke off; it can be asked for again.
  int errorCode = 0;
};

/// A request to the delivery service, which its maker polls.
struct PackOperation {
  bool isDone = false;
  float progress = 0;
  /// Of a size query: the bytes of all its packs.
  std::uint64_t totalSize = 0;
  /// Of a consent request: the answer.
  bool isAllowed = false;
};

/// Asset-pack delivery from a folder that stands in for the app store: each sub-folder is a pack, which is copied
/// into the save folder a file a frame. Main thread only; callbacks and results come in later frames.
class PackDelivery {
 public:
  using Callback = std::function<void(const PackState&)>;
  using Operation = std::shared_ptr<const PackOperation>;

  /// The error code of a delivery whose files could not be copied.
  static constexpr int kStorageError = -10;

  explicit PackDelivery(const Host& host) : host_(host) {}

  /// Where a pack's files lie once it has been delivered; none for a damaged one, which is dropped.
  std::optional<std::filesystem::path> FolderOf(std::string_view name);

  /// Reports every step to `callback`. On carrier data the pack waits for Wi-Fi or for consent.
  void Download(std::string name, Callback callback);
  /// The core packs belong to the installation, so they need no consent.
  Operation DownloadCorePacks();
  Operation QuerySize(const std::vector<std::string>& names);
  /// Asks the player whether packs may use carrier data.
  Operation RequestMobileData();

  void Update();

  std::filesystem::path storeFolder;
  std::vector<std::string> corePackNames;
  /// What the player answers to the system's question; while there is none, the question stays open.
  std::optional<bool> mobileDataAnswer;

 private:
  struct Delivery {
    PackState state;
    bool needsConsent = true;
    std::vector<std::filesystem::path> filesLeft;
  };

  /// `step` runs every frame until it marks the operation done.
  struct Running {
    std::shared_ptr<PackOperation> operation;
    std::function<void(PackOperation&)> step;
  };

  Operation Start(std::function<void(PackOperation&)> step);
  void Advance(Delivery& delivery);
  PackStatus Step(Delivery& delivery);
  std::filesystem::path InstalledFolder(std::string_view name) const;

  const Host& host_;
  std::vector<Running> running_;
  bool isMobileDataAllowed_ = false;
  /// Installed packs found whole in this run.
  std::set<std::string, std::less<>> checkedPacks_;
};

}  // namespace engine
