/*
 * Carries the level's state from the entity world to the HUD once an update, and takes the HUD's
 * wish to restart and its skill picks back into the world. OnUpdate restarts first if asked, then
 * gathers one Frame, so that the steps after it read the world as the restart left it. The stage,
 * active skill and selection steps run in that order on that Frame. Each remembers what it told
 * the HUD last and compares against it, while the status and the cooldowns are sent again in each
 * update.
 */
#include "level/systems/LevelSystemManaged.h"

#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/BulletDefinition.h"
#include "combat/components/SkillDefinition.h"
#include "engine/core/Lists.h"
#include "engine/core/Profiler.h"
#include "level/components/LevelDefinition.h"
#include "level/components/LevelShared.h"
#include "level/components/LevelSkillDefinition.h"
#include "level/components/LevelStatus.h"
#include "level/hud/LevelManager.h"
#include "presentation/components/Instance.h"

namespace Kestrova {

using engine::ProfileSample;

namespace {

/// Lets the entity's scene object go without its destroy message.
void Silence(ecs::World& world, ecs::Entity entity) {
  if (auto* instance = world.Find<CopyMatrixToTransformInstanceID>(entity)) instance->isSendMessageOnDestroy = false;
}

// Only a field of each member's instance is written here, which moves no entity, so the group
// stays valid while it is walked.
void SilenceLinked(ecs::World& world, ecs::Entity root) {
  const auto* group = world.Find<const ecs::LinkedEntity>(root);
  if (!group) return;
  for (const ecs::LinkedEntity& member : *group) Silence(world, member.entity);
}

// The flags are set in a pass of their own before anything is destroyed, since an entity that is
// gone can no longer be given one.
void DestroyEntities(ecs::World& world, const ecs::BasicQuery& query) {
  query.ForEach([&](ecs::Entity entity) { SilenceLinked(world, entity); });
  query.DestroyAll();
}

// The entity is silenced apart from its group, so that one without a linked group is covered too.
void DestroySilently(ecs::World& world, ecs::Entity entity) {
  Silence(world, entity);
  SilenceLinked(world, entity);
  world.Destroy(entity);
}

// Null when there is no player. The skill selection then takes the same way as for a dead hero.
ecs::Entity FindCharacter(const ecs::World& world) {
  const auto* player = world.FindSingleton<ThirdPersonPlayer>();
  return player ? player->ControlledCharacter : ecs::Entity();
}

template <class Data>
decltype(Data::definition) FindDefinition(const ecs::World& world, ecs::Entity entity) {
  const Data* data = world.Find<Data>(entity);
  return data ? data->definition : nullptr;
}

/// Each upgrade comes after its origin. Absent while the HUD could not show one of the skills.
std::optional<std::vector<LevelSkillData>> ListCards(std::span<const LevelSkill> cards,
                                                     const LevelSkillNameDefinition& names) {
  // The range check also covers the originIndex -1 of a card without an origin, which must never
  // index names.skills.
  const auto nameOf = [&](int skill) {
    return engine::IsIndexOf(skill, names.skills) ? names.skills[skill].str() : "";
  };
  std::vector<LevelSkillData> list;
  // The first entry of a name wins, so an origin shared by two cards is listed once. With cards 5
  // and 6 that both upgrade skill 2, the list is 2, 5, 6 with the select indices -1, 0, 1; -1
  // marks an entry that stands for no card.
  const auto add = [&](LevelSkillData card) {
    if (std::ranges::find(list, card.name, &LevelSkillData::name) == list.end()) list.push_back(std::move(card));
  };
  for (int i = 0; i < std::ssize(cards); ++i) {
    if (cards[i].originIndex != -1) add({.name = nameOf(cards[i].originIndex), .selectIndex = -1});
    add({.name = nameOf(cards[i].index), .parentName = nameOf(cards[i].originIndex), .selectIndex = i});
  }
  // One missing asset holds back the whole list, so that the HUD never gets part of a choice.
  for (const LevelSkillData& card : list) {
    if (!SkillManager::TryGetAsset(card.name)) return std::nullopt;
  }
  return list;
}

void ShowStatus(LevelManager& manager, LevelStatus status) {
  const ProfileSample sample("Set");
  manager.Set(status.value, status.max, status.expMax, status.exp, status.count, status.gold, status.stage);
}

}  // namespace

/// What the steps of one update share. It holds no component, since the HUD's listeners may move entities about.
struct LevelSystemManaged::Frame {
  ecs::World& world;
  double time;
  LevelManager& manager;
  bool isRestart;
  int stage;
  ecs::Entity character;
  // Shared ownership keeps the definitions alive through the update, even if a listener has the
  // entity destroyed that they were read from.
  std::shared_ptr<const LevelDefinition> level;
  /// The character's; null without one.
  std::shared_ptr<const SkillDefinition> skills;
  std::shared_ptr<const LevelSkillNameDefinition> names;
};

void LevelSystemManaged::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  LevelManager* manager = LevelManager::instance().get();
  // Without a HUD or a level status the level's objects are cleared away, disabled ones included,
  // and none of the later steps runs.
  if (!manager || !world.SingletonEntity<LevelStatus>()) return DestroyEntities(world, group_);

