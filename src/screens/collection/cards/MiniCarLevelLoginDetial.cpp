/*
 * Fills the card detail panel and carries out a level-up from it. SetLoginDetialData loads a card:
 * it stores the tile, the tags and the next level's price in members, which the button methods
 * read later. A level-up runs from UpdateLevleCard through LevelUpTask, which awaits the user data
 * service, to ApplyLevelUp, which reloads the panel with the raised record and then hands it to
 * the tile, the manager and the talents. Property and skill rows are recycled through pools.
 * MIniLittleItemToShowDetialStyle opens the same panel without a tile, which gives the plain view.
 */
#include "screens/collection/cards/MiniCarLevelLoginDetial.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/StyleUtility.h"
#include "framework/ui/VideoPlayer.h"
#include "framework/ui/progress/MixProgressbar.h"
#include "framework/ui/scroll/ScrollRectComponentEx.h"
#include "level/hud/SkillManager.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cards/CardTags.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

using PropertyRows = std::vector<MiniCarLevelLoginData::CardDetialPropertyData>;

// A text that is not set is skipped, so callers need no check of their own.
void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

/// The row from the pool, else a clone of the template under the template's parent; shown either way.
template <class T>
T* TakeRow(std::vector<engine::Handle<T>>& pool, const engine::Handle<T>& rowTemplate) {
  T* row = nullptr;
  // A pooled handle may have lost its object. Such handles are dropped here until a live row turns
  // up or the pool is empty, and only then is the template cloned. The result is null only when
  // there is no template or cloning it gives nothing.
  while (!row && !pool.empty()) {
    row = pool.front().get();
    pool.erase(pool.begin());
  }
  if (!row && rowTemplate) row = Nerq::StyleUtility::Instantiate(rowTemplate).get();
  if (row) row->object().SetActive(true);
  return row;
}

// Hides the shown rows and moves them to the back of the pool, from where TakeRow reuses them
// front first. The shown list is empty afterwards, and rows whose object is gone are left out of
// the pool.
template <class T>
void PoolRows(std::vector<engine::Handle<T>>& shown, std::vector<engine::Handle<T>>& pool) {
  for (const auto& row : std::exchange(shown, {})) {
    if (!row) continue;
    row->object().SetActive(false);
    pool.push_back(row);
  }
}

}  // namespace

// The member detialManager is not registered, because SetPropertyData sets it whenever the row is
// filled.
void MiniCarLevelDetialPropertyStyle::Describe(engine::Type<MiniCarLevelDetialPropertyStyle>& type) {
  type.Field("propertyIcon", &MiniCarLevelDetialPropertyStyle::propertyIcon)
      .Field("title", &MiniCarLevelDetialPropertyStyle::title)
      .Field("text", &MiniCarLevelDetialPropertyStyle::text)
      .Field("activeEvent", &MiniCarLevelDetialPropertyStyle::activeEvent)
      .Field("unActiveEvent", &MiniCarLevelDetialPropertyStyle::unActiveEvent);
}

void MiniCarLevelDetialPropertyStyle::SetPropertyData(const MiniCarLevelLoginData::CardDetialPropertyData& row,
                                                      MiniCarLevelLoginDetial* panel) {
  if (propertyIcon) {
    Mini_Database* tables = Registered<Mini_Database>();
    // Without the tables the sprite is set to null, so a reused row does not keep the icon of the
    // property it showed before.
    propertyIcon->set_sprite(tables ? tables->GetItemSprite(row.propertySpriteName) : nullptr);
  }
  SetText(title, row.titleValue);
  SetText(text, row.property);
  // Set before the events are raised, so a listener can already reach the panel through the row.
  detialManager = panel;
  if (row.active) {
    activeEvent.Invoke();
  } else {
    unActiveEvent.Invoke();
  }
}

void MiniCarLevelStateDetialStyle::Describe(engine::Type<MiniCarLevelStateDetialStyle>& type) {
  type.Base<SkillStyle>().Field("skillLevelName", &MiniCarLevelStateDetialStyle::skillLevelName);
}

