/*
 * Builds the level, HUD and hero that the slot machine tests share, and the helpers that act on
 * them. The constructor registers the systems and types, enters the HUD, lets the level start and
 * only then spawns the hero. Widget events land as text in a journal on the machine's object, from
 * where the tests take them. Input goes through real buttons, found by their visible text, so a
 * tap follows the same bindings as in the scene.
 */
#include "tests/battle-extensions/slots/SlotMachine.h"

#include "battle-extensions/Register.h"
#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/SkillDefinition.h"
#include "engine/host/Screen.h"
#include "engine/scene/ObjectPath.h"
#include "engine/ui/Text.h"
#include "level/Register.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace test {
namespace {

using namespace Kestrova;

// The HUD's event bindings, such as `this.Write(1 lit)`, call Write by its registered name, with
// the text in brackets as the line. Lines keep the order in which the events fired.
class Journal final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Journal>& type) { type.Method("Write", &Journal::Write); }

  void Write(std::string line) { lines.push_back(std::move(line)); }

  Lines lines;
};

// The button texts are what Tap looks for, and the buttons stand 200 units apart so that a touch
// meets just one. The choices use selections 0 to 2 and priorities 4 and 5, hence three selections
// and six selection datas with a card style on the last two. Slot, Bar and Rack give every held
// skill three cards, of which the third is used for skills flagged Weapon. A final form's icon
// flies for 0.1 s down and 0.1 s left.
constexpr const char* kHud = R"yaml(
template: ui/canvas
SkillManager:
  _skills:
    - {name: Shot1, title: Shot I, sprite: ui/icons/star}
    - {name: Shot2, title: Shot II, sprite: ui/icons/star}
    - {name: Lance, title: Lance, sprite: ui/icons/star}
    - {name: Storm, title: Storm, sprite: ui/icons/star}
    - {name: Nova, title: Nova, sprite: ui/icons/star, flag: Weapon}
LevelManager:
  _skillActiveDatas: [{style: Slot}, {style: Bar}, {style: Rack}]
  _skillSelections: [{}, {}, {}]
  _skillSelectionDatas: [{}, {}, {}, {}, {style: Card}, {style: Card}]
RewardManager: {_database: {type: RewardDatabase}}
children:
  - name: Machine
    Journal:
    MiniUISlotsInstance:
      firstImage: Reels/One
      secondImage: Reels/Two
      thirdImage: Reels/Three
      typeSprites:
        - {type: UpLevel, sprite: ui/icons/star}
        - {type: Gold, sprite: ui/icons/coin}
        - {type: Sevent, sprite: ui/icons/heart}
      firstImageActive: this.Write(1 lit)
      firstImageUnActive: this.Write(1 dim)
      secondImageActive: this.Write(2 lit)
      secondImageUnActive: this.Write(2 dim)
      thirdImageActive: this.Write(3 lit)
      thirdImageUnActive: this.Write(3 dim)
      OneUpLevel: this.Write(one level)
      TwoUpLevel: this.Write(two levels)
      ThreeUpLevel: this.Write(three levels)
      OneGetGold: this.Write(one gold)
      TwoGetGold: this.Write(two gold)
      ThreeGetGold: this.Write(three gold)
      ThreeSevent: this.Write(three sevens)
      SlotsFall: this.Write(fall)
      upLevelEvent: this.Write(taken)
      destoryTimeDown: 0.1
      destoryTimeLeft: 0.1
      activeSkillStyle: Won
      newFlyFinalSkillStyle: Flying
    children:
      - name: Reels
        children: [{name: One, Image: {}}, {name: Two, Image: {}}, {name: Three, Image: {}}]
      - {name: Won, template: test/card, SkillStyle: {onName: Label.Text.text}}
      - {name: Spin, template: ui/button, $text: Spin, $onClick: Machine.SetSkillActive(true)}
      - {name: Played, template: ui/button, $text: Played, rect: {position: [0, -200]}, $onClick: Machine.SetFinishLastCha(true)}
      - {name: Fly, template: ui/button, $text: Fly, rect: {position: [0, -400]}, $onClick: Machine.SetStartFlySkill(true)}
      - {name: Claim, template: ui/button, $text: Claim, rect: {position: [0, -600]}, $onClick: Machine.SetGoldActive(true)}
  - name: Flight
    rect: Stretch
    children:
      - {name: Marker, rect: {size: 10}}
      - name: Flying
        template: test/card
        rect: {position: [300, 600]}
        SkillStyle: {onName: Label.Text.text}
        MiniUISlotsStyle: {sameParentStyle: Marker}
  - name: Slots
    rect: {anchor: BottomLeft, size: 10}
    children:
      - {name: Slot, template: test/card, ActiveSkillStyle: {onName: Label.Text.text}}
      - {name: Bar, template: test/card, rect: {position: [100, 100]}, ActiveSkillStyle: {onName: Label.Text.text}}
      - {name: Rack, template: test/card, rect: {position: [200, 100]}, ActiveSkillStyle: {onName: Label.Text.text}}
  - name: Offer
    rect: {anchor: Top, size: [1080, 600]}
    VerticalLayout: {}
    children:
      - {name: Card, template: test/card, LevelSkillStyle: {onName: Label.Text.text, button: this}}
)yaml";