  const bool isRestart = manager->isRestart;
  if (isRestart) Restart(world);

  // A copy, taken after the restart so that the HUD gets the values that were just reset. A
  // reference could dangle once the HUD's listeners have run.
  const LevelStatus status = world.Singleton<const LevelStatus>();
  ShowStatus(*manager, status);

  // Looked up only now, since a restart has destroyed the old hero and removed the player
  // component. In such an update the character is null.
  const ecs::Entity character = FindCharacter(world);
  const Frame frame{.world = world,
                    .time = context.elapsedTime,
                    .manager = *manager,
                    .isRestart = isRestart,
                    .stage = status.stage,
                    .character = character,
                    .level = FindDefinition<LevelDefinitionData>(world, world.SingletonEntity<LevelStage>()),
                    .skills = FindDefinition<SkillDefinitionData>(world, character),
                    .names = FindDefinition<LevelSkillNameDefinitionData>(world, character)};
  // Stage reads the definition without a check of its own, so it must not run without one.
  if (frame.level) stage_.Update(frame);
  UpdateSkills(frame);

  // A restart that a listener asked for just now is left for the next update.
  if (isRestart) manager->isRestart = false;
}

void LevelSystemManaged::Restart(ecs::World& world) const {
  const ProfileSample sample("Restart");
  // The hero has to go first, because it is found through the ThirdPersonPlayer that is removed
  // below.
  DestroySilently(world, FindCharacter(world));
  DestroyEntities(world, group_);
  world.Remove<ThirdPersonPlayer>(world.SingletonEntity<ThirdPersonPlayer>());

  // The run that starts over keeps the gold gathered, which its result then pays once with its own.
  const LevelShared& shared = engine::Global<LevelShared>();
  // The reference is fetched after the destruction and the removal above, as such changes can move
  // components in memory.
  LevelStatus& status = world.Singleton<LevelStatus>();
  status.exp = shared.exp;
  status.expMax = shared.expMax;
  status.count = 0;
  status.stage = shared.stage;
}

void LevelSystemManaged::UpdateSkills(const Frame& frame) {
  const ProfileSample sample("Skills");
  // While there is no hero, the places shown last stay on record. The first update with a new hero
  // compares against them and unsets those that it does not fill.
  if (frame.skills && frame.names) skillActive_.Update(frame);
  skillSelection_.Update(frame);
}

void LevelSystemManaged::Stage::Update(const Frame& frame) {
  const ProfileSample sample("UpdateStage");
  // The exchange stores the new id and yields the old. A new manager has shown nothing yet, so the
  // record is dropped without disabling anything, and the loop below enables each track's stage
  // afresh.
  if (std::exchange(managerInstanceID_, frame.manager.id()) != frame.manager.id()) values_.clear();

  const ecs::Entity level = frame.world.SingletonEntity<LevelStage>();
  // Going through -1 makes a track start over even when it returns to the stage that it was on:
  // from 0 to -1 disables the stage, and from -1 to 0 enables it again. A direct step from 0 to 0
  // would do nothing.
  if (frame.isRestart) {
    LevelStage::ResetTracks(frame.world, level);
    for (std::size_t track = 0; track < values_.size(); ++track) Show(frame, track, -1);
  }

  const auto& buffer = frame.world.Get<const LevelStage>(level);
  // Worked on as a copy, since enabling or disabling a stage may set off listeners that move the
  // buffer.
  const ecs::ScratchVector<LevelStage> tracks(buffer.begin(), buffer.end());
  // The record only grows, and a new track starts at -1, so that its first Show has nothing to
  // disable.
  values_.resize(std::max(values_.size(), tracks.size()), -1);
  for (std::size_t track = 0; track < tracks.size(); ++track) Show(frame, track, tracks[track].value);
}

