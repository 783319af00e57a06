/*
 * Packs a small content folder, writes the delivery and fetches it back through the asset managers
 * the game uses, to see that assets survive the whole way. The fixture keeps the content in
 * files_, and Deliver turns it into the out folder, from which a test downloads either straight
 * from disk or through a loopback server. The store lasts through a test, so a second download
 * meets what the first one left there. Times come from now_, which a test sets before it delivers.
 */
#include "tools/packer/output/Delivery.h"

#include <thread>

#include "engine/core/Calendar.h"
#include "engine/core/Type.h"
#include "engine/ecs/ContentCatalog.h"
#include "engine/net/Url.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "startup/assets/AssetBundleLoader.h"
#include "startup/assets/AssetManager.h"
#include "tests/support/TestEngine.h"
#include "tests/support/files/TemporaryFolder.h"
#include "tests/support/http/LoopbackServer.h"
#include "tools/packer/Content.h"

namespace packer {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Card : engine::Asset {
  static void Describe(engine::Type<Card>& type) { type.Field("text", &Card::text).Field("back", &Card::back); }

  std::string text;
  std::shared_ptr<Card> back;
};

class Delivery : public testing::Test {
 protected:
  Delivery() {
    engine_.types().Add<Card>();
    // The clock reads now_ at each call, so a test changes the time of the next delivery just by
    // assigning to it.
    engine::Global<engine::Calendar>().set_clock([this] { return engine::DateTime::FromUnixSeconds(now_); });
  }

  // Changes are merged into files_ and stay for later deliveries in the same test. A failed
  // assertion here only leaves this method, and the test itself goes on.
  void Deliver(const test::Files& changes = {}) {
    for (const auto& [name, text] : changes) files_[name] = text;
    for (const auto& [name, text] : files_) engine::ReplaceFile(folder_.path() / "content" / name, text);
    Content content(folder_ / "content");
    const PackResult result = Pack(content);
    ASSERT_THAT(result.failures, IsEmpty());
    WriteDelivery(content, result.archives, folder_ / "out");
  }

  void Finish(engine::Task task) {
    while (task.Step()) std::this_thread::yield();
  }

  void UpdateFromData() {
    const std::string data = engine::FileUrl(folder_ / "out/data");
    Finish(store_->GetOrDownload({}, {}, {{data + "/main"}, {data + "/en/Scenes/Scenes", "Scenes"}}));
  }

  template <class T = Card>
  static std::shared_ptr<T> Load(std::string_view name) {
    return engine::Get<engine::AssetLibrary>().Load<T>(name);
  }

