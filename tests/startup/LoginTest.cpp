/*
 * Plays logins, settings, vibration and canvas insets in a test engine, on scenes written as
 * inline YAML. Content wires its events to a Probe, whose notes the login tests compare word by
 * word, in the order raised. Login enters a new scene, steps it, starts the login and hands over
 * the notes through Outcome, which empties them. Preferences and the shared user are not part of a
 * scene, so a test that enters several scenes also checks what one leaves for the next.
 */
#include "engine/audio/Audio.h"
#include "engine/host/Haptics.h"
#include "engine/host/Host.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Toggle.h"
#include "playerdata/IUserData.h"
#include "presentation/input/IVibration.h"
#include "startup/assets/AssetPacks.h"
#include "startup/configuration/GameConstantManager.h"
#include "startup/configuration/GameLanguage.h"
#include "startup/login/GameUser.h"
#include "startup/platform/RiRazCanvasAdapterManager.h"
#include "tests/startup/Probe.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/files/TemporaryFolder.h"

namespace Kestrova {
namespace {

using engine::Get;
using testing::ElementsAre;

class Account final : public GameUser {
  engine::Handle<IGameUserData> userData() const override { return IUserData::instance(); }
};

/// Answers only when the test makes it.
class SlowChannel final : public GameChannel {
 public:
  // Nothing is called here, so the login stays open until a test calls a stored callback.
  void RequestUserInfo(LoginCallback onLogin, std::function<void()> onLogout) override {
    answer = std::move(onLogin);
    logOut = std::move(onLogout);
  }

  LoginCallback answer;
  std::function<void()> logOut;
};

class Shell : public testing::Test {
 protected:
  Shell() {
    game.types().Add<Account, SlowChannel>();
    // This note comes from the shared user and not from scene wiring, so it shows where activation
    // falls between "wait" and "in".
    GameUser::shared().onActivated.Add([] { Probe::notes().push_back("activated"); });
  }

  /// What one login raises, in a fresh scene with these further roots.
  Texts Login(std::string_view channels, std::string_view roots = "") {
    // Doubled braces stand for literal ones. The last placeholder takes `roots` as it is, so that
    // text has to be further items of the outer list.
    test::EnterScene(fmt::format(R"(
- Probe: {{}}
  UserData: {{}}
  Account:
    channels: [{}]
    onSingleton: this.Note(single)
    onChannel: this.Note(pick)
    onWaiting: this.Note(wait)
    onLogin: this.Note(in)
    onFail: this.Note(fail)
- {{name: Mail, GameChannel: {{}}}}
- {{name: Slow, SlowChannel: {{}}}}
{})",
                                 channels, roots));
    game.Step(3);
    The<Account>().Login();
    return Outcome();
  }

  Texts Outcome() {
    game.Step(2);
    return Probe::Take();
  }