// The old stage goes before the new one comes. From 2 to 3 disables stages[2] and enables
// stages[3]; an index outside the list, such as -1 or the one just past the end, stands for no
// stage and skips its half.
void LevelSystemManaged::Stage::Show(const Frame& frame, std::size_t track, int stage) {
  const int old = std::exchange(values_[track], stage);
  if (old == stage) return;
  const auto& stages = frame.level->stages;
  if (engine::IsIndexOf(old, stages)) frame.manager.DisableStage(stages[old].name.str());
  if (engine::IsIndexOf(stage, stages)) frame.manager.EnableStage(stages[stage].name.str());
}

// The skill is not compared, so a different skill in the same place counts as well. A place would
// also find itself, which is why Collect passes only the entries that follow it.
bool LevelSystemManaged::SkillActive::Place::IsTaken(std::span<const Place> others) const {
  return std::ranges::any_of(others, [this](const Place& other) { return other.slot == slot && other.level == level; });
}

// Collect, Set and Remove all read indices_ as the last update left it, so it is replaced only at
// the end. A place that Set refuses is not recorded, and is therefore tried again in the next
// update.
void LevelSystemManaged::SkillActive::Update(const Frame& frame) {
  const ProfileSample sample("UpdateSkillActive");
  Reset(frame);

  Places shown;
  for (const Place& place : Collect(frame)) {
    if (!Set(frame, place)) continue;
    ShowCooldown(frame, place);
    shown.push_back(place);
  }
  Remove(frame, shown);
  indices_.assign(shown.begin(), shown.end());
}

void LevelSystemManaged::SkillActive::Reset(const Frame& frame) {
  const ProfileSample sample("Reset");
  if (std::exchange(instanceID_, frame.manager.id()) != frame.manager.id()) indices_.clear();
}

auto LevelSystemManaged::SkillActive::Collect(const Frame& frame) const -> Places {
  const ProfileSample sample("Collect");
  const auto* held = frame.world.Find<const SkillActiveIndex>(frame.character);
  if (!held) return {};
  Places places = GetLevels(*frame.skills, *held);

  // A place has room for one skill: the last to claim it.
  for (auto place = places.begin(); place != places.end();) {
    // If skills 4 and 6 both build on the skill in slot 0, both get slot 0 at level 1, and 4 is
    // erased because 6 follows it. After an erase the iterator already stands on the next entry.
    place = place->IsTaken({place + 1, places.end()}) ? places.erase(place) : place + 1;
  }

  // A skill stays where it is when its prerequisite has been replaced by an upgrade.
  for (const Place& old : indices_) {
    // Say skill 4 was shown in slot 0 at level 1 on top of skill 1, and 1 has been replaced by 7.
    // GetLevels no longer reaches 4, so its old place is used again, unless another skill has
    // claimed it.
    const bool isHeld = std::ranges::count(*held, old.skill, &SkillActiveIndex::value);
    const bool isPlaced = std::ranges::count(places, old.skill, &Place::skill);
    if (isHeld && !isPlaced && !old.IsTaken(places)) places.push_back(old);
  }
  return places;
}

