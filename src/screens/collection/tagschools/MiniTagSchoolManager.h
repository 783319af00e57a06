#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/tagschools/MiniTagSchoolDetial.h"

namespace engine::ui {
class Text;
}

namespace Kestrova {

class LevelSkillKeyStyle;
class MiniCardLevelDatabase;
class MiniTagSchoolStyle;
struct SkillKeyAsset;

/// The tag schools and the player's fighting value. From the equipped cards, the accessories in the slots of the
/// current loadout group, the slot levels and the tag counts it computes one number and shows it in the lobby with a
/// short count; it also keeps one tier cell per tag, ordered by count, and announces the tags whose tier rose.
/// Other screens ask it for a recount whenever they change what is equipped.
class MiniTagSchoolManager final : public engine::Behaviour, public ICardTagSchools {
 public:
  /// A battle-value row. Its key is a card, accessory, slot or tag name; `levelFightingValue` is indexed by card
  /// level, accessory stage, slot level or tag count, and its entry is added into the space `spaceIndex`.
  struct MiniTagData {
    std::string targetName;
    std::string name;
    int spaceIndex = 0;
    std::vector<float> levelFightingValue;
  };

  static void Describe(engine::Type<MiniTagSchoolManager>& type);

  /// Recounts the tags, computes the fighting value again and shows it: at once with `isFirstUpdate`, else with the
  /// change animation.
  void UpdateAlwFightingValue(bool isFirstUpdate) override;
  /// The first opening's update, shown at once; later calls do nothing.
  void FirstTagSchoolUpdate() override;

  /// The tag name at that index, or nothing outside the list.
  std::optional<std::string> GetTagSchoolNameByIndex(int index) const override;
  /// The count of the first tag of that name; 0, with an error line, for a name that is not a tag.
  int GetTargetNameCurrentCount(const std::string& name) const;
  /// The tag-school row of that tag; an empty record, with an error line, when there is none.
  MiniTagSchoolDetial::MiniTagDetialData GetTagSchoolData(const std::string& name) const;
  const std::vector<int>& GetTagSchoolCountList() const { return tagSchoolCountList_; }
  const std::map<std::string, MiniTagSchoolDetial::MiniTagDetialData>& GetTagShcoolDataDic() const {
    return tagDataDic;
  }

  /// Shows a tag whose tier rose on the next free announcement cell.
  void SetHasNewTagActiveLevelAsset(const SkillKeyAsset& asset, int count);
  /// Adds to the displayed value and writes it into both value texts.
  void UpdateText(int add);
  /// Hands `total` to `adder` in steps over `duration` seconds, then calls `onComplete` if given.
  void TweenInt(std::function<void(int)> adder, std::function<void()> onComplete, int total, float duration);

  const std::vector<std::string>& tagSchoolTargetName() const override { return tagSchoolTargetName_; }
  const std::vector<int>& tagSchoolCountList() const override { return tagSchoolCountList_; }

  /// Every tag name, in tag-index order.
  std::vector<std::string> tagSchoolTargetName_;
  /// One tier cell per tag, in the same order.
  std::vector<engine::Handle<MiniTagSchoolStyle>> tagSchoolStyle;
  engine::Handle<MiniCardLevelDatabase> cardDatabase;
  engine::Handle<engine::ui::Text> alwFightValueTextOne, calBattleValueText;
  /// May be empty.
  engine::Handle<engine::ui::Text> balttleDifference;
  engine::Event<> battleUpEvent, battleDownEvent;
  /// Seconds before the count starts, and its length.
  float waitTimeToChangeBattle = 0;
  float timeToUpdateBattle = 0;
  /// After each recount: some tag reached a higher tier, or none did.
  engine::Event<> tagSchoolAddEvent, noTagSchoolAddEvent;
  /// Announcement cells for the tags whose tier rose.
  std::vector<engine::Handle<LevelSkillKeyStyle>> levelSkillKeyStyles;
  engine::Handle<MiniTagSchoolDetial> detial;
  /// Raised when a tag's detail opens.
  engine::Event<> showDetialEvent;
  bool isFirstUpdate = true;

  /// The value last computed, and the value shown, which moves towards it.
  int fightingValue = 0;
  int lastFightingValue = 0;
  /// Per multiplier space, the sum of its contributions.
  std::vector<float> spaceValueList;
  std::map<std::string, MiniTagData> battleValueData;
  std::map<std::string, MiniTagSchoolDetial::MiniTagDetialData> tagDataDic;
  /// The next free announcement cell of the running recount.
  int levelKeyIndex = 0;

 private:
  /// Per tag index, the number of equipped pieces that carry the tag.
  std::vector<int> tagSchoolCountList_;

  void OnStart() override;

  void LoadTables();
  void AddToSpace(const std::string& targetName, int level);
  void CountCards();
  void CountSlots();
  void ShowTiers();
  void OrderTiers();
  int FoldSpaces() const;
  void ReportCounts() const;

  engine::Task WaitTimeToChangeBattle();
  static engine::Task TweenAddOnlyCoroutine(std::function<void(int)> adder, std::function<void()> onComplete, int total,
                                            float duration);

  bool isLoaded_ = false;
  engine::TaskHandle change_;
};

}  // namespace Kestrova
