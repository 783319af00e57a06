/*
 * Checks the device id kept in a save folder, the language read from a locale, the analytics log
 * and the delivery of packs from a store folder into the save folder. A later run is imitated by
 * making fresh objects over the same folders, so what they know must come from disk. Pack
 * deliveries advance only as Update is called, once for each imitated frame.
 */
#include "engine/host/Host.h"

#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/host/PackDelivery.h"
#include "engine/host/Telemetry.h"
#include "engine/storage/Files.h"
#include "tests/support/TestEngine.h"
#include "tests/support/files/Faults.h"
#include "tests/support/files/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Host, KeepsOneDeviceIdForEachSaveFolderAndRefusesBadFolders) {
  const test::TemporaryFolder folder;
  const auto idIn = [&](std::string_view save) {
    // A new Host for each call, so equal ids can come only from the save folder.
    Host host;
    host.Open(folder.path(), folder / save);
    return host.deviceId;
  };
  EXPECT_EQ(idIn("one"), idIn("one"));
  EXPECT_NE(idIn("one"), idIn("two"));
  // device-id is a file by now, so no save folder can be made below it.
  EXPECT_THROW(idIn("one/device-id/below-a-file"), Error);
  // The first folder must exist already, while a save folder is created on demand.
  EXPECT_THROW(Host().Open(folder / "missing", folder.path()), Error);
}

TEST(Host, ADeviceIdFileTooLargeToBeOneIsReportedAndReplaced) {
  const test::TemporaryFolder folder;
  ReplaceFile(folder / "save/device-id", "");
  // Three GiB exceeds what a signed 32-bit size can hold; the 64-bit operand keeps the shift
  // itself from overflowing.
  std::filesystem::resize_file(folder / "save/device-id", std::uint64_t{3} << 30);
  Host host;
  host.Open(folder.path(), folder / "save");
  EXPECT_EQ(test::TakeErrors("device-id").size(), 1u);
  EXPECT_EQ(host.deviceId.size(), 32u);
  // The new id must also reach the disk, or the next run would have another one.
  EXPECT_EQ(test::ReadFile(folder / "save/device-id"), host.deviceId);
}

TEST(Host, ReadsTheLanguageFromTheLocale) {
  using enum SystemLanguage;
  // The region picks the script and the encoding suffix is ignored; zh alone leaves the script
  // open.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"zh_CN.UTF-8", ChineseSimplified}, {"zh_HK", ChineseTraditional}, {"zh", Chinese}, {"C", Other}, {"", Other}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(AnalyticsService, EventsCarryTheUserAndTheMergedSuperProperties) {
  const test::TemporaryFolder folder;
  AnalyticsService analytics;
  analytics.Open(folder / "log");
  analytics.Login("7");
  analytics.SetSuperProperties({{"hp", 5}, {"pages", std::vector<std::string>{"Card"}}});
  // Merges with the earlier set: hp is replaced in its place and pages stays.
  analytics.SetSuperProperties({{"hp", 4}});
  // The quote and line break must be escaped, since each record takes one line of the log.
  analytics.Track("level", {{"time", 1.5f}, {"stage", "\"\n"}});
  EXPECT_EQ(test::ReadFile(folder / "log"), R"({"call":"login","user":"7"}
{"call":"track","name":"level","user":"7","properties":{"hp":4,"pages":["Card"],"time":1.5,"stage":"\"\n"}}
)");
}

class PackDeliveryTest : public testing::Test {
 protected:
  using enum PackStatus;

  PackDeliveryTest() {
    // Three bytes here and two in the nested file make the total of 5 that QuerySize reports.
    ReplaceFile(folder / "store/maps/a", "123");
    ReplaceFile(folder / "store/maps/deep/b", "45");
    packs.storeFolder = folder / "store";
  }

  void Download(std::string name) {
    // Statuses pile up over all downloads of a test, while last keeps the newest state with its
    // error code.
    packs.Download(name, [this](const PackState& state) { statuses.push_back((last = state).status); });
    Run();
  }

  void Run() {
    // Ten updates are enough for these small packs to finish or to reach the point where they
    // wait.
    for (int frame = 0; frame < 10; ++frame) packs.Update();
  }

