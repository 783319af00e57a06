/*
 * Builds the HUD that the tests in this folder share, and the doubles around it. The constructor
 * registers the types, installs the services, stores the content and enters a scene; a test then
 * calls the HUD through its handle or taps its cards. What comes out is recorded in two places:
 * Journal keeps the HUD's own events and its analytics, and Services keeps what was submitted. The
 * Take methods empty the journal as they read it, so an expectation covers the time since the last
 * read.
 */
#include "tests/level/hud/HudTest.h"

#include "engine/host/Screen.h"
#include "engine/scene/ObjectPath.h"
#include "engine/ui/Text.h"
#include "level/Register.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace test {
namespace {

using namespace Kestrova;

// Sits on the HUD's root, where the content can reach it as "this". The HUD's handlers write to
// events, while calls made through IAnalytics go to heard, so a test can check one without the
// other.
class Journal final : public engine::Behaviour, public IAnalytics {
 public:
  // Handlers in the content call Write by this name, so it has to be registered before the HUD is
  // built.
  static void Describe(engine::Type<Journal>& type) { type.Method("Write", &Journal::Write); }

  void Write(std::string line) { events.push_back(std::move(line)); }

  void Set(int value, int max, int maxExp, int exp, int count, int gold, int stage) override {
    Hear(fmt::format("Set {} {} {} {} {} {} {}", value, max, maxExp, exp, count, gold, stage));
  }
  void EnableStage(const std::string& name) override { Hear("Enable " + name); }
  void DisableStage(const std::string& name) override { Hear("Disable " + name); }
  void SetActiveSkill(const std::string& name) override { Hear("Skill " + name); }
  void SelectSkills(int, std::span<const LevelSkillData> skills) override {
    Hear(fmt::format("{} cards", skills.size()));
  }
  void SelectSkillBegin(int) override { Hear("Begin"); }
  void SelectSkillEnd() override { Hear("End"); }
  void Pause() override { Hear("Pause"); }
  void Restart() override { Hear("Restart"); }
  void Quit() override { Hear("Quit"); }

  Lines events, heard;

