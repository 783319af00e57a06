/*
 * Runs pack deliveries and queries as step functions that Update calls once a frame until they
 * mark their operation done. Download and DownloadCorePacks drive a Delivery through Advance,
 * which lets Step do one piece of work and turns an exception into a failed status. Files are
 * copied into a staging folder beside the installed one, and a rename at the end makes the pack
 * appear in one go. FolderOf compares an installed pack with the store's and remembers a match in
 * checkedPacks_, so that later calls skip the byte comparison.
 */
#include "engine/host/PackDelivery.h"

#include <algorithm>

#include "engine/host/Host.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  // With an error code a missing folder yields no entries, hence an empty list, instead of an
  // exception.
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting lets IsWholeCopy compare two trees pair by pair.
  std::ranges::sort(files);
  return files;
}

std::uint64_t SizeOf(const std::vector<fs::path>& files) {
  std::uint64_t size = 0;
  for (const fs::path& file : files) size += fs::file_size(file);
  return size;
}

// Whether `installed` holds exactly the files of `source`, whose paths `files` lists, byte for byte.
bool IsWholeCopy(const fs::path& installed, const fs::path& source, const std::vector<fs::path>& files) {
  const std::vector<fs::path> copies = FilesBelow(installed);
  if (copies.size() != files.size()) return false;
  for (std::size_t index = 0; index < files.size(); ++index) {
    if (copies[index].lexically_relative(installed) != files[index].lexically_relative(source)) return false;
    if (!SameBytes(copies[index], files[index])) return false;
  }
  return true;
}

bool HasEnded(const PackState& state) {
  return state.status == PackStatus::Completed || state.status == PackStatus::Failed;
}

}  // namespace

std::optional<fs::path> PackDelivery::FolderOf(std::string_view name) {
  const fs::path installed = InstalledFolder(name);
  std::error_code missing;
  if (!fs::is_directory(installed, missing)) return std::nullopt;
  // Unlike an app store's own pack folder, the save folder can be damaged. Once a run, a pack is held against the
  // store's, and one that differs is dropped, so that it is delivered again.
  if (!checkedPacks_.contains(name)) {
    const fs::path source = storeFolder / name;
    const std::vector<fs::path> files = FilesBelow(source);
    // A pack that the store does not hold cannot be compared and is accepted as it stands.
    if (!files.empty() && !IsWholeCopy(installed, source, files)) {
      fs::remove_all(installed, missing);
      return std::nullopt;
    }
    checkedPacks_.emplace(name);
  }
  return installed;
}

void PackDelivery::Download(std::string name, Callback callback) {
  Start([this, callback, delivery = Delivery{.state = {.name = std::move(name)}}](PackOperation& operation) mutable {
    const bool wasWaiting = delivery.state.status == PackStatus::WaitingForWifi;
    Advance(delivery);
    operation.isDone = HasEnded(delivery.state);
    // Waiting is reported on entry only, not in every frame that it lasts.
    if (!wasWaiting || delivery.state.status != PackStatus::WaitingForWifi) callback(delivery.state);
  });
}

PackDelivery::Operation PackDelivery::DownloadCorePacks() {
  std::vector<Delivery> deliveries;
  for (const std::string& name : corePackNames) deliveries.push_back({.state = {.name = name}, .needsConsent = false});
  return Start([this, deliveries, ended = std::size_t{0}](PackOperation& operation) mutable {
    if (ended < deliveries.size()) {
      Advance(deliveries[ended]);
      // A failed pack counts as ended too, so the next one still gets its turn. With one of four
      // ended, progress is 0.25.
      ended += HasEnded(deliveries[ended].state);
    }
    operation.isDone = ended == deliveries.size();
    operation.progress = operation.isDone ? 1 : static_cast<float>(ended) / static_cast<float>(deliveries.size());
  });
}

PackDelivery::Operation PackDelivery::QuerySize(const std::vector<std::string>& names) {
  return Start([this, names](PackOperation& operation) {
    for (const std::string& name : names) operation.totalSize += SizeOf(FilesBelow(storeFolder / name));
    operation.isDone = true;
  });
}

PackDelivery::Operation PackDelivery::RequestMobileData() {
  return Start([this](PackOperation& operation) {
    operation.isDone = mobileDataAnswer.has_value();
    // Without an answer this writes false, even over consent given earlier.
    operation.isAllowed = isMobileDataAllowed_ = mobileDataAnswer.value_or(false);
  });
}

void PackDelivery::Update() {
  // A callback may start further operations.
  for (Running& running : std::exchange(running_, {})) {
    running.step(*running.operation);
    // Operations started during the step are already in running_, so they stand before this one
    // and first run in the next Update.
    if (!running.operation->isDone) running_.push_back(std::move(running));
  }
}

PackDelivery::Operation PackDelivery::Start(std::function<void(PackOperation&)> step) {
  running_.push_back({std::make_shared<PackOperation>(), std::move(step)});
  return running_.back().operation;
}

void PackDelivery::Advance(Delivery& delivery) {
  try {
    delivery.state.status = Step(delivery);
  } catch (const std::exception&) {
    delivery.state.status = PackStatus::Failed;
    delivery.state.errorCode = kStorageError;
  }
}

// Each call moves the delivery on by one stage: a new pack of three files goes through Pending,
// three times Downloading, Transferring and Completed, six calls in all.
PackStatus PackDelivery::Step(Delivery& delivery) {
  using enum PackStatus;
  PackState& state = delivery.state;
  const fs::path source = storeFolder / state.name;
  const fs::path staging = InstalledFolder(state.name) += ReplacementFile::kSuffix;

  if (state.status == Unknown) {
    delivery.filesLeft = FilesBelow(source);
    state.size = SizeOf(delivery.filesLeft);
    if (FolderOf(state.name)) return Completed;
    return delivery.filesLeft.empty() ? Failed : Pending;
  }
  if (state.status == Transferring) {
    // A pack installed meanwhile, say by a second delivery of the same name, is kept and the
    // rename skipped.
    if (!FolderOf(state.name)) fs::rename(staging, InstalledFolder(state.name));
    checkedPacks_.emplace(state.name);
    state.transferProgress = 1;
    return Completed;
  }
  if (delivery.filesLeft.empty()) return Transferring;
  // Consent is looked at before each file, so a pack can pause midway and later resume with the
  // file at the back of the list.
  if (delivery.needsConsent && host_.reachability == Reachability::CarrierData && !isMobileDataAllowed_) {
    return WaitingForWifi;
  }

  const fs::path& file = delivery.filesLeft.back();
  CopyFile(file, staging / file.lexically_relative(source));
  state.bytesDownloaded += fs::file_size(file);
  delivery.filesLeft.pop_back();
  return Downloading;
}

fs::path PackDelivery::InstalledFolder(std::string_view name) const { return host_.saveFolder / "packs" / name; }

}  // namespace engine
