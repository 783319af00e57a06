#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/PackDelivery.h"
#include "startup/assets/AssetPacks.h"

namespace Kestrova {

/// When the app store delivers a pack: with the app, right after it, or when it is asked for.
enum class AndroidAssetPackType { InstallTime, FastFollow, OnDemand };

/// A pack that Android's asset delivery brings onto the device. A delivery that breaks off is asked for again a few
/// times; one that fails for good ends the wait with no files, so that the start-up can offer to try again.
class AndroidAssetPack final : public Nerq::IAssetPack,
                               public Nerq::IAssetPackLocator,
                               public std::enable_shared_from_this<AndroidAssetPack> {
 public:
  struct Settings {
    std::string name;
    AndroidAssetPackType type{};
    /// Whether its files lie side by side in `packPath`, and not under their names in the store.
    bool isOverridePath = false;
    std::string packPath;
  };

  /// Starts the delivery, unless the pack is on the device, and registers the pack's locator.
  static std::shared_ptr<AndroidAssetPack> Request(Settings settings);
  /// Where an asset lies below the pack's folder.
  static std::string GetLocationPath(bool isOverridePath, std::string_view path, std::string_view name);

  explicit AndroidAssetPack(Settings settings) : settings_(std::move(settings)) {}

  bool isDone() override;
  float downloadProgress() override { return downloadProgress_; }
  const Nerq::IAssetPackHeader* header() override;
  bool Contains(std::string_view packName) const override;
  std::optional<Nerq::FileLocation> GetFileInfo(std::string_view name) override;
  bool Update(Nerq::FileLocation& location) override;

  engine::PackStatus status() const { return status_; }
  /// The delivery has been given up on; a new request asks for the pack again.
  bool hasFailed() const { return hasFailed_; }
  /// Takes the delivery service's news.
  void OnStatus(const engine::PackState& state);

 private:
  struct Retry {
    std::string name;
    double time = 0;
  };

  bool isInstallTime() const { return settings_.type == AndroidAssetPackType::InstallTime; }
  void FindOrDownload();
  void FollowCorePacks();
  void Download(const std::string& name);
  void RetryWhenDue();
  void Fail();
  void Complete();
  std::optional<std::string> Locate(const std::string& relativePath) const;

  Settings settings_;
  engine::PackStatus status_ = engine::PackStatus::Unknown;
  float downloadProgress_ = 0;
  /// The folder of its files, once they are on the device.
  std::optional<std::filesystem::path> path_;
  std::unique_ptr<Nerq::IAssetPackHeader> header_;
  bool hasFailed_ = false;
  int retries_ = 0;
  /// The delivery to ask for again, and when, in real seconds.
  std::optional<Retry> retry_;
};

}  // namespace Kestrova
