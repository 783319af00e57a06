#include "startup/packs/AndroidAssetPack.h"

#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/storage/Files.h"
#include "startup/assets/AssetNames.h"

namespace Kestrova {
namespace {

using engine::PackDelivery;
using engine::PackStatus;

constexpr std::string_view kNamePrefix = "Android@";
/// How much of the progress stands for unpacking what has been downloaded.
constexpr float kTransferShare = 0.1f;
/// A delivery that broke off is asked for again this many times, after a wait that doubles from the first.
constexpr int kRetries = 3;
constexpr double kFirstRetrySeconds = 1;

/// The requests that all packs share; each is null until it is made.
struct SharedOperations {
  PackDelivery::Operation coreDownload;
  PackDelivery::Operation userConfirmation;
};

std::string GetName(std::string_view packName) { return fmt::format("{}{}", kNamePrefix, packName); }

class AndroidAssetPackHeader final : public Nerq::IAssetPackHeader {
 public:
  AndroidAssetPackHeader(std::string_view packName, const std::vector<std::string>& packsToMeasure)
      : name_(GetName(packName)),
        query_(packsToMeasure.empty() ? nullptr : engine::Get<PackDelivery>().QuerySize(packsToMeasure)) {}

  bool isDone() const override { return !query_ || query_->isDone; }
  std::uint64_t fileSize() const override { return query_ ? query_->totalSize : 0; }
  std::string filePath() const override { return {}; }
  std::string name() const override { return name_; }