// Registers what the scene sets up and the methods it can call by name. Run-time state stays out:
// the row lists, cardStyle, the stored prices, the shown card's name and isPriced_ are filled by
// the code below.
void MiniCarLevelLoginDetial::Describe(engine::Type<MiniCarLevelLoginDetial>& type) {
  type.Field("manager", &MiniCarLevelLoginDetial::manager)
      .Field("videoPlayer", &MiniCarLevelLoginDetial::videoPlayer)
      .Field("detialName", &MiniCarLevelLoginDetial::detialName)
      .Field("detialImage", &MiniCarLevelLoginDetial::detialImage)
      .Field("tagSchoolStyle", &MiniCarLevelLoginDetial::tagSchoolStyle)
      .Field("bgSprite", &MiniCarLevelLoginDetial::bgSprite)
      .Field("propertyDetialShowStyle", &MiniCarLevelLoginDetial::propertyDetialShowStyle)
      .Field("levelDetialShowText", &MiniCarLevelLoginDetial::levelDetialShowText)
      .Field("mixPro", &MiniCarLevelLoginDetial::mixPro)
      .Field("cardCountShowText", &MiniCarLevelLoginDetial::cardCountShowText)
      .Field("nextCardCountShowText", &MiniCarLevelLoginDetial::nextCardCountShowText)
      .Field("needGoldCountText", &MiniCarLevelLoginDetial::needGoldCountText)
      .Field("ownGoldCountText", &MiniCarLevelLoginDetial::ownGoldCountText)
      .Field("currentLevelText", &MiniCarLevelLoginDetial::currentLevelText)
      .Field("nextLevelText", &MiniCarLevelLoginDetial::nextLevelText)
      .Field("equipButton", &MiniCarLevelLoginDetial::equipButton)
      .Field("disChangeButton", &MiniCarLevelLoginDetial::disChangeButton)
      .Field("greenImage", &MiniCarLevelLoginDetial::greenImage)
      .Field("leftPurpleImage", &MiniCarLevelLoginDetial::leftPurpleImage)
      .Field("rightPurpleImage", &MiniCarLevelLoginDetial::rightPurpleImage)
      .Field("leftGoldImage", &MiniCarLevelLoginDetial::leftGoldImage)
      .Field("rightGoldImage", &MiniCarLevelLoginDetial::rightGoldImage)
      .Field("scrollRectEx", &MiniCarLevelLoginDetial::scrollRectEx)
      .Field("isMaxLevelEvent", &MiniCarLevelLoginDetial::isMaxLevelEvent)
      .Field("disMaxLevelEvent", &MiniCarLevelLoginDetial::disMaxLevelEvent)
      .Field("isUpLevelEvent", &MiniCarLevelLoginDetial::isUpLevelEvent)
      .Field("disUpLevelEvnet", &MiniCarLevelLoginDetial::disUpLevelEvnet)
      .Field("canUpLevelEvnet", &MiniCarLevelLoginDetial::canUpLevelEvnet)
      .Field("UnUpLevelEvnet", &MiniCarLevelLoginDetial::UnUpLevelEvnet)
      .Field("isMaxLevelEvnet", &MiniCarLevelLoginDetial::isMaxLevelEvnet)
      .Field("goldUnEnoughEvent", &MiniCarLevelLoginDetial::goldUnEnoughEvent)
      .Field("CardCountUnEnoughEvent", &MiniCarLevelLoginDetial::CardCountUnEnoughEvent)
      .Field("UpLevelEvent", &MiniCarLevelLoginDetial::UpLevelEvent)
      .Field("EquitFullEvent", &MiniCarLevelLoginDetial::EquitFullEvent)
      .Field("EquitUnFullEvnet", &MiniCarLevelLoginDetial::EquitUnFullEvnet)
      .Field("unPrepareSprite", &MiniCarLevelLoginDetial::unPrepareSprite)
      .Field("upLevelImage", &MiniCarLevelLoginDetial::upLevelImage)
      .Field("skillKeyStyle", &MiniCarLevelLoginDetial::skillKeyStyle)
      .Field("upLevelGgSprite", &MiniCarLevelLoginDetial::upLevelGgSprite)
      .Field("levelInUpLevelText", &MiniCarLevelLoginDetial::levelInUpLevelText)
      .Field("levelInUpLastLevelText", &MiniCarLevelLoginDetial::levelInUpLastLevelText)
      .Field("upLevelExplandTextStyle", &MiniCarLevelLoginDetial::upLevelExplandTextStyle)
      .Field("OneLevelCount", &MiniCarLevelLoginDetial::OneLevelCount)
      .Field("TwoLevelCount", &MiniCarLevelLoginDetial::TwoLevelCount)
      .Field("ThreeLevelCount", &MiniCarLevelLoginDetial::ThreeLevelCount)
      .Method("UpdateLevleCard", &MiniCarLevelLoginDetial::UpdateLevleCard)
      .Method("DetialEquiteCard", &MiniCarLevelLoginDetial::DetialEquiteCard)
      .Method("DetialDisEquitCard", &MiniCarLevelLoginDetial::DetialDisEquitCard)
      .Method("CheckUpLevelCardIsEquit", &MiniCarLevelLoginDetial::CheckUpLevelCardIsEquit)
      .Method("OpenLevelCardDetial", &MiniCarLevelLoginDetial::OpenLevelCardDetial)
      .Method("CloseAnylizeDetial", &MiniCarLevelLoginDetial::CloseAnylizeDetial)
      .Method("CloseUpLevel", &MiniCarLevelLoginDetial::CloseUpLevel);
}

