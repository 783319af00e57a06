/*
 * Joins the card table and the level table into the records that the card screens work with, and
 * lists the fields of each table row by name for the engine. BuildCardRecords reads both tables as
 * they are at the time of the call, so they have to be filled before it. It copies the level rows
 * into each record, where LevelEntry later picks one by the player's card level. Sprites are not
 * loaded with the records: a record holds their names and looks each one up when it is first asked
 * for.
 */
#include "screens/collection/cards/MiniCardLevelDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova {
namespace {

// Fills the slot passed in and returns a reference to it, so the result lives as long as the
// record that owns the slot. While Mini_Database is not registered, or if it has no sprite to
// give, the slot stays empty and the next call tries again.
const std::shared_ptr<engine::Sprite>& LookUpOnce(std::shared_ptr<engine::Sprite>& kept, const std::string& name) {
  if (kept) return kept;
  if (Mini_Database* tables = Registered<Mini_Database>()) kept = tables->GetItemSprite(name);
  return kept;
}

}  // namespace

void MiniCarLevelLoginData::CardDetialPropertyData::Describe(engine::Type<CardDetialPropertyData>& type) {
  type.Field("propertySpriteName", &CardDetialPropertyData::propertySpriteName)
      .Field("titleValue", &CardDetialPropertyData::titleValue)
      .Field("property", &CardDetialPropertyData::property)
      .Field("active", &CardDetialPropertyData::active);
}

// isMaxLevel can come from the table row, but LevelEntry also sets it on the copy it returns for a
// level past the end of the list.
void MiniCarLevelLoginData::CarEveryLevelData::Describe(engine::Type<CarEveryLevelData>& type) {
  type.Field("currentLevel", &CarEveryLevelData::currentLevel)
      .Field("nextLevel", &CarEveryLevelData::nextLevel)
      .Field("isMaxLevel", &CarEveryLevelData::isMaxLevel)
      .Field("detial", &CarEveryLevelData::detial)
      .Field("noUpLevelDetial", &CarEveryLevelData::noUpLevelDetial)
      .Field("onlyUpPropDetial", &CarEveryLevelData::onlyUpPropDetial);
}

// With three entries, level 1 gives entry 1, while level 5 gives a copy of entry 2 marked as the
// maximum, still with that entry's own level number. It returns by value, so the mark never
// reaches the stored list.
MiniCarLevelLoginData::CarEveryLevelData MiniCarLevelLoginData::LevelEntry() const {
  const int at = cardData.level;
  if (at >= 0 && at < static_cast<int>(everyLevelData.size())) return everyLevelData[at];
  // A negative level or a card without entries gives a default entry. The test also protects the
  // call to back() below, which is undefined on an empty list.
  if (at < 0 || everyLevelData.empty()) return {};
  CarEveryLevelData last = everyLevelData.back();
  last.isMaxLevel = true;
  return last;
}

// Not const, because the first successful lookup is stored in the record. Copies made after that
// share the sprite, while copies made before look it up for themselves.
const std::shared_ptr<engine::Sprite>& MiniCarLevelLoginData::GetItemSprite() {
  return LookUpOnce(itemSprite, itemSpriteTargetName);
}

// Uses the same sprite lookup as the item picture, with its own name and its own slot, so one can
// be found while the other is still empty.
const std::shared_ptr<engine::Sprite>& MiniCarLevelLoginData::GetViedoSprite() {
  return LookUpOnce(videoSprite, viedoSpriteName);
}

// These rows are the raw form of a card. indexs and indexCount do not reach the record:
// BuildCardRecords resolves them into copies of level rows. Two fields change name on the way:
// spriteTagName becomes itemSpriteTargetName, and upStartDamageData becomes detialLevelData.
void MiniCardLevelDatabase::MiniCarLevelLoginDataDatabase::Describe(engine::Type<MiniCarLevelLoginDataDatabase>& type) {
  type.Field("targetName", &MiniCarLevelLoginDataDatabase::targetName)
      .Field("showName", &MiniCarLevelLoginDataDatabase::showName)
      .Field("upStartDamageData", &MiniCarLevelLoginDataDatabase::upStartDamageData)
      .Field("indexs", &MiniCarLevelLoginDataDatabase::indexs)
      .Field("spriteTagName", &MiniCarLevelLoginDataDatabase::spriteTagName)
      .Field("viedoSpriteName", &MiniCarLevelLoginDataDatabase::viedoSpriteName)
      .Field("indexCount", &MiniCarLevelLoginDataDatabase::indexCount)
      .Field("styleIndex", &MiniCarLevelLoginDataDatabase::styleIndex)
      .Field("tagSchoolTargetIndexs", &MiniCarLevelLoginDataDatabase::tagSchoolTargetIndexs);
}