// Breadth first, which gives each skill its lowest level and never enters a ring of prerequisites.
auto LevelSystemManaged::SkillActive::GetLevels(const SkillDefinition& definition,
                                                std::span<const SkillActiveIndex> held) -> Places {
  const ProfileSample sample("GetLevel");
  const auto& skills = definition.skills;
  Places places;
  // The second test places a skill at most once, which also ends the walk below: there can be no
  // more places than held entries.
  const auto isWaiting = [&](int skill) {
    return engine::IsIndexOf(skill, skills) && !std::ranges::count(places, skill, &Place::skill);
  };

  // The slot is the position in the whole buffer, with upgrades counted: if an upgrade is held
  // first and its base second, both end up in slot 1.
  for (int slot = 0; slot < std::ssize(held); ++slot) {
    const int skill = held[slot].value;
    if (isWaiting(skill) && skills[skill].preIndices.empty()) places.push_back({skill, slot, 0});
  }
  // The list serves as its own queue and grows while it is walked, hence the index and the copy of
  // the entry, as push_back may move the elements. If 5 needs 3 and 8 needs 5, holding 3, 5, 8
  // gives levels 0, 1, 2 in slot 0.
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Place below = places[i];
    for (const SkillActiveIndex& entry : held) {
      // One placed prerequisite is enough, and the first one reached decides slot and level.
      if (!isWaiting(entry.value) || !std::ranges::count(skills[entry.value].preIndices, below.skill)) continue;
      places.push_back({entry.value, below.slot, below.level + 1});
    }
  }
  return places;
}

bool LevelSystemManaged::SkillActive::Set(const Frame& frame, const Place& place) const {
  const ProfileSample sample("Set");
  const auto [skill, slot, level] = place;
  // GetLevels lists lower levels first, so a card set earlier in this same pass already counts as
  // the one below.
  if (level > 0 && !frame.manager.HasActiveSkill(slot, level - 1)) return false;
  // A place that is unchanged since the last update is not sent again, but still counts as shown.
  if (!std::ranges::count(indices_, place)) frame.manager.SetActiveSkill(slot, level, frame.names->skills[skill]);
  return true;
}

void LevelSystemManaged::SkillActive::ShowCooldown(const Frame& frame, const Place& place) {
  const ProfileSample sample("Update");
  const auto [skill, slot, level] = place;
  const auto* states = frame.world.Find<const SkillStatus>(frame.character);
  // The status holds the time at which the cooldown ends, not its length; a skill without a status
  // counts as ready.
  const double end = states && engine::IsIndexOf(skill, *states) ? (*states)[skill].cooldown : 0;
  // Subtracted as double before narrowing, so that a long running time costs no precision. With a
  // cooldown of 8 that ends at 105, time 102 leaves 3, and the HUD is told 5 of 8.
  const auto remaining = static_cast<float>(std::max(end - frame.time, 0.0));
  const float cooldown = frame.skills->skills[skill].cooldown;
  frame.manager.SetActiveSkill(slot, level, cooldown, cooldown > remaining ? cooldown - remaining : cooldown);
}

void LevelSystemManaged::SkillActive::Remove(const Frame& frame, std::span<const Place> shown) const {
  const ProfileSample sample("Remove");
  // From the top level down, so that an upgrade is taken off before the skill it rests on. Places
  // that have a new skill are passed over, since Set has already filled them.
  for (const Place& old : indices_ | std::views::reverse) {
    if (!old.IsTaken(shown)) Unset(frame, old);
  }
}

void LevelSystemManaged::SkillActive::Unset(const Frame& frame, const Place& place) {
  const ProfileSample sample("Unset");
  frame.manager.UnsetActiveSkill(place.slot, place.level, frame.names->skills[place.skill]);
}

void LevelSystemManaged::SkillSelection::Update(const Frame& frame) {
  const ProfileSample sample("UpdateSkillSelection");
  // Forgetting the version lets a choice that is still waiting be offered again to the next hero.
  // The begun selection counts as ended by the abort, so the next offer begins a new one.
  if (frame.isRestart || !frame.world.Exists(frame.character)) {
    version_ = {};
    isOpen_ = false;
    frame.manager.AbortSkillSelection();
    return DestroyEntities(frame.world, bulletGroup_);
  }
  // Comes before the search for a choice, because bullets have to be cleared at a stage change
  // even when no choice is there.
  SetStage(frame);

  const ecs::Entity choice = frame.world.SingletonEntity<LevelSkillVersion>();
  if (!choice) return;
  const LevelSkillVersion version = frame.world.Get<const LevelSkillVersion>(choice);
  // The same value and index mean that the HUD already has this choice, so it is either waiting
  // for picks or has been dropped. Otherwise it is new, and is offered as long as its cards are
  // switched on.
  if (SkillVersion{version.value, version.index} == version_) {
    if (frame.manager.abortedSkillSelections() == aborted_) return ApplyPicks(frame, choice);
    // The HUD dropped the choice, as the content may at a stage's end: it is closed with nothing picked, so that what
    // waits for it comes next.
    aborted_ = frame.manager.abortedSkillSelections();
    isOpen_ = false;
    frame.world.Switch<LevelSkill>(choice, false);
  } else if (frame.names && frame.world.IsOn<LevelSkill>(choice)) {
    Offer(frame, version, frame.world.Get<const LevelSkill>(choice));
  }
}