  // The cards form a chain across archives: waves/First in content and menu in the login scene's
  // archive lead to common in shared, which leads to boot in builtin.
  test::Files files_ = {{"pack.yaml", R"(
languages: [en, zh-CN]
files: [Config.txt]
archives:
  builtin: [boot]
  content: [waves]
  Scenes/Login.scene: [scenes/Login, menu]
  shared: ["*"]
  en/Lang/texts: [en]
  zh-CN/Lang/texts: [zh]
)"},
                        {"Config.txt", "settings"},
                        {"boot.yaml", "{type: Card, text: boot}"},
                        {"common.yaml", "{type: Card, text: one, back: boot}"},
                        {"waves/First.yaml", "{type: Card, back: common}"},
                        {"menu.yaml", "{type: Card, back: common}"},
                        {"scenes/Login.yaml", "{type: Scene}"},
                        {"en/Texts.yaml", "{type: Card, text: hello}"},
                        {"zh/Texts.yaml", "{type: Card, text: 你好}"}};
  std::int64_t now_ = 1000;
  test::TestEngine engine_;
  test::TemporaryFolder folder_;
  // Uses the folder when it is built, so it has to be declared after it.
  std::shared_ptr<Nerq::AssetManager> store_ = std::make_shared<Nerq::AssetManager>(folder_ / "store/main");
};

TEST_F(Delivery, EveryRouteLeadsFromTheDataFolderToItsAssets) {
  Deliver();
  EXPECT_EQ(test::ReadFile(folder_ / "out/data/Config.txt"), "settings");
  const engine::MountedArchive builtIn(engine::Archive::Open(folder_ / "out/data/builtin"));

  UpdateFromData();
  Finish(store_->LoadAssetBundleAsync("Scenes/Login.scene"));
  EXPECT_TRUE(Load<engine::Scene>("Login"));
  // From menu to common to boot, which passes only while builtin is mounted and shared has come
  // along with the scene's archive.
  EXPECT_EQ(Load("menu")->back->back->text, "boot");

  const engine::MountedArchive streamed(engine::Archive::Open(store_->GetAssetPath("content")->filePath));
  engine::ecs::ContentCatalog catalog;
  catalog.Install([&](const std::string& path) {
    // Each asset is unpacked over the one before it, so the returned path holds only the latest.
    engine::ReplaceFile(folder_ / "unpacked", streamed.LoadBytes(path + ".bytes").value());
    return folder_ / "unpacked";
  });
  EXPECT_EQ(Load("waves/First")->back->text, "one");

  const auto language = std::make_shared<Nerq::AssetManager>(folder_ / "language/Lang");
  Finish(language->GetOrDownload({}, {}, {{engine::FileUrl(folder_ / "out/data/zh-CN/Lang/Lang")}}));
  EXPECT_EQ(Nerq::AssetBundleLoader<Card>("texts", "Texts", language).value()->text, "你好");
}

TEST_F(Delivery, OnlyWhatChangedGetsANewVersionAndComesAsOneRange) {
  Deliver();
  UpdateFromData();
  const test::Files first = test::ReadFiles(folder_ / "out");
  // Another time, even an earlier one, must not show in the output as long as the content is the
  // same.
  now_ = 500;
  Deliver();
  EXPECT_TRUE(test::ReadFiles(folder_ / "out") == first);

  Deliver({{"common.yaml", "{type: Card, text: two}"}});
  test::LoopbackServer server;
  server.ServeFolder(folder_ / "out/server");
  const std::string base = server.url("/Linux/en");
  Finish(store_->GetOrDownload({}, {}, {{base + "/main"}, {base + "/Scenes/Scenes", "Scenes"}}));
  // Two requests fetch the lists named above and only one fetches data. It starts at the length
  // that the archive content had in the first delivery and has no end, so it skips that many bytes
  // and takes all the rest.
  ASSERT_EQ(server.requests().size(), 3u);
  EXPECT_EQ(server.requests()[2].range, fmt::format("bytes={}-", first.at("data/content").size()));
  EXPECT_EQ(Nerq::AssetBundleLoader<Card>("shared", "common", store_).value()->text, "two");

  // With the output gone, nothing of the earlier deliveries is left to compare with. The clock now
  // stands later than both earlier times, 1000 and 500, and the store must still take the new card
  // over the one it holds.
  std::filesystem::remove_all(folder_ / "out");
  now_ = 2000;
  Deliver({{"common.yaml", "{type: Card, text: after a clean build}"}});
  UpdateFromData();
  EXPECT_EQ(Nerq::AssetBundleLoader<Card>("shared", "common", store_).value()->text, "after a clean build");
}

TEST_F(Delivery, RefusesWhatTheGameCouldNotLoad) {
  const test::Files sound = files_;
  // In the ring, archive a holds common, which needs boot from b, while b takes all the rest and
  // with it waves/First, which needs common from a.
  const std::pair<test::Files, const char*> cases[] = {
      {{{"en/Texts.yaml", "type: Card\nback: common"}}, "Texts.yaml:2: back: \"common\" is in the archive shared"},
      {{{"boot.yaml", "{type: Card, back: zh/Texts}"}}, "not open with builtin"},
      {{{"common.yaml", "{type: Card, back: menu}"}, {"menu.yaml", "{type: Card}"}}, "not open with shared"},
      {{{"pack.yaml", "{languages: [en], archives: {a: [common], b: ['*']}}"}}, "closes a ring"},
      {{{"pack.yaml", "{languages: [en], archives: {main: ['*']}}"}}, "cannot be named"},
      {{{"pack.yaml", "{languages: [en], archives: {Other/a: ['*']}}"}}, "neither a bare name"},
      {{{"pack.yaml", "{archives: {a: ['*']}}"}}, "languages"}};
  for (const auto& c : cases) {
    // Deliver keeps its changes, so each case starts again from the sound files. No case adds a
    // file name, so writing these also undoes the last case on disk.
    files_ = sound;
    // The error has to be thrown: a failure merely listed in the pack result would stop at the
    // assertion in Deliver and throw nothing.
    EXPECT_THAT([&] { Deliver(c.first); }, ThrowsMessage<engine::Error>(HasSubstr(c.second)));
  }
}

}  // namespace
}  // namespace packer