 private:
  // The journal of the HUD enabled last receives the analytics.
  void OnEnable() override { instance() = this; }
  void Hear(std::string line) { heard.push_back(std::move(line)); }
};

// The entries of _skillSelections and _skillSelectionDatas are addressed by index, so their order
// must match the Panel and Layout enums of HudTest: the fourth selection, for example, is
// kStartButton = 3. The inactive cards are templates that the HUD copies, which is why a container
// such as Keys has one child even when it shows nothing. A smoothTime of 0 lets a bar reach its
// value at once. The positions keep cards apart that can be on show together, so that a tap meets
// the right one. Key ranks and the maximum of play0 reappear as numbers in the tests.
constexpr const char* kHud = R"yaml(
template: ui/canvas
Journal:
SkillManager:
  _keys:
    - {name: Fire, title: Fire, icon: ui/icons/star, capacity: 4, ranks: [2, 4]}
    - {name: Ice, title: Ice, ranks: [3]}
    - {name: Wind, title: Wind, ranks: [3]}
  _skills:
    - {name: Shot, title: Shot I, sprite: ui/icons/star, keys: [Fire, Ice]}
    - {name: Shot2, title: Shot II, sprite: ui/icons/star, keys: [Fire, Wind], priority: 1}
    - {name: Spread, title: Spread, sprite: ui/icons/star, keys: [Fire]}
    - {name: Blades, title: Blades, sprite: ui/icons/star, priority: 2}
    - {name: Echo, title: Echo, sprite: ui/icons/star}
    - {name: Hidden}
LevelManager:
  _onQuit: this.Write(quit)
  _onGameTime: Time.Text.text
  _onKillCount: Kills.Text.text
  _onGoldCount: Gold.Text.text
  _progressbar: Progress
  _expProgressbar: Experience
  _ranks: [Rank0, Rank1, Rank2]
  _stages:
    - {name: play0, max: 10, onCount: Remaining.Text.text, onEnable: this.Write(play0 on), onDisable: this.Write(play0 off)}
    - {name: relapse, onEnable: this.Restart}
    - {name: win, onEnable: Victory.SetActive(true), onDisable: Victory.SetActive(false)}
  _skillActiveDatas:
    - style: Slot
      keyStyle: Key
      resultKeyStyle: Announcement
      onKeyEnable: Keys.SetActive(true)
      onKeyDisable: Keys.SetActive(false)
  _skillSelectionGuides: [Shot2, Spread]
  _onSkillSelectionGuide: Guide.SetActive(true)
  _skillSelections:
    - {style: Result, destroyTime: 0.1, onEnable: Choice.SetActive(true), onDisable: Choice.SetActive(false)}
    - {}
    - {style: Flash, destroyTime: 0.1}
    - {start: Start, startTime: 0.1, onEnable: Start.SetActive(true), onDisable: Start.SetActive(false)}
  _skillSelectionDatas:
    - {style: Card, delayTime: 0.02, destroyTime: 0.1, onEnable: Offer.SetActive(true), onDisable: Offer.SetActive(false)}
    - {style: Origin, onEnable: Offer.SetActive(true), onDisable: Offer.SetActive(false)}
    - {destroyTime: 0.05}
children:
  - {name: Time, template: ui/label}
  - {name: Kills, template: ui/label}
  - {name: Gold, template: ui/label}
  - {name: Remaining, template: ui/label}
  - {name: Progress, template: ui/progress, $smoothTime: 0, rect: Top}
  - {name: Experience, template: ui/progress, $smoothTime: 0, rect: Top}
  - {name: Rank0}
  - {name: Rank1}
  - {name: Rank2}
  - {name: Victory, active: false}
  - {name: Guide, active: false}
  - name: Slots
    children:
      - name: Slot
        template: test/card
        ActiveSkillStyle: {onName: Label.Text.text, cooldown: Cooldown, childStyle: Addition}
        children:
          - {name: Cooldown, Image: {}, ImageProgressbar: {image: this}}
          - {name: Addition, template: test/card, ActiveSkillStyle: {onName: Label.Text.text}}
    rect: {anchor: TopLeft, size: 10}
  - name: Keys
    active: false
    rect: {anchor: TopLeft, size: 10}
    children: [{name: Key, template: test/card, LevelSkillKeyStyle: {onTitle: Label.Text.text}}]
  - name: Offer
    active: false
    rect: Stretch
    VerticalLayout: {}
    children:
      - {name: Card, template: test/card, LevelSkillStyle: {onName: Label.Text.text, button: this, onRecommend: Label.Text.text(Best)}}
      - name: Origin
        template: test/card
        LevelSkillStyle: {onName: Label.Text.text, button: this, child: Upgrade}
        children:
          - {name: Upgrade, template: test/card, rect: {position: [400, 0]}, LevelSkillStyle: {onName: Label.Text.text, button: this}}
  - name: Choice
    active: false
    rect: Stretch
    children: [{name: Result, template: test/card, $text: Close, rect: {position: [0, -400]}, ResultSkillStyle: {close: this}}]
  - name: Notices
    rect: Stretch
    children:
      - {name: Flash, template: test/card, $text: Flash, rect: {position: [400, -400]}, ResultSkillStyle: {}}
      - {name: Announcement, template: test/card, $text: Rank up, rect: {position: [0, -600]}, ResultSkillKeyStyle: {button: this}}
  - {name: Start, template: test/card, $text: Start, rect: {position: [0, -800]}}
)yaml";

}  // namespace