// The record is taken by value, since GetItemSprite and GetViedoSprite keep their result in it;
// the caller's copy stays as it was. The order matters: the tile, tags and prices are stored
// before the events at the end are raised. Both views share the first part, and the plain view
// leaves halfway.
void MiniCarLevelLoginDetial::SetLoginDetialData(MiniCarLevelLoginData record, MiniCarLevelLoginStyle* tile,
                                                 bool isUpLevel) {
  // Cleared first because the plain view returns before it is set again. The price members may
  // then still hold an earlier card's numbers, and this flag keeps UpdateLevleCard from using
  // them.
  isPriced_ = false;
  const int at = record.cardData.level;
  const MiniCarLevelLoginData::CarEveryLevelData entry = record.LevelEntry();

  cardTargetName = record.targetName;
  BeginPage("Card" + record.targetName);
  if (scrollRectEx) scrollRectEx->SetTo(0);
  if (manager && manager->HasFullEquit()) {
    EquitFullEvent.Invoke();
  } else {
    EquitUnFullEvnet.Invoke();
  }
  if (detialImage) detialImage->set_sprite(record.GetItemSprite());
  SetText(detialName, record.showName);
  cardStyle = tile;

  SkillStyle::SetActive(bgSprite, record.styleIndex);
  if (isUpLevel) SkillStyle::SetActive(upLevelGgSprite, record.styleIndex);

  detialLevelDataName = record.detialLevelData;
  ShowSkillImages();
  tagIndexArray = record.tagSchoolTargetIndexs;
  ShowTags(isUpLevel);
  ShowVideo(record);

  // The level-up view prices the next level from the tile's style; without a tile, or at the top, there is nothing to
  // price.
  const UserCardStyle* style = tile ? &tile->GetUserCarStyle() : nullptr;
  // The price of leaving a level is stored at that level's own index: a card at level 3 pays
  // levels[3]. The range test covers a level outside the style's list, which counts as unpriced
  // just like the last level.
  const bool isPriced = style && !entry.isMaxLevel && at >= 0 && at < static_cast<int>(style->levels.size());
  if (isUpLevel) {
    if (upLevelImage) upLevelImage->set_sprite(record.GetItemSprite());
    currentNeedNextLevelCardCount = isPriced ? style->levels[at].count : 0;
  }
  ShowProperties(isUpLevel ? entry.detial : entry.noUpLevelDetial);

  // Stays at 1 for a card at its last level, so the shortage test at the end does not report
  // missing copies there.
  float bar = 1;
  if (entry.isMaxLevel) {
    // isMaxLevelEvent and isMaxLevelEvnet are two separate events that differ only in spelling.
    // Both are raised at the last level; disMaxLevelEvent is raised at the others.
    isMaxLevelEvent.Invoke();
    SetText(cardCountShowText, "Max!");
    if (mixPro) mixPro->set_value(1);
    isMaxLevelEvnet.Invoke();
  } else {
    disMaxLevelEvent.Invoke();
  }
  // The plain view stops here, so the level, gold and price texts and the equip buttons are left
  // untouched.
  if (!isUpLevel) {
    disUpLevelEvnet.Invoke();
    return;
  }
  const int count = record.cardData.count;
  if (!entry.isMaxLevel) {
    SetText(cardCountShowText, std::to_string(count));
    SetText(nextCardCountShowText, std::to_string(currentNeedNextLevelCardCount));
    // The share of the needed copies that the player owns: 6 of 8 gives 0.75 and counts as short,
    // 10 of 8 gives 1.25 and is enough. A need of 0 counts as full, which also avoids dividing by
    // zero.
    bar = currentNeedNextLevelCardCount > 0
              ? static_cast<float>(count) / static_cast<float>(currentNeedNextLevelCardCount)
              : 1;
    if (mixPro) mixPro->set_value(bar);
  }

  currentLevel = entry.currentLevel;
  SetText(currentLevelText, std::to_string(currentLevel));
  const int gold = LobbyGold();
  SetText(ownGoldCountText, std::to_string(gold));
  needNextLevelGoldCount = isPriced ? style->levels[at].gold : 0;
  SetText(needGoldCountText, std::to_string(needNextLevelGoldCount));
  SetText(nextLevelText, std::to_string(entry.nextLevel));
  isUpLevelEvent.Invoke();

  // An unpriced card needs 0 gold. It can therefore raise UnUpLevelEvnet without either shortage
  // event, while a priced card that lacks both gold and copies raises both.
  const bool isGoldShort = gold < needNextLevelGoldCount;
  isPriced_ = isPriced;
  if (isPriced && bar >= 1 && !isGoldShort) {
    canUpLevelEvnet.Invoke();
  } else {
    UnUpLevelEvnet.Invoke();
    if (isGoldShort) goldUnEnoughEvent.Invoke();
    if (bar < 1) CardCountUnEnoughEvent.Invoke();
  }

  // Without a tile the card counts as not equipped, so the equip button is the one shown.
  const bool isEquipped = tile && tile->GetEquitType();
  if (disChangeButton) disChangeButton->SetActive(isEquipped);
  if (equipButton) equipButton->SetActive(!isEquipped);
}

