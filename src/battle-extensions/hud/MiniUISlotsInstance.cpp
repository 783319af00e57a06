/*
 * Shows the result of a slot machine spin and flies a card of the final skill to its place in the
 * HUD. SetSlotsInstanceData draws an arrangement of symbols for the result, sets the three reels
 * and fires the events for a win or a fall. Other code then polls the flags kept here through the
 * Get methods. For a final form, SetNewFinalCardInstanceData swaps the skill's slot for a copy
 * with the old icon and creates a flying card. That card's MiniUISlotsStyle moves down, then
 * sideways, and finally tells the widget to reveal the new icon.
 */
#include "battle-extensions/hud/MiniUISlotsInstance.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "framework/StyleUtility.h"
#include "level/hud/SkillManager.h"

namespace Kestrova {

using Symbol = MiniUISlotsInstance::MiniUISlotsParmentType;
using Result = MiniUISlotsInstance::MiniUISlotsResultType;

namespace {

struct SymbolCounts {
  int level, gold, seven;
};

// Counts the symbols that matter to the result, not all that the reels show. OneLevel gives {1, 0,
// 0} although Init puts two sevens beside its upgrade, so a seven count of 3 means a real triple.
constexpr SymbolCounts CountsOf(Result result) {
  switch (result) {
    case Result::Sup:
      return {3, 0, 0};
    case Result::TwoLevelOneGold:
      return {2, 1, 0};
    case Result::TwoLevel:
      return {2, 0, 0};
    case Result::OneLevelTwoGold:
      return {1, 2, 0};
    case Result::OneLevelOneGold:
      return {1, 1, 0};
    case Result::OneLevel:
      return {1, 0, 0};
    case Result::ThreeGold:
      return {0, 3, 0};
    case Result::TwoGold:
      return {0, 2, 0};
    case Result::OneGold:
      return {0, 1, 0};
    case Result::ThreeSevent:
      return {0, 0, 3};
  }
  return {0, 0, 0};
}

}  // namespace

void MiniUISlotsInstance::MiniUISlotsTypeSprite::Describe(engine::Type<MiniUISlotsTypeSprite>& type) {
  type.Field("type", &MiniUISlotsTypeSprite::type).Field("sprite", &MiniUISlotsTypeSprite::sprite);
}

void MiniUISlotsInstance::MiniUiSlotsResultSort::Describe(engine::Type<MiniUiSlotsResultSort>& type) {
  type.Field("itemOne", &MiniUiSlotsResultSort::itemOne)
      .Field("itemTwo", &MiniUiSlotsResultSort::itemTwo)
      .Field("itemThree", &MiniUiSlotsResultSort::itemThree);
}

void MiniUISlotsInstance::MiniUiSlotsResults::Describe(engine::Type<MiniUiSlotsResults>& type) {
  type.Field("result", &MiniUiSlotsResults::result).Field("resultSort", &MiniUiSlotsResults::resultSort);
}

void MiniUISlotsInstance::Describe(engine::Type<MiniUISlotsInstance>& type) {
  using T = MiniUISlotsInstance;
  type.Field("firstImage", &T::firstImage)
      .Field("secondImage", &T::secondImage)
      .Field("thirdImage", &T::thirdImage)
      .Field("typeSprites", &T::typeSprites)
      .Field("results", &T::results)
      .Field("firstImageActive", &T::firstImageActive)
      .Field("firstImageUnActive", &T::firstImageUnActive)
      .Field("secondImageActive", &T::secondImageActive)
      .Field("secondImageUnActive", &T::secondImageUnActive)
      .Field("thirdImageActive", &T::thirdImageActive)
      .Field("thirdImageUnActive", &T::thirdImageUnActive)
      .Field("OneUpLevel", &T::OneUpLevel)
      .Field("TwoUpLevel", &T::TwoUpLevel)
      .Field("ThreeUpLevel", &T::ThreeUpLevel)
      .Field("OneGetGold", &T::OneGetGold)
      .Field("TwoGetGold", &T::TwoGetGold)
      .Field("ThreeGetGold", &T::ThreeGetGold)
      .Field("ThreeSevent", &T::ThreeSevent)
      .Field("SlotsFall", &T::SlotsFall)
      .Field("upLevelEvent", &T::upLevelEvent)
      .Field("destoryTimeDown", &T::destoryTimeDown)
      .Field("destoryTimeLeft", &T::destoryTimeLeft)
      .Field("activeSkillStyle", &T::activeSkillStyle)
      .Field("activeOrginalSkillStyle", &T::activeOrginalSkillStyle)
      .Field("newFlyFinalSkillStyle", &T::newFlyFinalSkillStyle)
      .Field("newLittleIconObj", &T::newLittleIconObj)
      .Field("oldLittleIconObj", &T::oldLittleIconObj)
      .Field("targetSkillObj", &T::targetSkillObj)
      .Method("SetSkillActive", &T::SetSkillActive)
      .Method("SetFinishLastCha", &T::SetFinishLastCha)
      .Method("SetStartFlySkill", &T::SetStartFlySkill)
      .Method("SetGoldActive", &T::SetGoldActive)
      .Method("FinalSkillActiveStageName", &T::FinalSkillActiveStageName)
      .Method("SetSystemGoldActive", &T::SetSystemGoldActive)
      .Method("SetFlyLittileFinishType", &T::SetFlyLittileFinishType)
      .Method("SetCanChangeLittleIcon", &T::SetCanChangeLittleIcon)
      .Method("SetFinalSkillActive", &T::SetFinalSkillActive)
      .Method("CloseNewLittleIcon", &T::CloseNewLittleIcon)
      .Method("FlyInRightPosition", &T::FlyInRightPosition)
      .Method("Init", &T::Init);
}

engine::Handle<MiniUISlotsInstance>& MiniUISlotsInstance::instance() {
  return engine::Global<engine::Handle<MiniUISlotsInstance>>();
}

// Gives every result an entry without arrangements. ShowReels refuses such an entry until Init or
// loaded data fills it.
MiniUISlotsInstance::MiniUISlotsInstance() {
  for (int result = 0; result <= static_cast<int>(Result::ThreeSevent); ++result) {
    results.push_back({.result = static_cast<Result>(result)});
  }
}

void MiniUISlotsInstance::OnCreate() {
  if (!instance()) instance() = this;
}

void MiniUISlotsInstance::OnDestroy() {
  if (instance().get() == this) instance() = nullptr;
}

// True queues one upgrade and false drops the oldest; false on an empty queue does nothing.
void MiniUISlotsInstance::SetSkillActive(bool active) {
  if (active) {
    levelUpCha.push_back(true);
  } else if (!levelUpCha.empty()) {
    levelUpCha.pop_front();
  }
}

void MiniUISlotsInstance::FinalSkillActiveStageName(std::string stageName) {
  finalSkillAssetActive = true;
  finalStageName = std::move(stageName);
}

// Announces the upgrade at the front of the queue once. It uses up `hasFinishLastCha`, so the next
// call answers false until that flag is set again. The entry itself stays queued until
// SetSkillActive(false) removes it.
bool MiniUISlotsInstance::GetSkillActive() {
  if (!hasFinishLastCha || levelUpCha.empty()) return false;
  hasFinishLastCha = false;
  if (!levelUpCha.front()) return false;
  upLevelEvent.Invoke();
  return true;
}

// A request to fly made while no upgrade is won is dropped here, so it cannot take effect on a
// later win.
bool MiniUISlotsInstance::GetStartFlySkill() {
  if (upSkillActive) return startFlySkill;
  startFlySkill = false;
  return false;
}

// Answers once for each time `getGold` is set, as reading it clears it.
bool MiniUISlotsInstance::GetStytemGoldActive() {
  if (!getGold) return false;
  getGold = false;
  return sytsemActiveGetGold;
}

glm::vec3 MiniUISlotsInstance::GetTargetPosition() const {
  return targetSkillObj ? targetSkillObj->transform().position() : glm::vec3();
}

void MiniUISlotsInstance::CloseNewLittleIcon() {
  if (newLittleIconObj && newLittleIconObj->activeSelf()) newLittleIconObj->SetActive(false);
}

// Ends the flight: the real slot with its new icon takes over from the copy that held its place.
void MiniUISlotsInstance::FlyInRightPosition() {
  if (newLittleIconObj) newLittleIconObj->SetActive(true);
  if (oldLittleIconObj) oldLittleIconObj->SetActive(false);
  flyLittleIconFinish = true;
}

// `isTrue` tells whether upgrade symbols bring an upgrade or are a near miss. TwoLevelOneGold
// counts {2, 1, 0}: when true it fires TwoUpLevel and marks the skill as upgraded, when false it
// fires SlotsFall. In both cases its gold symbol sets `sytsemActiveGetGold`.
void MiniUISlotsInstance::SetSlotsInstanceData(Result resultType, bool isTrue, std::string name, int gold,
                                               engine::SceneObject* target) {
  upLevelTypeCount = goldTypeCount = seventTypeCount = 0;
  targetSkillObj = target;
  skillName = std::move(name);
  upSkillActive = false;
  // On failure the counts stay 0 and no event is fired, but the target and the skill name are
  // already the new ones.
  if (!ShowReels(resultType, isTrue)) return;

  const SymbolCounts counts = CountsOf(resultType);
  upLevelTypeCount = counts.level;
  goldTypeCount = counts.gold;
  seventTypeCount = counts.seven;
  goldCount = gold;

  bool isWin = false;
  if (upLevelTypeCount > 0) {
    if (isTrue) {
      const std::array levelEvents{&OneUpLevel, &TwoUpLevel, &ThreeUpLevel};
      // One to three symbols map to entries 0 to 2.
      levelEvents[std::min(upLevelTypeCount, 3) - 1]->Invoke();
      upSkillActive = true;
      const auto asset = SkillManager::TryGetAsset(skillName);
      if (asset && activeSkillStyle) activeSkillStyle->SetAsset(asset->value, asset->keyIcons);
      isWin = true;
    }
  } else if (goldTypeCount > 0 && goldCount > 0) {
    // Coins of a near miss bring nothing, so they are no win: a gold event would announce gold that never comes.
    const std::array goldEvents{&OneGetGold, &TwoGetGold, &ThreeGetGold};
    goldEvents[std::min(goldTypeCount, 3) - 1]->Invoke();
    isWin = true;
  }
  // Near misses carry gold symbols too; what the system adds for them is the result's gold, which is then 0.
  if (goldTypeCount >= 1) sytsemActiveGetGold = true;

  if (seventTypeCount == 3) {
    ThreeSevent.Invoke();
    // ShowReels has just sent the sevens their unlit events, so the lit ones must follow it.
    firstImageActive.Invoke();
    secondImageActive.Invoke();
    thirdImageActive.Invoke();
  } else if (!isWin) {
    SlotsFall.Invoke();
  }
}

// Picks one of the result's arrangements at random and gives each reel its sprite and its lit or
// unlit event. A symbol missing from `typeSprites` leaves its reel as it was. Answers false, with
// an error, when the result has no arrangement.
bool MiniUISlotsInstance::ShowReels(Result resultType, bool isTrue) {
  const auto entry = std::ranges::find(results, resultType, &MiniUiSlotsResults::result);
  if (entry == results.end() || entry->resultSort.empty()) {
    engine::LogError("MiniSlotsResult Length is 0  {}", engine::EnumName(resultType));
    return false;
  }
  auto& random = engine::Global<engine::GlobalRandom>();
  const MiniUiSlotsResultSort& sort = entry->resultSort[random.NextInt(static_cast<int>(entry->resultSort.size()))];

  const std::array reels{Reel{firstImage, firstImageActive, firstImageUnActive, sort.itemOne},
                         Reel{secondImage, secondImageActive, secondImageUnActive, sort.itemTwo},
                         Reel{thirdImage, thirdImageActive, thirdImageUnActive, sort.itemThree}};
  for (const MiniUISlotsTypeSprite& typeSprite : typeSprites) {
    for (const Reel& reel : reels) {
      if (reel.symbol != typeSprite.type) continue;
      if (reel.image) reel.image->set_sprite(typeSprite.sprite);
      // Gold lights up in every result, an upgrade symbol just when it is real. Sevens stay unlit
      // here, since most of their arrangements use them as filler.
      const bool isLit = reel.symbol == Symbol::Gold || (reel.symbol == Symbol::UpLevel && isTrue);
      (isLit ? reel.onActive : reel.onUnActive).Invoke();
    }
  }
  return true;
}

void MiniUISlotsInstance::SetNewFinalCardInstanceData(std::string name, std::string originName,
                                                      engine::SceneObject* target) {
  canSetLittleIconChange = false;

  // The slot is swapped first, so that the flight, which starts as its card is shown, sets out for the new target.
  if (const auto origin = SkillManager::TryGetAsset(originName); origin && target) {
    // The copy of an earlier swap goes first, so that at most one is kept.
    if (oldLittleIconObj) oldLittleIconObj->Destroy();
    engine::SceneObject& copy = target->Clone(target->parent());
    // The same sibling index puts the copy in the slot's place in the layout.
    copy.set_siblingIndex(target->siblingIndex());
    if (auto* card = copy.Get<SkillStyle>()) card->SetAsset(origin->value, origin->keyIcons);
    copy.SetActive(true);
    oldLittleIconObj = &copy;
    newLittleIconObj = target;
    // Hidden until FlyInRightPosition, so the new icon does not show before its card arrives.
    target->SetActive(false);
    targetSkillObj = &copy;
  }

  if (const auto asset = SkillManager::TryGetAsset(name); asset && newFlyFinalSkillStyle) {
    auto& card = *Nerq::StyleUtility::Instantiate(newFlyFinalSkillStyle);
    card.SetAsset(asset->value, asset->keyIcons);
    card.object().SetActive(true);
  }
}

void MiniUISlotsInstance::SetFinalCardInstanceData(std::string name, std::string originName) {
  ShowCopy(activeSkillStyle, name);
  ShowCopy(activeOrginalSkillStyle, originName);
}

// Uses the given card as a template and leaves it unchanged. An unknown skill or an unset card
// shows nothing.
void MiniUISlotsInstance::ShowCopy(const engine::Handle<SkillStyle>& card, const std::string& name) {
  const auto asset = SkillManager::TryGetAsset(name);
  if (!asset || !card) return;
  auto& copy = *Nerq::StyleUtility::Instantiate(card);
  copy.object().SetActive(true);
  copy.SetAsset(asset->value, asset->keyIcons);
}

// Replaces all arrangements with the built-in table. A row's position is the value of its result,
// so rows and enumerators must keep the same order. Three different symbols have six orders, two
// alike have three, and a triple has one.
void MiniUISlotsInstance::Init() {
  constexpr Symbol L = Symbol::UpLevel, G = Symbol::Gold, S = Symbol::Sevent;
  using Sorts = std::vector<MiniUiSlotsResultSort>;
  // One gold symbol has no arrangement of its own in the game's table; it shows beside two sevens.
  const std::array<Sorts, 10> table{Sorts{{L, L, L}},
                                    Sorts{{G, L, L}, {L, G, L}, {L, L, G}},
                                    Sorts{{S, L, L}, {L, S, L}, {L, L, S}},
                                    Sorts{{G, G, L}, {L, G, G}, {G, L, G}},
                                    Sorts{{S, G, L}, {S, L, G}, {G, L, S}, {G, S, L}, {L, G, S}, {L, S, G}},
                                    Sorts{{S, S, L}, {S, L, S}, {L, S, S}},
                                    Sorts{{G, G, G}},
                                    Sorts{{S, G, G}, {G, S, G}, {G, G, S}},
                                    Sorts{{S, S, G}, {S, G, S}, {G, S, S}},
                                    Sorts{{S, S, S}}};
  results.clear();
  for (int result = 0; result < std::ssize(table); ++result) {
    results.push_back({static_cast<Result>(result), table[result]});
  }
}

void MiniUISlotsStyle::Describe(engine::Type<MiniUISlotsStyle>& type) {
  type.Field("rectTransform", &MiniUISlotsStyle::rectTransform)
      .Field("sameParentStyle", &MiniUISlotsStyle::sameParentStyle);
}

void MiniUISlotsStyle::OnEnable() {
  const MiniUISlotsInstance* widget = MiniUISlotsInstance::instance().get();
  if (!widget) return;
  destoryTimeDown = widget->GetDestoryTimeDwon();
  destoryTimeLeft = widget->GetDestoryTimeleft();
  if (sameParentStyle) {
    // Placing the sibling on the target and reading back its local position converts the target
    // into the parent's coordinates. That fits this card only if both share a parent.
    sameParentStyle->transform().set_position(widget->GetTargetPosition());
    screenPosition = sameParentStyle->transform().localPosition();
  }
  startMoeve = true;
  startTime = engine::Time::now();
  startPosition = transform().localPosition();
  // The corner of the path: from (100, 400) to a target at (20, 50), the card first goes to (100,
  // 50) and then across.
  screenPositionTwo = {startPosition.x, screenPosition.y, startPosition.z};
}

void MiniUISlotsStyle::OnUpdate() {
  if (!startMoeve) return;
  if (startMoveLeft) {
    MoveLeft();
  } else {
    MoveDown();
  }
}

// The elapsed share of the duration, which may pass 1: 0.5 of 2 seconds gives 0.25. A duration of
// 0 counts as finished at once.
float MiniUISlotsStyle::Progress(float duration) const {
  const double elapsed = engine::Time::now() - startTime;
  return duration > 0 ? static_cast<float>(elapsed / duration) : 1.0f;
}

// Blends from the current position rather than the start, so the card gets ahead of a steady pace:
// at a progress of 0.5 it covers half of what is left in that frame. At 1 it lands exactly on the
// corner.
void MiniUISlotsStyle::MoveDown() {
  float t = Progress(destoryTimeDown);
  if (t >= 1) {
    startMoveLeft = true;
    startPosition = transform().localPosition();
    // The second leg measures its own time from here.
    startTime = engine::Time::now();
    canChangeLittleIcon = true;
    t = 1;
  }
  transform().set_localPosition(glm::mix(transform().localPosition(), screenPositionTwo, std::clamp(t, 0.0f, 1.0f)));
  // Repeated each frame of this leg, so the new icon stays hidden even if something else activates
  // it.
  if (auto* widget = MiniUISlotsInstance::instance().get()) widget->CloseNewLittleIcon();
}

void MiniUISlotsStyle::MoveLeft() {
  float t = Progress(destoryTimeLeft);
  if (t >= 1) {
    startMoeve = false;
    t = 1;
  }
  transform().set_localPosition(glm::mix(transform().localPosition(), screenPosition, std::clamp(t, 0.0f, 1.0f)));
  // The icons may swap slightly before the time is up, once the card is within 0.1. The last frame
  // lands on the target, so the swap happens then at the latest, and the flag keeps it to once per
  // flight.
  if (glm::distance(transform().localPosition(), screenPosition) < 0.1f && canChangeLittleIcon) {
    canChangeLittleIcon = false;
    if (auto* widget = MiniUISlotsInstance::instance().get()) widget->FlyInRightPosition();
  }
}

void MiniUISlotsActive::Describe(engine::Type<MiniUISlotsActive>&) {}

// With `hasActive` set, the object is good for one showing and removes itself when it is hidden.
void MiniUISlotsActive::OnDisable() {
  if (hasActive) object().Destroy();
}

}  // namespace Kestrova