engine::Task Services::SubmitStage(engine::Flags<Flag> flag, int stage, int killCount, int gold, int rage, int exp,
                                   int expMax, Lines skills, std::function<void(int)> onComplete) {
  // The exception is thrown inside the coroutine, so it comes out through the task and nothing is
  // recorded or answered.
  if (isFailing) throw engine::Error("the service is down");
  submitted.push_back(fmt::format("stage {}: flag {}, {} kills, {} gold, {} rage, {}/{} exp, [{}]", stage, flag.bits(),
                                  killCount, gold, rage, exp, expMax, fmt::join(skills, " ")));
  // There is no wait before this call, so the ranks are known before the task ends. A bit of the
  // mask stands for one rank: 5 is 0b101, the first and the third.
  onComplete(rankMask);
  // Nothing is awaited here, so this statement is what makes the function a coroutine.
  co_return;
}

engine::Task Services::SubmitLevel(engine::Flags<Flag> flag, int stage, int killCount, int gold,
                                   std::function<void(bool)> onComplete) {
  // The rest runs a frame later, so a test must step before it reads submitted, and the object has
  // to outlive the wait because its members are used afterwards.
  co_await engine::NextFrame();
  submitted.push_back(fmt::format("level at {}: flag {}, {} kills, {} gold", stage, flag.bits(), killCount, gold));
  // The caller may pass no callback.
  if (onComplete) onComplete(false);
}

engine::Task Services::ApplyReward(std::string poolName, std::function<void(const Rewards&)> onComplete) {
  // The pool's name is taken by value, so it is still there after the wait.
  co_await engine::NextFrame();
  onComplete({poolName, rewards});
}

HudTest::HudTest() : arena(packer::RegisterImporters) {
  // The types come first, since the content names the level's components and Journal. Both assets
  // must be stored before Enter, because the HUD takes its cards from test/card.
  arena.Install(RegisterLevel);
  arena.types().Add<Journal>();
  engine::Get<engine::Screen>().set_size({1080, 1920});
  // One object plays both services. Tests replace these instances with null to see the HUD work
  // alone.
  ILevelData::instance() = services;
  IRewardData::instance() = services;
  AddAsset("test/card", "{template: ui/button, abstract: true, active: false, $text: ''}");
  AddAsset("test/hud", kHud);
  Enter();
}

void HudTest::Enter(const std::string& entities) {
  // A new scene takes the place of the old one, so handles and references into the former HUD are
  // of no use after this. The entities land in a list between brackets, and an empty string leaves
  // that list empty.
  root =
      &EnterScene("[{template: test/hud}, {name: Battle, SceneEntities: {_entities: {children: [" + entities + "]}}}]");
  hud = root->Get<LevelManager>();
  // One step lets the new HUD start before a test calls it.
  arena.Step();
}

engine::SceneObject& HudTest::At(std::string_view name) const {
  return *engine::Handle(engine::FollowObjectPath(root.get(), name));
}

const std::string& HudTest::TextOf(std::string_view name) const { return At(name).Get<ui::Text>()->text(); }

Lines HudTest::CardsIn(std::string_view name) const {
  Lines texts;
  // A hidden container gives an empty list even if it still holds cards.
  if (!IsShown(name)) return texts;
  for (const ui::Text* label : At(name).GetAllInChildren<ui::Text>()) texts.push_back(label->text());
  return texts;
}

void HudTest::Tap(std::string_view text) {
  // Looks for the whole text, not a part of it, and takes the first label that matches. Null tells
  // StepUntil to go on.
  const auto find = [&] {
    const auto labels = root->GetAllInChildren<ui::Text>();
    const auto found = std::ranges::find(labels, text, &ui::Text::text);
    return found == labels.end() ? nullptr : *found;
  };
  // A failed assertion leaves only this method; the test itself goes on.
  ASSERT_TRUE(arena.StepUntil(find, 100)) << text << " is not on show";
  // The search is repeated because the loop returned only whether it succeeded. A handle rather
  // than a bare pointer carries the label over the ten steps, in which the HUD could destroy it.
  const engine::Handle label = find();
  arena.Step(10);  // Lets the rest of an offer appear.
  finger.Tap(label->object());
}

Lines HudTest::TakeEvents() { return std::exchange(root->Get<Journal>()->events, {}); }
Lines HudTest::TakeAnalytics() { return std::exchange(root->Get<Journal>()->heard, {}); }

}  // namespace test