// Cuts the flat name list into one run per image, starting at index 1; index 0 is not used here.
// With the counts 2, 3 and 1 the green image takes names 1 to 2, the purple ones 3 to 5 and 6 to
// 8, and the gold ones 9 and 10, so a full list has 11 names. Changing a count shifts all the runs
// after it.
void MiniCarLevelLoginDetial::ShowSkillImages() {
  const std::vector<std::string>& names = detialLevelDataName;
  if (names.size() < 2) return;
  const int one = OneLevelCount, two = TwoLevelCount, three = ThreeLevelCount;
  const struct {
    MiniCarLevelStateDetialStyle* image;
    int first, count;
  } images[] = {
      {greenImage.get(), 1, one},
      {leftPurpleImage.get(), one + 1, two},
      {rightPurpleImage.get(), one + two + 1, two},
      {leftGoldImage.get(), one + 2 * two + 1, three},
      {rightGoldImage.get(), one + 2 * two + three + 1, three},
  };
  const int size = static_cast<int>(names.size());
  for (const auto& [image, first, count] : images) {
    if (!image || first >= size) continue;
    const auto skill = SkillManager::TryGetAsset(names[first]);
    if (!skill) continue;
    image->SetAsset(skill->value, skill->keyIcons);
    // The image itself needs only the first name of its run, but the level names are copied only
    // when the whole run lies inside the list. Otherwise the end iterator would point past the
    // list.
    if (first + count <= size) image->SetSkillLevelName({names.begin() + first, names.begin() + first + count});
  }
}

