#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/IPurchaseData.h"
#include "screens/collection/cards/MiniCarLevelLoginData.h"

namespace Kestrova {

/// The design tables that the collection and economy screens share. Nothing changes them while the scene lives; each
/// table's path names the file it was imported from and is not read by the game.
class MiniCardLevelDatabase final : public engine::Behaviour {
 public:
  /// Which loadout cell kind shows a skill of the stage rewards.
  enum class MiniStateSkillStyleType { normal, supWeap, role, None, package };

  struct MiniCarLevelLoginDataDatabase {
    static void Describe(engine::Type<MiniCarLevelLoginDataDatabase>& type);

    /// The key, unique in the table.
    std::string targetName;
    std::string showName;
    /// The skill names in the detail panel's layout.
    std::vector<std::string> upStartDamageData;
    /// Per level, the row of that level in the card level table.
    std::vector<int> indexs;
    std::string spriteTagName;
    std::string viedoSpriteName;
    /// How many entries of `indexs` are used, from the first.
    int indexCount = 0;
    int styleIndex = 0;
    std::vector<int> tagSchoolTargetIndexs;
  };

  using CarEveryLevelDataDatabase = MiniCarLevelLoginData::CarEveryLevelData;

  struct StateRewardSkillDataDatabase {
    static void Describe(engine::Type<StateRewardSkillDataDatabase>& type);

    std::string skillName;
    MiniStateSkillStyleType skillType = MiniStateSkillStyleType::normal;
    std::string cardName;
  };

  struct TalentDetialPropertyData {
    static void Describe(engine::Type<TalentDetialPropertyData>& type);

    std::string propertySpriteName, titleValue, propertyValue;
  };

  /// One talent, in the order in which talents are bought.
  struct TalentCardDataDatabase {
    static void Describe(engine::Type<TalentCardDataDatabase>& type);

    std::string prefabTargetName;
    std::string name;
    /// The talent class.
    int index = 0;
    std::vector<TalentDetialPropertyData> detials;
    std::string introduction;
    /// The level that must have been reached before the talent can be drawn.
    int atLeastLevelIndice = 0;
    /// The stage of that level whose reward flags must be set.
    int atLeastLevelStageIndice = 0;
    std::string canNotGetChaExpland;
    int battleValue = 0;
  };

  struct WarOrderShowDatabase {
    static void Describe(engine::Type<WarOrderShowDatabase>& type);

    std::string prefabTargetName;
    int styleIndex = 0;
    int count = 0;
    std::string group;
  };

  struct StorePrivilegeCardDatabase {
    static void Describe(engine::Type<StorePrivilegeCardDatabase>& type);

    std::string prefabTargetName;
    int styleIndex = 0;
    std::string group;
    PurchaseType type = PurchaseType::FirstCharge;
  };

  struct BattleValueDatabase {
    static void Describe(engine::Type<BattleValueDatabase>& type);

    /// A card, accessory, accessory-slot or tag name.
    std::string targetName;
    std::string name;
    /// Which factor of the fighting value the row feeds.
    int spaceIndex = 0;
    /// Per card level, tag tier, frame level or equipment stage.
    std::vector<float> levelFightingValue;
  };

  struct TagSchoolDatabase {
    static void Describe(engine::Type<TagSchoolDatabase>& type);

    std::string targetName;
    std::string name;
    std::string viedoTargetName;
    std::string viedoUnPrepareSpriteTargetName;
    /// Carrying cards needed for each tier.
    std::vector<int> numConditionArray;
    /// The text of each tier.
    std::vector<std::string> tagSchoolExpland;
  };

  static void Describe(engine::Type<MiniCardLevelDatabase>& type);

  /// The card records of the card table, in table order, keyed by `targetName`. Each holds its own copies of its
  /// level rows; its sprites are empty and its card is all zero. A level index outside the level table is reported
  /// and leaves that level empty, and of two rows with one key the first is kept.
  engine::OrderedMap<std::string, MiniCarLevelLoginData> BuildCardRecords() const;

  std::vector<MiniCarLevelLoginDataDatabase> _cardDataDatase;
  std::string _cardDataDatasePath;
  std::vector<CarEveryLevelDataDatabase> _cardEvelDataDatase;
  std::string _cardEvelDataDatasePath;
  std::vector<StateRewardSkillDataDatabase> _stateRewardSkillDataDatase;
  std::string _stateRewardSkillDataDatasePath;
  std::vector<TalentCardDataDatabase> _talentCardDataDataDatase;
  std::string _talentCardDataDataDatasePath;
  std::vector<WarOrderShowDatabase> _warOrderShowDatabase;
  std::string _warOrderShowDatabasePath;
  std::vector<StorePrivilegeCardDatabase> _storePrivilegeCardDatabase;
  std::string storePrivilegeCardDatabasePath_;
  std::vector<BattleValueDatabase> _battleValueDatabase;
  std::string _battleValuePath;
  std::vector<TagSchoolDatabase> _tagSchoolDatabase;
  std::string _tagSchoolPath;
};

}  // namespace Kestrova