void MiniCardLevelDatabase::StateRewardSkillDataDatabase::Describe(engine::Type<StateRewardSkillDataDatabase>& type) {
  type.Field("skillName", &StateRewardSkillDataDatabase::skillName)
      .Field("skillType", &StateRewardSkillDataDatabase::skillType)
      .Field("cardName", &StateRewardSkillDataDatabase::cardName);
}

void MiniCardLevelDatabase::TalentDetialPropertyData::Describe(engine::Type<TalentDetialPropertyData>& type) {
  type.Field("propertySpriteName", &TalentDetialPropertyData::propertySpriteName)
      .Field("titleValue", &TalentDetialPropertyData::titleValue)
      .Field("propertyValue", &TalentDetialPropertyData::propertyValue);
}

void MiniCardLevelDatabase::TalentCardDataDatabase::Describe(engine::Type<TalentCardDataDatabase>& type) {
  type.Field("prefabTargetName", &TalentCardDataDatabase::prefabTargetName)
      .Field("name", &TalentCardDataDatabase::name)
      .Field("index", &TalentCardDataDatabase::index)
      .Field("detials", &TalentCardDataDatabase::detials)
      .Field("introduction", &TalentCardDataDatabase::introduction)
      .Field("atLeastLevelIndice", &TalentCardDataDatabase::atLeastLevelIndice)
      .Field("atLeastLevelStageIndice", &TalentCardDataDatabase::atLeastLevelStageIndice)
      .Field("canNotGetChaExpland", &TalentCardDataDatabase::canNotGetChaExpland)
      .Field("battleValue", &TalentCardDataDatabase::battleValue);
}

void MiniCardLevelDatabase::WarOrderShowDatabase::Describe(engine::Type<WarOrderShowDatabase>& type) {
  type.Field("prefabTargetName", &WarOrderShowDatabase::prefabTargetName)
      .Field("styleIndex", &WarOrderShowDatabase::styleIndex)
      .Field("count", &WarOrderShowDatabase::count)
      .Field("group", &WarOrderShowDatabase::group);
}

void MiniCardLevelDatabase::StorePrivilegeCardDatabase::Describe(engine::Type<StorePrivilegeCardDatabase>& type) {
  type.Field("prefabTargetName", &StorePrivilegeCardDatabase::prefabTargetName)
      .Field("styleIndex", &StorePrivilegeCardDatabase::styleIndex)
      .Field("group", &StorePrivilegeCardDatabase::group)
      .Field("type", &StorePrivilegeCardDatabase::type);
}

void MiniCardLevelDatabase::BattleValueDatabase::Describe(engine::Type<BattleValueDatabase>& type) {
  type.Field("targetName", &BattleValueDatabase::targetName)
      .Field("name", &BattleValueDatabase::name)
      .Field("spaceIndex", &BattleValueDatabase::spaceIndex)
      .Field("levelFightingValue", &BattleValueDatabase::levelFightingValue);
}

void MiniCardLevelDatabase::TagSchoolDatabase::Describe(engine::Type<TagSchoolDatabase>& type) {
  type.Field("targetName", &TagSchoolDatabase::targetName)
      .Field("name", &TagSchoolDatabase::name)
      .Field("viedoTargetName", &TagSchoolDatabase::viedoTargetName)
      .Field("viedoUnPrepareSpriteTargetName", &TagSchoolDatabase::viedoUnPrepareSpriteTargetName)
      .Field("numConditionArray", &TagSchoolDatabase::numConditionArray)
      .Field("tagSchoolExpland", &TagSchoolDatabase::tagSchoolExpland);
}