// Cell i shows the i-th tag of the card, and cells past the card's tags are hidden. With the tags
// 4 and 1 and three cells, the first two show tags 4 and 1 and the third is switched off. Without
// the tag-school manager the cells stay as they are.
void MiniCarLevelLoginDetial::ShowTags(bool isUpLevel) {
  ICardTagSchools* schools = FindNeighbour<ICardTagSchools>();
  if (!schools) return;
  const std::vector<std::string>& tagNames = schools->tagSchoolTargetName();
  const std::vector<int>& tagCounts = schools->tagSchoolCountList();
  const int tags = static_cast<int>(tagIndexArray.size());
  for (int i = 0; i < static_cast<int>(tagSchoolStyle.size()); ++i) {
    engine::SceneObject* cell = tagSchoolStyle[i].get();
    if (!cell) continue;
    cell->SetActive(i < tags);
    if (i >= tags) continue;
    const int t = tagIndexArray[i];
    // The tag index comes from the card's design data and is checked against both lists
    // separately, so an index outside them gives an empty name or a count of 0 instead of reading
    // past the end.
    const std::string name = t >= 0 && t < static_cast<int>(tagNames.size()) ? tagNames[t] : std::string();
    const int count = t >= 0 && t < static_cast<int>(tagCounts.size()) ? tagCounts[t] : 0;
    if (auto* tier = cell->Get<ICardTagSchoolCell>()) tier->SetLevelSkillKeyData(name, count, false);
  }
  if (!isUpLevel) return;
  ShowTagIcons(
      tagIndexArray, static_cast<int>(skillKeyStyle.size()),
      [this](int i) -> engine::SceneObject* { return skillKeyStyle[i] ? &skillKeyStyle[i]->object() : nullptr; },
      [this](int i) { return skillKeyStyle[i].get(); });
}

void MiniCarLevelLoginDetial::ShowVideo(MiniCarLevelLoginData& record) {
  if (!videoPlayer) return;
  if (unPrepareSprite) {
    // The still picture covers the player until VideoPrepareComplete hides it again.
    unPrepareSprite->object().SetActive(true);
    unPrepareSprite->set_sprite(record.GetViedoSprite());
  }
  const Mini_Database* tables = Registered<Mini_Database>();
  const Mini_Database::VideoResult video =
      tables ? tables->GetItemVideo(record.itemSpriteTargetName) : Mini_Database::VideoResult();
  // A clip takes precedence over an address. In the other case the clip is cleared first, so that
  // the film of the card shown before does not remain set beside the new address.
  if (video.clip) {
    videoPlayer->clip = video.clip;
  } else {
    videoPlayer->clip = nullptr;
    videoPlayer->url = video.url;
  }
  // Removed before it is added, so showing card after card leaves one subscription and the film is
  // started once per preparation.
  videoPlayer->prepareCompleted.Remove(this, &MiniCarLevelLoginDetial::VideoPrepareComplete);
  videoPlayer->prepareCompleted.Add(this, &MiniCarLevelLoginDetial::VideoPrepareComplete);
  videoPlayer->Prepare();
}

void MiniCarLevelLoginDetial::VideoPrepareComplete(Nerq::UI::VideoPlayer* player) {
  if (player) player->Play();
  if (unPrepareSprite) unPrepareSprite->object().SetActive(false);
}