  test::TemporaryFolder folder;
  // Declared after the folder, so the engine is gone before the folder is removed; `preferences`
  // refers into the engine and has to follow it.
  test::TestEngine game{Probe::Register};
  engine::Preferences& preferences = Get<engine::Preferences>();
};

TEST_F(Shell, WithoutChannelsTheDeviceLogsIn) {
  EXPECT_THAT(Login(""), ElementsAre("wait", "activated", "in"));
  EXPECT_EQ(GameUser::shared().channelName, "Device");
  EXPECT_EQ(GameUser::shared().channelUser, Get<engine::Host>().deviceId);
  EXPECT_FALSE(preferences.HasKey("ClientChannel"));

  // Once the user has been queried, a further login raises no "activated".
  The<Account>().StartTask(IUserData::instance()->QueryUser("", "", [](IUserData::Status, std::uint32_t) {}));
  game.Step(2);
  EXPECT_THAT(Login(""), ElementsAre("wait", "in"));
}

TEST_F(Shell, APickedChannelIsRememberedWhileItExists) {
  EXPECT_THAT(Login("Slow, Mail"), ElementsAre("pick"));
  // Two channels have the indices 0 and 1, so 2 is refused and 1 picks Mail.
  EXPECT_FALSE(The<Account>().set_channelIndex(2));
  EXPECT_TRUE(The<Account>().set_channelIndex(1));
  EXPECT_THAT(Outcome(), ElementsAre("wait", "activated", "in"));
  // The list is turned round: a remembered index 1 would now give Slow, so Mail shows that the
  // name is what counts.
  EXPECT_THAT(Login("Mail, Slow"), ElementsAre("wait", "activated", "in"));
  EXPECT_EQ(GameUser::shared().channelName, "Mail");
  EXPECT_THAT(Login("Slow"), ElementsAre("pick"));
}

TEST_F(Shell, AChannelMayFailAndMayAnswerAfterTheSceneHasGone) {
  preferences.SetString("ClientChannel", "Slow");
  Login("Slow");
  // Copies, since the channel that holds the callbacks goes with its scene.
  const auto answer = The<SlowChannel>().answer;
  const auto logOut = The<SlowChannel>().logOut;
  // An answer with a channel name but no channel user ends in "fail", and the account lets go of
  // the channel.
  answer({.channelName = "Slow"});
  EXPECT_THAT(Outcome(), ElementsAre("fail"));
  EXPECT_FALSE(The<Account>().channel());

  test::EnterScene("[{name: Later}]");
  // The late answer still reaches the shared user, but raises no note.
  answer({.channelUser = "late"});
  logOut();
  EXPECT_EQ(GameUser::shared().channelUser, "late");
  EXPECT_THAT(Outcome(), testing::IsEmpty());
}

TEST_F(Shell, TheConfiguredSingleChannelGoesBeforeAllOthers) {
  Get<engine::Host>().dataFolder = folder.path();
  engine::ReplaceFile(folder / "Config.txt", R"("ChannelAPI" = "Mini"
                                                "Channel" = "Arcade"
                                                "CDNURLWebGL" = "https://example.com/mini")");
  // A remembered Mail would log in without "single", so the expected notes show that the
  // configured channel wins over it.
  preferences.SetString("ClientChannel", "Mail");
  EXPECT_THAT(Login("Mail", R"(
- GameConstantManager: {paths: [Config.txt]}
  GameChannelSelector: {}
  children: [{name: Mini, active: false, TTChannel: {}}, {name: Other, active: false, GameChannelSingleton: {}}])"),
              ElementsAre("single", "wait", "activated", "in"));
  EXPECT_EQ(GameUser::shared().channelName, "Arcade");
  // The preference keeps the object's name, Mini, while the user carries the configured channel
  // name, Arcade.
  EXPECT_EQ(preferences.GetString("ClientChannel"), "Mini");

  Nerq::FileLocation location{"en\\my scene"};
  Nerq::AssetUtility::UpdatePack("StreamingAssets", location);
  // The backslash turns into a slash, the space into %20, and the configured address goes in
  // front.
  EXPECT_EQ(location.filePath, "https://example.com/mini/en/my%20scene");
}

TEST_F(Shell, SpeaksTheChosenLanguageOrTheDevicesIfItIsListed) {
  using enum engine::SystemLanguage;
  // The order matters, since settings add up from case to case. The fourth case gets "fr" from the
  // second one's "Language", because Chinese matches nothing in "en,zh-CN"; the last gets it
  // because Other matches nothing in "zh-TW".
  const struct {
    const char* settings;
    engine::SystemLanguage device;
    const char* expected;
  } cases[] = {{"", ChineseSimplified, "en"},
               {R"("Language" = "fr")", English, "fr"},
               {R"("Languages" = "en,zh-CN")", ChineseSimplified, "zh-CN"},
               {"", Chinese, "fr"},
               {R"("Languages" = "zh-TW")", Chinese, "zh-TW"},
               {"", Other, "fr"}};
  for (const auto& c : cases) {
    GameConstantManager::Init(c.settings);
    Get<engine::Host>().language = c.device;
    EXPECT_EQ(GameLanguage::overrideLanguage(), c.expected);
  }
  // A stored choice beats both the settings and the device.
  preferences.SetString("Game Language", "ja");
  EXPECT_EQ(GameLanguage::overrideLanguage(), "ja");
}

TEST_F(Shell, ASettingThatWasSwitchedOffStaysOff) {
  for (const bool wasOn : {true, false}) {
    // Neither 1 nor 0, so the volume read below must have been set by the new scene. The first
    // round finds no stored setting and gets 1; the second finds the one switched off and gets 0.
    Get<engine::Audio>().set_volume(0.5f);
    test::EnterScene(R"(
- Toggle: {}
  SettingManager:
    _toggleSettings: [{name: Sound, control: this, onEnable: this.audioVolume(1), onDisable: this.audioVolume(0)}])");
    EXPECT_EQ(Get<engine::Audio>().volume(), wasOn) << "from its creation";
    // The control follows once its scene has started.
    game.Step();
    EXPECT_EQ(The<ui::Toggle>().isOn(), wasOn);
    The<ui::Toggle>().set_isOn(false);
    EXPECT_EQ(Get<engine::Audio>().volume(), 0);
  }
}

TEST_F(Shell, VibratesThroughTheHaptics) {
  std::vector<engine::Vibration> played;
  Get<engine::Haptics>().motor = [&](engine::Vibration vibration) { played.push_back(vibration); };
  test::EnterScene("[{DeviceVibration: {}}]");
  // Three requests give two vibrations: 7 plays nothing and does not stop the 2 after it.
  for (const int type : {1, 7, 2}) VibrateUtility::Apply(static_cast<VibrationType>(type));
  EXPECT_THAT(played, ElementsAre(engine::Vibration::Peek, engine::Vibration::Nope));
}

TEST_F(Shell, TheCanvasAdapterInsetsContainersAndNeedsAScaler) {
  test::EnterScene(R"(
- rect: {size: [400, 1000]}
  CanvasScaler: {referenceResolution: [400, 1000]}
  RiRazCanvasAdapterManager: {m_SafeAreaContainers: [Safe]}
  children: [{name: Safe, rect: Stretch}])");
  auto& adapter = The<RiRazCanvasAdapterManager>();
  // On a height of 1000 the container reaches from -500 to 500. The top inset 0.1 takes 100 and
  // gives 400, the bottom inset 0.2 takes 200 and gives -300, and the reference height shrinks to
  // 700.
  adapter.ApplySafeArea(The<ui::CanvasScaler>(), adapter.m_SafeAreaContainers, 0.1f, 0.2f);
  const auto corners = adapter.m_SafeAreaContainers[0]->worldCorners();
  EXPECT_FLOAT_EQ(corners[0].y, -300);
  EXPECT_FLOAT_EQ(corners[1].y, 400);
  EXPECT_FLOAT_EQ(The<ui::CanvasScaler>().referenceResolution.y, 700);

  // The call above was handed its scaler. In its own step the adapter reports an error about
  // CanvasScaler and switches itself off.
  game.Step();
  EXPECT_FALSE(adapter.enabled());
  EXPECT_EQ(test::TakeErrors("CanvasScaler").size(), 1u);
}

}  // namespace
}  // namespace Kestrova