void LevelSystemManaged::SkillSelection::SetStage(const Frame& frame) {
  if (std::exchange(stage_, frame.stage) == frame.stage) return;

  // The owners' states are restarted while the bullets still exist, since each bullet tells its
  // parent and its index there. After the destruction the query would find none.
  bulletGroupUnmanaged_.ForEach([&](const BulletEntity& bullet) {
    const auto definition = FindDefinition<BulletDefinitionData>(frame.world, bullet.parent);
    auto* states = frame.world.Find<BulletStatus>(bullet.parent);
    if (definition && states) definition->Restart(*states, bullet.index, frame.time);
  });
  DestroyEntities(frame.world, bulletGroupUnmanaged_);
}

void LevelSystemManaged::SkillSelection::ApplyPicks(const Frame& frame, ecs::Entity choice) const {
  // Picks are collected even for a choice that has been withdrawn, since the HUD waits for that.
  const auto picks = frame.manager.CollectSelectedSkillIndices();
  if (!picks || !frame.world.IsOn<LevelSkill>(choice)) return;

  // Switched off before the picks are applied, and even when the hero has no skills, so that one
  // choice is not applied twice.
  frame.world.Switch<LevelSkill>(choice, false);
  if (!frame.skills) return;
  const auto& cards = frame.world.Get<const LevelSkill>(choice);
  UpdateBullets(frame, LevelSkill::Apply(frame.world, frame.character, frame.time, *picks, cards));
}

// Goes from a skill through its bulletIndices to the index that live bullets carry. If skill 3
// lists entry 7, and bullets[7].index is 2, the hero's bullets of index 2 are destroyed. The
// caller has made sure that frame.skills is set.
void LevelSystemManaged::SkillSelection::UpdateBullets(const Frame& frame, std::span<const int> replacedSkills) const {
  ecs::ScratchVector<int> kinds;
  for (const int skill : replacedSkills) {
    if (!engine::IsIndexOf(skill, frame.skills->skills)) continue;
    for (const int index : frame.skills->skills[skill].bulletIndices) {
      kinds.push_back(frame.skills->bullets[index].index);
    }
  }

  // Gathered first, as destroying entities inside ForEach would change what is being walked.
  ecs::ScratchVector<ecs::Entity> bullets;
  bulletGroup_.ForEach([&](ecs::Entity entity, const BulletEntity& bullet) {
    if (bullet.parent == frame.character && std::ranges::count(kinds, bullet.index)) bullets.push_back(entity);
  });
  for (const ecs::Entity bullet : bullets) DestroySilently(frame.world, bullet);
}

void LevelSystemManaged::SkillSelection::Offer(const Frame& frame, LevelSkillVersion version,
                                               std::span<const LevelSkill> cards) {
  // The cards are read out in full before the first call to the HUD, whose listeners could move
  // their buffer. Without a list nothing has been recorded yet, so the next update tries the same
  // choice again.
  auto list = ListCards(cards, *frame.names);
  if (!list) return;

  // Going by what is open, not by the index, pairs every begin with an end even when another choice cuts in.
  if (!isOpen_) frame.manager.SelectSkillBegin(version.selection, version.timeScale);
  // Read after SelectSkillBegin, so that a drop counted during that call is not taken for the
  // withdrawal of this choice.
  aborted_ = frame.manager.abortedSkillSelections();
  frame.manager.SelectSkills(version.priority, std::move(*list));
  // With a count of 3, index 0 begins the selection, 1 adds to it and 2 ends it; with a count of
  // 1, the same call begins and ends it.
  isOpen_ = version.index + 1 < version.count;
  if (!isOpen_) frame.manager.SelectSkillEnd();
  version_ = {version.value, version.index};
}

}  // namespace Kestrova