// A film that finishes preparing after the panel is disabled is not started. The subscription
// returns with the next ShowVideo, not with enabling the panel.
void MiniCarLevelLoginDetial::OnDisable() {
  if (videoPlayer) videoPlayer->prepareCompleted.Remove(this, &MiniCarLevelLoginDetial::VideoPrepareComplete);
}

void MiniCarLevelLoginDetial::ShowProperties(const PropertyRows& rows) {
  // The old rows go to the pool before new ones are taken, so a card with no more properties than
  // the last one needs no new clones.
  PoolRows(propertyActiveList, propertyUnActiveList);
  for (const auto& row : rows) {
    MiniCarLevelDetialPropertyStyle* shown = TakeRow(propertyUnActiveList, propertyDetialShowStyle);
    if (!shown) return;
    shown->SetPropertyData(row, this);
    propertyActiveList.emplace_back(shown);
  }
}

// Unlike the pooled property rows, these are matched by position: entry i of the list shows row i.
// The list grows on demand and never shrinks, so after a result with four rows, one with two
// reuses entries 0 and 1 and hides entries 2 and 3.
void MiniCarLevelLoginDetial::ShowLevelUpResult(const PropertyRows& rows) {
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    if (i >= static_cast<int>(upLevelExplandTextStyleList.size())) {
      if (!upLevelExplandTextStyle) return;
      upLevelExplandTextStyleList.push_back(Nerq::StyleUtility::Instantiate(upLevelExplandTextStyle));
    }
    MiniCarLevelDetialPropertyStyle* shown = upLevelExplandTextStyleList[i].get();
    if (!shown) continue;
    shown->object().SetActive(true);
    shown->SetPropertyData(rows[i], this);
  }
  for (int i = static_cast<int>(rows.size()); i < static_cast<int>(upLevelExplandTextStyleList.size()); ++i)
    if (upLevelExplandTextStyleList[i]) upLevelExplandTextStyleList[i]->object().SetActive(false);
}

void MiniCarLevelLoginDetial::UpdateLevleCard() {
  if (!cardStyle) return;
  const MiniCarLevelLoginData& record = cardStyle->miniCarLevelLoginData;
  // Copies and gold are tested again at the press, because either may have changed since the panel
  // was filled. The copies come from the tile's record, the price from the members set by
  // SetLoginDetialData.
  if (isPriced_ && record.cardData.count >= currentNeedNextLevelCardCount && LobbyGold() >= needNextLevelGoldCount)
    StartTask(LevelUpTask(cardStyle));
}

engine::Task MiniCarLevelLoginDetial::LevelUpTask(engine::Handle<MiniCarLevelLoginStyle> tile) {
  co_await WaitForUserData();
  // The tile is held by a handle and tested after each wait, since it can be destroyed while the
  // coroutine is suspended.
  if (!tile) co_return;
  bool isAccepted = false;
  ShowLoading();
  // The callbacks hold references to the tile handle and to isAccepted, which live in this
  // coroutine's frame. The task therefore has to be awaited here and must not outlive the
  // function. The card changes only if the service reports that it accepted.
  engine::Task upgrade = CallUserData([&](IUserData& service, std::uint32_t user) {
    return service.UpgradeCard(user, tile->miniCarLevelLoginData.cardData.id, [&isAccepted](bool accepted) {
      HideLoading();
      isAccepted = accepted;
    });
  });
  co_await std::move(upgrade);
  if (isAccepted && tile) ApplyLevelUp(*tile);
}

