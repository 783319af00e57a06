/*
 * Fills the detail panel of one tag and the entries for the pieces that carry it. SetDetialData
 * writes the title, icon and tier rows, starts the film through ShowVideo, hides the carrier
 * entries and then lets ListCarriers show the ones it needs. The film is prepared asynchronously:
 * a still picture stands in until VideoPrepareComplete starts playback and hides it. The tag's
 * name is kept between calls, because CloseTagDetialIAnalytics has to end the same page that
 * SetDetialData began.
 */
#include "screens/collection/tagschools/MiniTagSchoolDetial.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VideoPlayer.h"
#include "level/hud/SkillManager.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/cards/CardTags.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/roles/RoleHelpers.h"
#include "screens/collection/tagschools/MiniTagSchoolManager.h"
#include "screens/collection/tagschools/MiniTagSchoolStyle.h"
#include "screens/services/Mini_Database.h"

namespace Kestrova {

namespace {

void ShowAll(const std::vector<engine::Handle<MiniTagSchoolDetialStyle>>& entries, bool active) {
  for (const auto& entry : entries) {
    if (entry) entry->object().SetActive(active);
  }
}

// Both BeginPage and EndPage take their name from here, so the two stay matched; a tag named A
// gives TagSchoolDetialA.
std::string PageName(const std::string& tagName) { return "TagSchoolDetial" + tagName; }

}  // namespace

// The returned reference points into this record and lives no longer than it. A lookup that yields
// nothing leaves the field empty, so the next call tries again.
const std::shared_ptr<engine::Sprite>& MiniTagSchoolDetial::MiniTagDetialData::GetUnPrepareSprite() {
  if (!unPrepareSprite) {
    if (Mini_Database* tables = Registered<Mini_Database>()) unPrepareSprite = tables->GetItemSprite(targetSpriteName);
  }
  return unPrepareSprite;
}

void MiniTagSchoolDetialStyle::Describe(engine::Type<MiniTagSchoolDetialStyle>& type) {
  type.Field("iconImage", &MiniTagSchoolDetialStyle::iconImage)
      .Field("bgSprites", &MiniTagSchoolDetialStyle::bgSprites)
      .Field("skillKeyStyles", &MiniTagSchoolDetialStyle::skillKeyStyles);
}

void MiniTagSchoolDetialStyle::SetData(std::shared_ptr<engine::Sprite> sprite, int frameIndex,
                                       const std::vector<int>& tagIndices) {
  if (iconImage) iconImage->set_sprite(std::move(sprite));
  SkillStyle::SetActive(bgSprites, frameIndex);
  const int tags = static_cast<int>(tagIndices.size());
  if (tags > 0 && !skillKeyStyles.empty()) {
    const MiniTagSchoolManager* manager = Registered<MiniTagSchoolManager>();
    // A carrier with more tags than key icons is beyond the design; the extra tags are not shown.
    for (int j = 0; j < tags && j < static_cast<int>(skillKeyStyles.size()); ++j) {
      const auto name = manager ? manager->GetTagSchoolNameByIndex(tagIndices[j]) : std::nullopt;
      const auto key = name ? SkillManager::TryGetKeyAsset(*name) : nullptr;
      if (key && skillKeyStyles[j]) skillKeyStyles[j]->onSprite.Invoke(key->icon);
    }
  }
  // With one tag and three icons this hides icons 1 and 2; with no tags it hides all of them.
  for (int j = tags; j < static_cast<int>(skillKeyStyles.size()); ++j) {
    if (skillKeyStyles[j]) skillKeyStyles[j]->object().SetActive(false);
  }
}

void MiniTagSchoolDetial::Describe(engine::Type<MiniTagSchoolDetial>& type) {
  type.Field("titleNameText", &MiniTagSchoolDetial::titleNameText)
      .Field("icon", &MiniTagSchoolDetial::icon)
      .Field("videoPlayer", &MiniTagSchoolDetial::videoPlayer)
      .Field("unPrepareSprite", &MiniTagSchoolDetial::unPrepareSprite)
      .Field("tagSchoolStyle", &MiniTagSchoolDetial::tagSchoolStyle)
      .Field("cardStateStyle", &MiniTagSchoolDetial::cardStateStyle)
      .Field("accessoryStyle", &MiniTagSchoolDetial::accessoryStyle)
      .Field("roleStateStyle", &MiniTagSchoolDetial::roleStateStyle)
      .Method("CloseTagDetialIAnalytics", &MiniTagSchoolDetial::CloseTagDetialIAnalytics);
}

// The record is taken by value because ShowVideo needs one it can modify: the still picture is
// looked up late and stored in it.
void MiniTagSchoolDetial::SetDetialData(MiniTagDetialData data, int currentCount, bool listCarriers) {
  if (titleNameText) titleNameText->set_text(data.showName);
  if (const auto key = SkillManager::TryGetKeyAsset(data.targetName); key && icon) icon->set_sprite(key->sprite);
  ShowVideo(data);

  const int tiers = static_cast<int>(data.numConditionArray.size());
  for (int i = 0; i < static_cast<int>(tagSchoolStyle.size()); ++i) {
    MiniTagSchoolStyle* row = tagSchoolStyle[i].get();
    if (!row) continue;
    // With conditions 2, 4 and 6 and a current count of 4, rows 0 to 2 are shown, rows 0 and 1
    // count as reached, and row 3 onwards is hidden. The rows past the tiers must stop at the next
    // check, as numConditionArray has no element for them.
    row->object().SetActive(i < tiers);
    if (i >= tiers) continue;
    const int needed = data.numConditionArray[i];
    // The check is off, so filling a row neither changes its remembered rank nor triggers an
    // announcement.
    row->SetLevelSkillKeyData(data.targetName, needed, false);
    const std::string text = i < static_cast<int>(data.tagSchoolExpland.size()) ? data.tagSchoolExpland[i] : "";
    row->SetDetailExpalnd(text, currentCount >= needed);
  }

  // ListCarriers only switches entries on, so without this reset the carriers of the tag shown
  // before would stay visible.
  ShowAll(cardStateStyle, false);
  ShowAll(accessoryStyle, false);
  if (roleStateStyle) roleStateStyle->object().SetActive(false);
  if (listCarriers) ListCarriers(data.targetIndex);

  tagSchoolDetialTargetName = data.targetName;
  BeginPage(PageName(data.targetName));
}

void MiniTagSchoolDetial::CloseTagDetialIAnalytics() { EndPage(PageName(tagSchoolDetialTargetName)); }

void MiniTagSchoolDetial::ShowVideo(MiniTagDetialData& data) {
  if (!videoPlayer) return;
  if (unPrepareSprite) {
    unPrepareSprite->object().SetActive(true);
    unPrepareSprite->set_sprite(data.GetUnPrepareSprite());
  }
  const Mini_Database* tables = Registered<Mini_Database>();
  const Mini_Database::VideoResult video =
      tables ? tables->GetItemVideo(data.targetVideoName) : Mini_Database::VideoResult();
  // The clip is assigned even when it is null, which clears the previous tag's clip; the url is
  // used only in that case.
  videoPlayer->clip = video.clip;
  if (!video.clip) videoPlayer->url = video.url;
  // One handler however often the panel opens, so that a prepared film starts once.
  videoPlayer->prepareCompleted.Remove(this, &MiniTagSchoolDetial::VideoPrepareComplete);
  videoPlayer->prepareCompleted.Add(this, &MiniTagSchoolDetial::VideoPrepareComplete);
  // Preparation starts last, once the source is set and the handler is attached, so its completion
  // cannot be missed.
  videoPlayer->Prepare();
}

void MiniTagSchoolDetial::VideoPrepareComplete(Nerq::UI::VideoPlayer* player) {
  if (player) player->Play();
  if (unPrepareSprite) unPrepareSprite->object().SetActive(false);
}

// A film that finishes preparing after the panel is disabled must not start playing, so the
// handler goes; ShowVideo attaches it again.
void MiniTagSchoolDetial::OnDisable() {
  if (videoPlayer) videoPlayer->prepareCompleted.Remove(this, &MiniTagSchoolDetial::VideoPrepareComplete);
}

void MiniTagSchoolDetial::ListCarriers(int tagIndex) {
  // The entry lists must hold as many entries as pieces can carry one tag; further carriers are not listed.
  if (MiniCarLevelLoginManager* cards = Registered<MiniCarLevelLoginManager>(); cards && !cardStateStyle.empty()) {
    std::size_t next = 0;
    for (const auto& tile : cards->exStyle) {
      if (next >= cardStateStyle.size()) break;
      if (!tile || !tile->equit || !roles::Contains(tile->miniCarLevelLoginData.tagSchoolTargetIndexs, tagIndex)) {
        continue;
      }
      // The index next advances only for a matching card, so skipped tiles leave no gaps among the
      // entries. An empty handle still uses up its position.
      MiniTagSchoolDetialStyle* entry = cardStateStyle[next++].get();
      if (!entry) continue;
      MiniCarLevelLoginData& card = tile->miniCarLevelLoginData;
      entry->object().SetActive(true);
      entry->SetData(card.GetItemSprite(), card.styleIndex, card.tagSchoolTargetIndexs);
    }
  }
  Mini_RoleManager* roleCache = Registered<Mini_RoleManager>();
  if (!roleCache) return;
  if (!accessoryStyle.empty()) {
    const std::vector<Mini_RoleManager::STagSchool> accessories = roleCache->GetTagSchool_Accessory(tagIndex);
    for (std::size_t i = 0; i < accessories.size() && i < accessoryStyle.size(); ++i) {
      MiniTagSchoolDetialStyle* entry = accessoryStyle[i].get();
      if (!entry) continue;
      entry->object().SetActive(true);
      entry->SetData(accessories[i].sprite, accessories[i].stage, accessories[i].entryIndexs);
    }
  }
  if (roleStateStyle) {
    const Mini_RoleManager::STagSchool role = roleCache->GetTagSchool_Role(tagIndex);
    // A stage of -1 stands for no role to list, and the entry stays hidden as SetDetialData left
    // it.
    if (role.stage == -1) return;
    roleStateStyle->object().SetActive(true);
    roleStateStyle->SetData(role.sprite, 0, role.entryIndexs);
  }
}

}  // namespace Kestrova
