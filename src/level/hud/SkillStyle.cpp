/*
 * Fills the cards that show skills and their keys. SetAsset sends texts and pictures out through
 * events and lights one object each for level, rarity or rank by way of SkillStyle::SetActive. A
 * skill card also makes its own key icons, which it replaces on every fill and destroys with
 * itself. The derived cards add handles and events for other code to use, and ActiveSkillStyle can
 * walk its chain of child templates.
 */
#include "level/hud/SkillStyle.h"

#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "framework/StyleUtility.h"
#include "framework/ui/progress/Progressbar.h"
#include "level/hud/SkillManager.h"

namespace Kestrova {

void SkillKeyStyle::Describe(engine::Type<SkillKeyStyle>& type) { type.Field("onSprite", &SkillKeyStyle::onSprite); }

// With three keys and two pictures, the first two keys show and the third is hidden; pictures
// beyond the last key are dropped. An empty handle still uses up the picture at its position.
void SkillKeyStyle::ShowAll(std::span<const engine::Handle<SkillKeyStyle>> keys,
                            std::span<const std::shared_ptr<engine::Sprite>> sprites) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SkillKeyStyle* key = keys[i].get();
    if (!key) continue;
    const bool isShown = i < sprites.size();
    if (isShown) key->onSprite.Invoke(sprites[i]);
    key->object().SetActive(isShown);
  }
}

void LevelSkillKeyStyle::Describe(engine::Type<LevelSkillKeyStyle>& type) {
  type.Base<SkillKeyStyle>()
      .Field("onTitle", &LevelSkillKeyStyle::onTitle)
      .Field("onDetail", &LevelSkillKeyStyle::onDetail)
      .Field("ranks", &LevelSkillKeyStyle::ranks)
      .Field("progressbar", &LevelSkillKeyStyle::progressbar);
}

int LevelSkillKeyStyle::SetAsset(const SkillKeyAsset& value, int count, bool isIcon) {
  onTitle.Invoke(value.name);
  onSprite.Invoke(isIcon ? value.icon : value.sprite);

  const int rank = value.BinarySearch(count);
  // Without a rank the index is -1, which must not reach the vector.
  if (rank >= 0) onDetail.Invoke(value.ranks[rank].detail);
  // Shifted by one because the first object stands for no rank: -1 lights object 0, and rank 1
  // lights object 2.
  SkillStyle::SetActive(ranks, rank + 1);
  // A count of 3 with a capacity of 4 gives 0.75; without the cast, integer division would give 0.
  // The value is not clamped here, so 5 of 4 passes on 1.25.
  if (progressbar) progressbar->set_value(value.capacity == 0 ? 0 : static_cast<float>(count) / value.capacity);
  return rank;
}

void ResultSkillKeyStyle::Describe(engine::Type<ResultSkillKeyStyle>& type) {
  type.Base<LevelSkillKeyStyle>().Field("button", &ResultSkillKeyStyle::button);
}

void SkillStyle::ParentOverride::Describe(engine::Type<ParentOverride>& type) {
  type.Required("type", &ParentOverride::type).Required("transform", &ParentOverride::transform);
}

void SkillStyle::Describe(engine::Type<SkillStyle>& type) {
  type.Field("onName", &SkillStyle::onName)
      .Field("onDetail", &SkillStyle::onDetail)
      .Field("onSprite", &SkillStyle::onSprite)
      .Field("onIcon", &SkillStyle::onIcon)
      .Field("keyStyle", &SkillStyle::keyStyle)
      .Field("levels", &SkillStyle::levels)
      .Field("rarities", &SkillStyle::rarities)
      .Field("parentOverrides", &SkillStyle::parentOverrides);
}

void SkillStyle::SetActive(std::span<const engine::Handle<engine::SceneObject>> objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) {
    // An index outside the list, such as -1, matches nothing and so switches every object off.
    if (objects[i]) objects[i]->SetActive(i == index);
  }
}

void SkillStyle::SetAsset(const SkillAsset& value, std::span<const std::shared_ptr<engine::Sprite>> keys) {
  // Icons of the last fill go first, or a card that is filled again would show both sets.
  Nerq::StyleUtility::DestroyAll(keyStyles_);

  onName.Invoke(value.name);
  onDetail.Invoke(value.detail);
  onSprite.Invoke(value.sprite);
  onIcon.Invoke(value.icon);
  SetActive(levels, value.level);
  SetActive(rarities, value.rarity);

  if (keyStyle) {
    for (const auto& sprite : keys) {
      SkillKeyStyle& key = *keyStyles_.emplace_back(Nerq::StyleUtility::Instantiate(keyStyle));
      key.onSprite.Invoke(sprite);
      // Switched on explicitly, so that the icon shows even if its template is off.
      key.object().SetActive(true);
    }
  }

  engine::SceneObject* parent = GetParent(value.flag);
  // Keeping the local pose gives the card the same place relative to the new parent as it had to
  // the old.
  if (parent != object().parent()) object().SetParent(parent, engine::Keep::LocalPose);
  object().SetActive(value.sprite != nullptr);
}

engine::SceneObject* SkillStyle::GetParent(ParentType flag) const {
  const auto found = std::ranges::find(parentOverrides, flag, &ParentOverride::type);
  // Without an override for the type this is the current parent, so SetAsset does not move the
  // card.
  return found == parentOverrides.end() ? object().parent() : found->transform.get();
}

void SkillStyle::OnDestroy() { Nerq::StyleUtility::DestroyAll(keyStyles_); }

void ActiveSkillStyle::Describe(engine::Type<ActiveSkillStyle>& type) {
  type.Base<SkillStyle>()
      .Field("cooldown", &ActiveSkillStyle::cooldown)
      .Field("childStyle", &ActiveSkillStyle::childStyle);
}

// Level 0 answers this card itself, and level 2 the childStyle of its childStyle. The walk stops
// at the first empty handle, so a level past the end is not dereferenced. Beyond level 0 the
// answer is a template, which SkillActive::Reset copies before filling.
engine::Handle<ActiveSkillStyle> ActiveSkillStyle::GetChild(int level) {
  engine::Handle<ActiveSkillStyle> style = this;
  for (; style && level > 0; --level) style = style->childStyle;
  return style;
}

void LevelSkillStyle::Describe(engine::Type<LevelSkillStyle>& type) {
  type.Base<SkillStyle>()
      .Field("onGuide", &LevelSkillStyle::onGuide)
      .Field("onRecommend", &LevelSkillStyle::onRecommend)
      .Field("onDestroy", &LevelSkillStyle::onDestroy)
      .Field("button", &LevelSkillStyle::button)
      .Field("child", &LevelSkillStyle::child);
}

void ResultSkillStyle::Describe(engine::Type<ResultSkillStyle>& type) {
  type.Base<SkillStyle>().Field("onFinish", &ResultSkillStyle::onFinish).Field("close", &ResultSkillStyle::close);
}

}  // namespace Kestrova