// Works on a copy of the tile's record. The copies and gold have to be deducted before
// SetLoginDetialData runs, because that call replaces both price members with the price of the
// following level.
void MiniCarLevelLoginDetial::ApplyLevelUp(MiniCarLevelLoginStyle& tile) {
  MiniCarLevelLoginData record = tile.GetUserCardData();
  record.cardData.level += 1;
  record.cardData.count -= currentNeedNextLevelCardCount;
  // The service has charged the gold already; this keeps the lobby's figure in step.
  if (LoginManager* lobby = LoginManager::instance().get()) lobby->set_gold(lobby->gold() - needNextLevelGoldCount);

  SetLoginDetialData(record, &tile, true);
  // The reload above has already moved currentLevel to the level reached, so the previous one is
  // currentLevel - 1.
  SetText(levelInUpLevelText, currentLevelText ? currentLevelText->text() : std::to_string(currentLevel));
  SetText(levelInUpLastLevelText, std::to_string(currentLevel - 1));
  // The index of the level just left, whose row lists what leaving it adds. For a step from 3 to 4
  // this is 3, and the achievement test below reads row 4.
  const int left = record.cardData.level - 1;
  const auto& levels = record.everyLevelData;
  ShowLevelUpResult(left >= 0 && left < static_cast<int>(levels.size()) ? levels[left].onlyUpPropDetial
                                                                        : PropertyRows());
  // The tile gets the new record before the manager and the talents are told, so their checks find
  // the raised level and the reduced copies on it.
  tile.SetUserCarData(record, manager.get());
  if (manager) manager->CheckUpLevelCardEvent(record.targetName);
  // The talents re-test every card's red point with their own; without them the cards do it alone.
  if (ICardTalents* talents = FindNeighbour<ICardTalents>()) {
    talents->CheckGold();
  } else if (manager) {
    manager->UpdateAllCardCanUpLevel();
  }
  UpLevelEvent.Invoke();
  PageAction("CardUpLevel" + cardTargetName);
  CountQuest(UserQuest::Type::CardToUpgrade);
  const int reached = record.cardData.level;
  // The achievement counts only on the step that reaches the last level. A level outside the rows
  // is skipped.
  if (reached >= 0 && reached < static_cast<int>(levels.size()) && levels[reached].isMaxLevel)
    CountQuest(UserQuest::Type::AchievementCard);
}

void MiniCarLevelLoginDetial::DetialEquiteCard() {
  if (manager) manager->ManagerEquiteCard(cardStyle.get(), false);
}

void MiniCarLevelLoginDetial::DetialDisEquitCard() {
  if (manager) manager->ManagerDisEquiteCard(cardStyle.get(), false);
}

// An unequipped card leaves the tag schools alone, and so does the plain view, which has no tile.
// Passing false asks for a recount that does not show the new value at once.
void MiniCarLevelLoginDetial::CheckUpLevelCardIsEquit() {
  if (!cardStyle || !cardStyle->GetEquitType()) return;
  if (ICardTagSchools* schools = FindNeighbour<ICardTagSchools>()) schools->UpdateAlwFightingValue(false);
}

// A null image just clears the list. Names without a skill asset are passed over before a row is
// taken, so they leave no blank row.
void MiniCarLevelLoginDetial::OpenLevelCardDetial(MiniCarLevelStateDetialStyle* image) {
  PoolRows(levelActiveList, levelunActiveList);
  if (!image) return;
  for (const std::string& skillName : image->GetSkillLevelName()) {
    const auto skill = SkillManager::TryGetAsset(skillName);
    if (!skill) continue;
    MiniCarLevelStateDetialStyle* row = TakeRow(levelunActiveList, levelDetialShowText);
    if (!row) return;
    // A reused row still sits where it was last placed among its siblings. Moving each one to the
    // end keeps the rows in the order of the names.
    if (engine::SceneObject* parent = row->object().parent()) row->object().set_siblingIndex(parent->childCount() - 1);
    levelActiveList.emplace_back(row);
    row->SetAsset(skill->value);
  }
}

// Ends the page that SetLoginDetialData began. Both build the name from the same card, so
// cardTargetName must not change in between.
void MiniCarLevelLoginDetial::CloseAnylizeDetial() { EndPage("Card" + cardTargetName); }