  // Declared first because host and packs depend on it; it is therefore also destroyed last, after
  // both.
  test::TemporaryFolder folder;
  Host host{.saveFolder = folder / "save"};
  PackDelivery packs{host};
  std::vector<PackStatus> statuses;
  PackState last;
};

TEST(AnalyticsService, EveryRunAddsToWhatEarlierRunsRecorded) {
  const test::TemporaryFolder folder;
  for (const char* user : {"1", "2"}) {
    AnalyticsService analytics;
    analytics.Open(folder / "log");
    analytics.Login(user);
  }
  // A run killed in the middle of a line.
  ReplaceFile(folder / "log", test::ReadFile(folder / "log") + R"({"call":"lo)");
  AnalyticsService analytics;
  // The log now ends within a line. The next record has to start on a new one, so that the
  // fragment spoils no record but its own.
  analytics.Open(folder / "log");
  analytics.Login("3");
  EXPECT_EQ(test::ReadFile(folder / "log"), R"({"call":"login","user":"1"}
{"call":"login","user":"2"}
{"call":"lo
{"call":"login","user":"3"}
)");
}

TEST_F(PackDeliveryTest, OnCarrierDataAPackWaitsForConsent) {
  host.reachability = Reachability::CarrierData;
  const auto consent = packs.RequestMobileData();
  // Asking for the size needs no consent and is answered while the pack waits.
  const auto size = packs.QuerySize({"maps"});
  Download("maps");
  EXPECT_FALSE(consent->isDone || packs.FolderOf("maps"));
  EXPECT_EQ(size->totalSize, 5u);

  // The answer releases the waiting download, which goes on without being requested again.
  packs.mobileDataAnswer = true;
  Run();
  EXPECT_TRUE(consent->isAllowed);
  EXPECT_THAT(statuses, ElementsAre(Pending, WaitingForWifi, Downloading, Downloading, Transferring, Completed));
  EXPECT_EQ(test::ReadFiles(packs.FolderOf("maps").value()), test::ReadFiles(folder / "store/maps"));
}

TEST_F(PackDeliveryTest, APackDamagedInTheSaveFolderIsDeliveredAgainInTheNextRun) {
  Download("maps");
  const std::filesystem::path installed = packs.FolderOf("maps").value();
  // No damage at first, then changed content of unchanged length, a missing file and an extra one.
  // Comparing sizes alone would miss the second case.
  const std::function<void()> damages[] = {[] {}, [&] { ReplaceFile(installed / "a", "124"); },
                                           [&] { std::filesystem::remove(installed / "deep/b"); },
                                           [&] { ReplaceFile(installed / "c", ""); }};
  for (bool isWhole = true; const auto& damage : damages) {
    damage();
    PackDelivery nextRun{host};
    nextRun.storeFolder = packs.storeFolder;
    // True for the undamaged first round only. Later rounds start from the pack repaired by the
    // round before.
    EXPECT_EQ(nextRun.FolderOf("maps").has_value(), std::exchange(isWhole, false));
    nextRun.Download("maps", [this](const PackState& state) { last = state; });
    for (int frame = 0; frame < 10; ++frame) nextRun.Update();
    EXPECT_EQ(last.status, Completed);
    // A repair also has to remove files the store does not have, such as c.
    EXPECT_EQ(test::ReadFiles(installed), test::ReadFiles(folder / "store/maps"));
  }
}

TEST_F(PackDeliveryTest, FailuresDeliverNothing) {
  Download("unknown");
  EXPECT_THAT(statuses, ElementsAre(Failed));
  {
    // The fault ends with this block, so the core download below finds a working disk and must
    // succeed despite the earlier failure.
    const test::FullDisk full(2);
    Download("maps");
  }
  EXPECT_EQ(last.errorCode, PackDelivery::kStorageError);
  EXPECT_FALSE(packs.FolderOf("maps"));

  packs.corePackNames = {"maps"};
  const auto core = packs.DownloadCorePacks();
  Run();
  EXPECT_TRUE(core->isDone && packs.FolderOf("maps"));
}

}  // namespace
}  // namespace engine