// With Lance, Storm and Nova at slotWeight 0, a hero with Shot1 can draw only Shot2, and one with
// Shot2 has no open upgrade until a test raises a weight. The nested list [Lance, Storm] is a fork
// after Shot2. The index fields of Mini_SlotComponent point into the HUD's selections: 0 for a
// plain upgrade, 1 for a fork, 2 for a final form. Nova's group carries the damage scale 2.5 that
// its card must show.
constexpr const char* kHero = R"(BulletLayerMask: 1, SkillRage: 0,
    BulletAuthoring: {targets: {self: {}}, bullets: {}},
    SkillAuthoring: {skills: {Shot1: {layerMask: 1024}, Shot2: {layerMask: 1024}, Lance: {layerMask: 1024},
                              Storm: {layerMask: 1024}, Nova: {layerMask: 1024}},
                     active: [Shot1]},
    LevelSkillAuthoring: {groups: {Shot: [Shot1, Shot2, [Lance, Storm]], Weapons: [Nova]},
                          skills: {Lance: {slotWeight: 0}, Storm: {slotWeight: 0}, Nova: {slotWeight: 0}},
                          allowed: [Shot, {name: Weapons, damageScale: 2.5}]},
    Mini_SlotComponent: {upgradeIndex: 0, upstageIndex: 1, superGradeIndex: 2, settlementIndex: 2, _rewardName: Chest},
    Mini_SlotSkillAuthoring: {})";

}  // namespace

// Completes at once with nothing but the pool's name, so a caller that waits for the callback goes
// on. The co_return makes the body a coroutine, as the Task return type needs.
engine::Task RewardRecorder::ApplyReward(std::string poolName, std::function<void(const Rewards&)> onComplete) {
  pools.push_back(poolName);
  onComplete({poolName, {}});
  co_return;
}

SlotMachine::SlotMachine() : arena(packer::RegisterImporters) {
  arena.Install(RegisterLevel);
  arena.Install(RegisterBattleExtensions);
  // Must come before the HUD is entered, since its Machine object names this type.
  arena.types().Add<Journal>();
  engine::Get<engine::Screen>().set_size({1080, 1920});
  // The service and the fixture share one recorder, so pools asked for by the systems can be read
  // from rewards.
  IRewardData::instance() = rewards;
  // Added before the HUD that uses it as a template. Cards start inactive, so one on show has been
  // switched on by the code under test.
  AddAsset("test/card", "{template: ui/button, abstract: true, active: false, $text: ''}");
  AddAsset("test/hud", kHud);
  root = &EnterScene("[{template: test/hud}]");
  machine = root->GetInChildren<MiniUISlotsInstance>();
  machine->Init();

  arena.world.Create(LevelStatus());
  arena.Step(2);  // The bridge restarts the level once the HUD has started, which would take the hero away.
  SpawnHero();
}

void SlotMachine::SpawnHero() {
  hero = arena.Spawn(kHero);
  // The player is an entity of its own that points at the hero.
  arena.world.Create(ThirdPersonPlayer{hero}, ThirdPersonPlayerInputs());
  arena.Step();
}

void SlotMachine::Restart() {
  LevelManager::instance()->Restart();
  // Lets the restart clear the old run first; a hero spawned before this step would be taken away
  // with it. The new hero starts from kHero again, so odds set earlier do not carry over.
  arena.Step();
  SpawnHero();
}

Lines SlotMachine::HeldNames() {
  const auto& skills = arena.world.Get<SkillDefinitionData>(hero).definition->skills;
  Lines names;
  // The names come from the hero's definition, so this gives "Shot2" where the HUD shows "Shot
  // II". The order is that of the held slots.
  for (const SkillActiveIndex& skill : held()) names.push_back(skills.at(skill.value).name);
  return names;
}

// An unknown name gives the number of skills, one past the last index.
int SlotMachine::SkillOf(std::string_view name) {
  const auto& skills = arena.world.Get<SkillDefinitionData>(hero).definition->skills;
  return static_cast<int>(std::ranges::find(skills, name, &SkillDefinition::Skill::name) - skills.begin());
}

engine::SceneObject& SlotMachine::At(std::string_view name) const {
  return *engine::Handle(engine::FollowObjectPath(root.get(), name));
}

const std::string& SlotMachine::TextOf(std::string_view name) const { return At(name).Get<ui::Text>()->text(); }

// Waits up to 100 steps for the text to appear. Naming an object to search below matters when
// several cards carry the same title, as the won icon and the offered card do.
void SlotMachine::Tap(std::string_view text, std::string_view within) {
  const auto find = [&] {
    const auto labels = (within.empty() ? *root : At(within)).GetAllInChildren<ui::Text>();
    const auto found = std::ranges::find(labels, text, &ui::Text::text);
    return found == labels.end() ? nullptr : *found;
  };
  // A fatal assertion leaves only this function, so the calling test runs on after a failed tap.
  ASSERT_TRUE(arena.StepUntil(find, 100)) << text << " is not on show";
  const engine::Handle label = find();
  finger.Tap(label->object());
}

Lines SlotMachine::TakeEvents() { return std::exchange(At("Machine").Get<Journal>()->lines, {}); }

void SlotMachine::Spin() {
  // Ends the previous spin. Without it the new request would stay queued and the step below would
  // take nothing.
  Tap("Played");
  Tap("Spin");
  arena.Step();
}

}  // namespace test
