#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/IUserData.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cards/MiniCardLevelDatabase.h"
#include "screens/collection/roles/RoleNeighbours.h"
#include "screens/collection/tagschools/TagSchoolNeighbours.h"
#include "screens/economy/EconomyNeighbours.h"

namespace engine::ui {
class Text;
}

namespace Kestrova {

class MiniTalentCardDetial;
class MiniTalentCardStyle;

/// The talent screen. Talents are bought for gold strictly in design order, each once a given stage is open; the
/// bought ones are cards in a grid whose last row is filled up with placeholders. It keeps the bought talents'
/// attribute sums and battle value for the other screens, and drives the enough-gold red point.
///
/// The design rows and the service's list of general talents are matched by position.
class MiniTalentManager final : public engine::Behaviour,
                                public ICardTalents,
                                public ITagSchoolTalents,
                                public ITalentTeachState,
                                public IRoleTalents {
 public:
  using TalentDetialPropertyData = MiniCardLevelDatabase::TalentDetialPropertyData;
  using TalentCardDataDatabase = MiniCardLevelDatabase::TalentCardDataDatabase;

  static void Describe(engine::Type<MiniTalentManager>& type);

  /// Reads the talents again.
  void QueryTalent();
  /// Judges the next talent's stage condition against these levels, once the talents have arrived.
  void CompareaLevelIndis(const IUserData::Levels& levels);
  /// Buys the next talent.
  void UpGetTalent();
  /// Re-tests the enough-gold state against the lobby's gold, and every card's red point with it.
  void CheckGold() override;
  /// Starts the talent tutorial when a first unlock made it due.
  void FistTalentTeachOpen() override;
  /// Shows the picture and the name of the card bought last, once the detail panel has slid back.
  void OpenPrefabActive();

  bool GetTalentRepoint() const override { return repointActive; }
  bool GetCanCheckTalentTeach() const override { return canCheckTalentTeach; }
  bool GetHasAnyTag() const override { return hasAnyActiveTag; }
  float GetAlwHpValue() const { return hpValue; }
  float GetAlwAtkValue() const { return atkValue; }
  float GetAlwDefValue() const { return defValue; }
  float GetTalentValue(UserAttributeType type) const override;
  int GetTalentAlwBattleValue() const override { return talentAlwBattleValue; }
  int GetCurrentTalentIndex() const { return nextOpenTalentIndex - 1; }
  const std::vector<engine::Handle<MiniTalentCardStyle>>& GetTalentActiveCardList() const {
    return hasActiveTalentCardList;
  }

  engine::Handle<MiniCardLevelDatabase> levelDatabase;
  /// The card template; cards are cloned beside it.
  engine::Handle<MiniTalentCardStyle> talentStyle;
  /// The placeholders that fill up the grid's last row.
  std::vector<engine::Handle<engine::SceneObject>> unActiveTalentStyle;
  /// Cards a grid row.
  int everyHorStyleCount = 5;
  engine::Handle<engine::ui::Text> needGoldText;
  /// What the next talent makes of her figure on the hero page, as "Health 105 → 115"; hidden when there is none.
  engine::Handle<engine::ui::Text> gainText;
  engine::Handle<engine::ui::Text> canNotGetChaExpland;
  /// Shown while a purchase runs.
  engine::Handle<engine::SceneObject> Loading;
  engine::Handle<MiniTalentCardDetial> getTalentShowDetial;
  /// By talent class.
  std::vector<engine::Event<>> talentClassGetChaEvent;
  engine::Event<> hasEnoughGoldEvent, noEnoughGoldEvent, inMaxTalentEvent, noMaxTalentEvent,
      talentCardLevelIsSatisfyEnvent, talentCardLevelNoSatisfyEnvent, getTalentEnven, unFirstUnLockTalentEvent,
      talentTeachEvent;

  std::vector<TalentCardDataDatabase> talentCardDataDataArray;
  /// The general talents of the last answer, in design order.
  std::vector<UserTalent> userTalents;
  int nextOpenTalentIndex = 0;
  /// The next talent's price.
  int targetGoldCount = 0;
  /// In talent order.
  std::vector<engine::Handle<MiniTalentCardStyle>> hasActiveTalentCardList;
  /// Hidden cards kept for reuse.
  std::vector<engine::Handle<MiniTalentCardStyle>> noActiveTalentCardList;
  /// The highest placeholder shown, -1 for none.
  int closeCarIndex = -1;
  float hpValue = 0, atkValue = 0, defValue = 0;
  int talentAlwBattleValue = 0;
  /// Talents are unlocked for the player.
  bool talentHasAvctive = false;
  /// The next talent's stage is not open yet.
  bool isNoSatisfyGetTalentCard = false;
  /// Unlocked, affordable and open.
  bool repointActive = false;
  /// The first talent answer has arrived.
  bool canCheckTalentTeach = false;
  /// Talents were unlocked for the first time in the last answer.
  bool hasAnyActiveTag = false;
  IUserData::Levels levelCurrentData;
  /// Of the card bought last, hidden until the detail panel slides back.
  engine::Handle<engine::SceneObject> targetPrefab, targetNameTextPrefab;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  engine::Task QueryTask();
  void ApplyTalents(const IUserData::Talents& answer);
  engine::Task LevelGateTask(IUserData::Levels levels);
  engine::Task PurchaseTask();
  void ApplyPurchase(int row);

  const TalentCardDataDatabase* RowAt(int index) const;
  bool IsAllBought() const;
  /// Judges the stage condition of the next talent and shows its state.
  void JudgeNextTalent();
  void AddAttribute(const UserAttributeData& attribute);
  /// A hidden card, or a new clone of the template; shown and last among its siblings.
  MiniTalentCardStyle* TakeCard(bool isReuse);
  /// Clones the row's picture into the card; null without one in the content tables.
  engine::SceneObject* ClonePicture(const TalentCardDataDatabase& row, MiniTalentCardStyle& card);
  void ShowPrice();
  /// Shows what the next talent would give; the page calls it too, as the gear may have changed meanwhile.
  void ShowGain();
  void ShowPlaceholders(int from, int to, bool isShown);

  /// The tutorial is due.
  bool talentTeachOpen_ = false;
  engine::ListenerToken awakeToken_{}, levelsToken_{};
};

}  // namespace Kestrova