 private:
  std::string name_;
  PackDelivery::Operation query_;
};

/// False while the player has yet to say whether packs may use carrier data. A refusal quits the game.
bool IsConsentSettled() {
  PackDelivery::Operation& request = engine::Global<SharedOperations>().userConfirmation;
  if (!request) return true;
  if (!request->isDone) return false;
  if (request->isAllowed) {
    request = nullptr;
  } else {
    engine::Get<engine::Host>().Quit();
  }
  return true;
}

void AskForConsent() {
  PackDelivery::Operation& request = engine::Global<SharedOperations>().userConfirmation;
  if (!request) request = engine::Get<PackDelivery>().RequestMobileData();
  IsConsentSettled();
}

float ProgressOf(const engine::PackState& state) {
  const float downloaded = state.size == 0 ? 0 : float(state.bytesDownloaded) / float(state.size);
  return std::lerp(downloaded, state.transferProgress, kTransferShare);
}

}  // namespace

std::shared_ptr<AndroidAssetPack> AndroidAssetPack::Request(Settings settings) {
  const auto pack = std::make_shared<AndroidAssetPack>(std::move(settings));
  std::shared_ptr<Nerq::IAssetPackLocator> locator = pack;
  if (pack->isInstallTime()) {
    pack->FollowCorePacks();
    locator = std::make_shared<Nerq::AssetPackLocator>();
  } else {
    pack->FindOrDownload();
  }
  Nerq::AssetUtility::Register(GetName(pack->settings_.name), locator);
  return pack;
}

std::string AndroidAssetPack::GetLocationPath(bool isOverridePath, std::string_view path, std::string_view name) {
  return isOverridePath ? Nerq::JoinPath(path, Nerq::GetFileName(name)) : std::string(name);
}

bool AndroidAssetPack::isDone() {
  if (!IsConsentSettled()) return false;
  if (!isInstallTime()) {
    RetryWhenDue();
    return status_ == PackStatus::Completed || hasFailed_;
  }
  const PackDelivery::Operation& download = engine::Global<SharedOperations>().coreDownload;
  downloadProgress_ = download ? download->progress : 1;
  return !download || download->isDone;
}

const Nerq::IAssetPackHeader* AndroidAssetPack::header() {
  if (!header_) {
    header_ = std::make_unique<AndroidAssetPackHeader>(
        settings_.name, isInstallTime() ? engine::Get<PackDelivery>().corePackNames : std::vector{settings_.name});
  }
  return header_.get();
}

bool AndroidAssetPack::Contains(std::string_view packName) const { return packName.starts_with(kNamePrefix); }

// The folder can move between runs, so entries record only the part below it.
std::optional<Nerq::FileLocation> AndroidAssetPack::GetFileInfo(std::string_view name) {
  const std::string relativePath = GetLocationPath(settings_.isOverridePath, settings_.packPath, name);
  if (!Locate(relativePath)) return std::nullopt;
  return Nerq::FileLocation{relativePath};
}

bool AndroidAssetPack::Update(Nerq::FileLocation& location) {
  location.filePath = Locate(location.filePath).value_or("");
  return !location.filePath.empty();
}

void AndroidAssetPack::OnStatus(const engine::PackState& state) {
  engine::LogInfo("Asset pack {}: {}, {} bytes, {} transferred, {} downloaded", state.name,
                  engine::EnumName(state.status), state.size, state.transferProgress, state.bytesDownloaded);
  if (state.errorCode != 0) {
    engine::LogError("Asset pack {} broke off with error {}", state.name, state.errorCode);
    if (retries_ == kRetries) return Fail();
    retry_ = {state.name.empty() ? settings_.name : state.name,
              engine::Time::realNow() + kFirstRetrySeconds * (1 << retries_++)};
    return;
  }

  status_ = state.status;
  switch (status_) {
    case PackStatus::Pending:
    case PackStatus::Downloading:
    case PackStatus::Transferring:
      downloadProgress_ = ProgressOf(state);
      return;
    case PackStatus::Completed:
      path_ = engine::Get<PackDelivery>().FolderOf(settings_.name);
      return Complete();
    case PackStatus::WaitingForWifi:
      return AskForConsent();
    default:
      engine::LogError("Asset pack {}: {}", settings_.name, engine::EnumName(status_));
      Fail();
  }
}

void AndroidAssetPack::FindOrDownload() {
  path_ = engine::Get<PackDelivery>().FolderOf(settings_.name);
  if (path_) return Complete();
  engine::LogInfo("Asset pack {} is not on the device", settings_.name);
  Download(settings_.name);
}

void AndroidAssetPack::FollowCorePacks() {
  path_ = engine::Get<engine::Host>().dataFolder;
  PackDelivery::Operation& download = engine::Global<SharedOperations>().coreDownload;
  if (download) return;

  PackDelivery& delivery = engine::Get<PackDelivery>();
  if (delivery.corePackNames.empty()) return Complete();
  engine::LogInfo("Asking for {} core asset packs", delivery.corePackNames.size());
  download = delivery.DownloadCorePacks();
  engine::LogInfo("The core asset packs are on their way");
}

void AndroidAssetPack::Download(const std::string& name) {
  engine::Get<PackDelivery>().Download(name, [weak = weak_from_this()](const engine::PackState& state) {
    if (const auto pack = weak.lock()) pack->OnStatus(state);
  });
}

void AndroidAssetPack::RetryWhenDue() {
  if (!retry_ || engine::Time::realNow() < retry_->time) return;
  Download(std::exchange(retry_, std::nullopt)->name);
}

void AndroidAssetPack::Fail() {
  status_ = PackStatus::Failed;
  path_.reset();
  hasFailed_ = true;
}

void AndroidAssetPack::Complete() {
  status_ = PackStatus::Completed;
  downloadProgress_ = 1;
}

// An install-time pack lies inside the app's package, where a file cannot be tested for.
std::optional<std::string> AndroidAssetPack::Locate(const std::string& relativePath) const {
  const std::string path = path_ ? Nerq::JoinPath(path_->string(), relativePath) : "";
  if (!path.empty() && (isInstallTime() || engine::FileExists(path))) return path;
  engine::LogError("Get Asset Location Failed: {}, {} : {}, {}", engine::EnumName(status_), settings_.name,
                   relativePath, path);
  return std::nullopt;
}

}  // namespace Kestrova