// The quoted name is separate from the member: storePrivilegeCardDatabasePath is listed without
// the member's trailing underscore, so renaming a member does not rename the listed field.
void MiniCardLevelDatabase::Describe(engine::Type<MiniCardLevelDatabase>& type) {
  type.Field("_cardDataDatase", &MiniCardLevelDatabase::_cardDataDatase)
      .Field("_cardDataDatasePath", &MiniCardLevelDatabase::_cardDataDatasePath)
      .Field("_cardEvelDataDatase", &MiniCardLevelDatabase::_cardEvelDataDatase)
      .Field("_cardEvelDataDatasePath", &MiniCardLevelDatabase::_cardEvelDataDatasePath)
      .Field("_stateRewardSkillDataDatase", &MiniCardLevelDatabase::_stateRewardSkillDataDatase)
      .Field("_stateRewardSkillDataDatasePath", &MiniCardLevelDatabase::_stateRewardSkillDataDatasePath)
      .Field("_talentCardDataDataDatase", &MiniCardLevelDatabase::_talentCardDataDataDatase)
      .Field("_talentCardDataDataDatasePath", &MiniCardLevelDatabase::_talentCardDataDataDatasePath)
      .Field("_warOrderShowDatabase", &MiniCardLevelDatabase::_warOrderShowDatabase)
      .Field("_warOrderShowDatabasePath", &MiniCardLevelDatabase::_warOrderShowDatabasePath)
      .Field("_storePrivilegeCardDatabase", &MiniCardLevelDatabase::_storePrivilegeCardDatabase)
      .Field("storePrivilegeCardDatabasePath", &MiniCardLevelDatabase::storePrivilegeCardDatabasePath_)
      .Field("_battleValueDatabase", &MiniCardLevelDatabase::_battleValueDatabase)
      .Field("_battleValuePath", &MiniCardLevelDatabase::_battleValuePath)
      .Field("_tagSchoolDatabase", &MiniCardLevelDatabase::_tagSchoolDatabase)
      .Field("_tagSchoolPath", &MiniCardLevelDatabase::_tagSchoolPath);
}

// The result is a new map of independent copies, so changing a record leaves the tables as they
// were. Faulty rows are logged and the build goes on, so one bad card does not cost the others.
engine::OrderedMap<std::string, MiniCarLevelLoginData> MiniCardLevelDatabase::BuildCardRecords() const {
  engine::OrderedMap<std::string, MiniCarLevelLoginData> records;
  for (const MiniCarLevelLoginDataDatabase& row : _cardDataDatase) {
    // Designated initialisers must follow the order in which the members are declared. Members not
    // named here, such as cardData, keep their defaults, and everyLevelData is filled below.
    MiniCarLevelLoginData record{
        .showName = row.showName,
        .targetName = row.targetName,
        .itemSpriteTargetName = row.spriteTagName,
        .styleIndex = row.styleIndex,
        .viedoSpriteName = row.viedoSpriteName,
        .detialLevelData = row.upStartDamageData,
        .tagSchoolTargetIndexs = row.tagSchoolTargetIndexs,
    };
    // indexCount limits how much of the list is used. A count of 2 with four indices takes the
    // first two silently; a count of 5 with three takes those three and logs an error. A count of
    // 0 or less gives a record without levels.
    const int used = std::min<int>(row.indexCount, static_cast<int>(row.indexs.size()));
    if (used < row.indexCount)
      engine::LogError("MiniCardLevelDatabase: {} uses more levels than it lists", row.targetName);
    for (int level = 0; level < used; ++level) {
      // The position in indexs is the card's level and the value is a row of the shared level
      // table: with indexs 4, 5, 6, level 1 takes row 5.
      const int index = row.indexs[level];
      // If the middle value of 4, 99, 6 names no row, level 1 gets a default entry and row 6 still
      // lands at level 2, where the card's level will look for it.
      if (index < 0 || index >= static_cast<int>(_cardEvelDataDatase.size())) {
        engine::LogError("MiniCardLevelDatabase: level {} of {} names no level row", level, row.targetName);
        record.everyLevelData.emplace_back();  // Keeps the later levels at their numbers.
        continue;
      }
      record.everyLevelData.push_back(_cardEvelDataDatase[index]);
    }
    // The key and the error text use the row's name because the record has been moved from by
    // then.
    if (!records.TryAdd(row.targetName, std::move(record)))
      engine::LogError("MiniCardLevelDatabase: {} is in the card table twice", row.targetName);
  }
  return records;
}

}  // namespace Kestrova