void MiniCarLevelLoginDetial::CloseUpLevel() {
  if (manager) manager->CloseUpLevelEvent(cardTargetName);
}

// The copied card record is not registered, since FindCard fills it at run time.
void MIniLittleItemToShowDetialStyle::Describe(engine::Type<MIniLittleItemToShowDetialStyle>& type) {
  type.Field("targetName", &MIniLittleItemToShowDetialStyle::targetName)
      .Field("targetDetial", &MIniLittleItemToShowDetialStyle::targetDetial)
      .Field("isCard", &MIniLittleItemToShowDetialStyle::isCard)
      .Field("littleStyleArray", &MIniLittleItemToShowDetialStyle::littleStyleArray)
      .Method("ShowCardDetial", &MIniLittleItemToShowDetialStyle::ShowCardDetial)
      .Method("ShowSupWeapDetial", &MIniLittleItemToShowDetialStyle::ShowSupWeapDetial)
      .Method("ShowRoleDetial", &MIniLittleItemToShowDetialStyle::ShowRoleDetial);
}

void MIniLittleItemToShowDetialStyle::FindCard() {
  if (!targetDetial)
    if (ICardStore* store = FindNeighbour<ICardStore>()) targetDetial = store->detial();
  // A panel set in the scene still needs the card's record.
  if (!cardData.targetName.empty()) return;
  MiniCarLevelLoginManager* cards = Registered<MiniCarLevelLoginManager>();
  const MiniCarLevelLoginData* record = cards ? cards->GetDicData().Find(targetName) : nullptr;
  if (!record) {
    engine::LogError("Can not find CardData  {}", targetName);
    return;
  }
  cardData = *record;
}

// A card's icons are found through its tag indices, while an accessory or role gets its sprites
// ready-made from the role cache. Without that cache the sprite list is empty and the whole row is
// hidden; a card without a record leaves its row unchanged.
void MIniLittleItemToShowDetialStyle::OnEnable() {
  const int size = static_cast<int>(littleStyleArray.size());
  auto entry = [this](int i) -> engine::SceneObject* {
    return littleStyleArray[i] ? &littleStyleArray[i]->object() : nullptr;
  };
  if (isCard) {
    FindCard();
    if (size == 0 || cardData.targetName.empty()) return;
    ShowTagIcons(cardData.tagSchoolTargetIndexs, size, entry, [this](int i) { return littleStyleArray[i].get(); });
    return;
  }
  ICardRoleSprites* roles = FindNeighbour<ICardRoleSprites>();
  const std::vector<std::shared_ptr<engine::Sprite>> sprites =
      roles ? roles->GetAccessoryEntrySprite(targetName) : std::vector<std::shared_ptr<engine::Sprite>>();
  for (int i = 0; i < size; ++i) {
    const bool isShown = i < static_cast<int>(sprites.size());
    if (engine::SceneObject* object = entry(i)) object->SetActive(isShown);
    if (isShown && littleStyleArray[i]) littleStyleArray[i]->onSprite.Invoke(sprites[i]);
  }
}

// FindCard runs again here because the shop or its panel may not have existed when the item was
// enabled. The null tile means the panel opens without a price, and its level-up button does
// nothing.
void MIniLittleItemToShowDetialStyle::ShowCardDetial() {
  FindCard();
  if (ICardStore* store = FindNeighbour<ICardStore>()) store->RaiseShowStoreItemDetial();
  if (targetDetial) targetDetial->SetLoginDetialData(cardData, nullptr, false);
}

void MIniLittleItemToShowDetialStyle::ShowSupWeapDetial() {
  if (ICardRoleTips* tips = FindNeighbour<ICardRoleTips>()) tips->ShowAccessoryDetailTip(targetName);
}

void MIniLittleItemToShowDetialStyle::ShowRoleDetial() {
  if (ICardRoleTips* tips = FindNeighbour<ICardRoleTips>()) tips->ShowRoleDetailTip(targetName);
}

}  // namespace Kestrova
