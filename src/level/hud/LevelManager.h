#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "framework/Pool.h"
#include "level/hud/SkillManager.h"
#include "level/hud/TaskRunner.h"
#include "level/services/IAnalytics.h"
#include "level/services/ILevelData.h"

namespace Kestrova {

/// The battle HUD. LevelSystemManaged feeds it the level's state; it shows that, offers the level-up cards and reports
/// the results. It must stay active throughout the level, and all its waits are in real seconds.
class LevelManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<LevelManager>& type);
  /// Present from the HUD's start until it is destroyed.
  static engine::Handle<LevelManager>& instance();

  /// Shows what has changed, and submits a stage result when `stage` has risen outside a restart.
  void Set(int value, int max, int maxExp, int exp, int count, int gold, int stage);
  /// Whether a panel of that name was switched.
  bool EnableStage(const std::string& name);
  bool DisableStage(const std::string& name);

  /// Slows or stops the game until ClearTimeScales.
  void TimeScale(float value);
  void ClearTimeScales();
  /// Reports a pause and shows the time played. Stopping the clock is left to TimeScale.
  void Pause();
  void Restart();
  /// Submits the level's result, after any open offer, and then raises `_onQuit`.
  void Quit();
  /// Submits the level's result as it stands, as leaving does, and again whenever it changes until the run starts over:
  /// the end of a run that a panel shows is kept even if the game is killed on it, and leaving adds nothing to it.
  void SubmitResult();

  /// Shows a skill in a slot. Level 0 is the slot's root, and each further level holds a skill built on the one below.
  void SetActiveSkill(int index, int level, std::string_view name);
  void SetActiveSkill(int index, int level, float cooldown, float elapsedTime);
  /// Whether that emptied the slot. Only then are the skill's keys no longer counted.
  bool UnsetActiveSkill(int index, int level, std::string_view name);
  /// Whether the slot has ever reached this level.
  bool HasActiveSkill(int index, int level) const;
  /// A card for each entry of `_skillActiveDatas`, which may be absent; none where nothing is shown.
  std::span<const engine::Handle<ActiveSkillStyle>> GetActiveSkill(int index, int level) const;
  int GetSkillActiveKeyCount(const std::string& keyName) const;

  /// A selection is one SelectSkillBegin, a SelectSkills for each offer and a SelectSkillEnd with the last. An index of
  /// -1 means no panel, or no layout: every card is then taken unseen.
  void SelectSkillBegin(int selectionIndex, float timeScale);
  void SelectSkills(int styleIndex, std::vector<LevelSkillData> skills);
  void SelectSkillEnd();
  /// The `selectIndex` of each card picked, once for each offer that has ended. A selection waits for this call.
  std::optional<std::vector<int>> CollectSelectedSkillIndices();
  /// Drops whatever is left of a selection: its panel, cards, picks and hold on the clock.
  void AbortSkillSelection();
  /// Picks the recommended card of an offer that the battle goes on beside, one without a panel, as a tap on it
  /// would: a prize left on show is taken, not lost. An offer with a panel waits for the player.
  void TakeRecommendedCard();
  /// How many selections have been dropped so far: a choice on offer across a rise was withdrawn, and nothing of it
  /// will be picked.
  int abortedSkillSelections() const { return abortedSkillSelections_; }
  /// The panel in use, or -1.
  int selectedSkillSelectionIndex() const { return selectedSkillSelectionIndex_; }

  /// Asks the bridge to start the level over, as it does on its first frame.
  bool isRestart = true;
  /// What has happened to the hero since the last stage result.
  engine::Flags<ILevelData::Flag> dataFlag;
  /// The hero's, to be saved with a stage result.
  int rage = 0;

 private:
  /// The panel of the level's stage of the same name.
  struct Stage {
    static void Describe(engine::Type<Stage>& type);
    void ShowRemaining(int value) const;

    std::string name;
    /// The value to reach; without one there is no counter.
    int max = 0;
    Nerq::UI::StringEvent onCount;
    engine::Event<> onEnable, onDisable;
  };

  /// One place on the screen that shows every slot and key.
  struct SkillActiveData {
    static void Describe(engine::Type<SkillActiveData>& type);

    std::string name;
    engine::Handle<ActiveSkillStyle> style;
    engine::Handle<LevelSkillKeyStyle> keyStyle;
    engine::Handle<ResultSkillKeyStyle> resultKeyStyle;
    float resultKeyStyleDestroyTime = 0;
    /// When the first key reaches a rank, and when the last one loses it.
    engine::Event<> onKeyEnable, onKeyDisable;
  };

  /// The cards of a slot, by level.
  struct SkillActive {
    using Cards = std::vector<engine::Handle<ActiveSkillStyle>>;

    /// Fills the cards of a level, and first makes those that are missing. `index` is the slot's place in its lists.
    void Reset(int index, int level, std::span<const SkillActiveData> datas, const SkillManager::Asset& asset);
    /// Destroys the cards of a level, and answers whether no other has any.
    bool Dispose(int level);

    std::vector<std::optional<Cards>> styles;
  };

  struct SkillActiveKeyData {
    int count = 0;
    /// Starts at 0, so a rank that takes a single skill is never announced.
    int rank = 0;
    /// One for each entry of `_skillActiveDatas`, while a rank is shown.
    std::vector<engine::Handle<LevelSkillKeyStyle>> styles;
  };

  /// The figures that a level's result is submitted with.
  struct Result {
    engine::Flags<ILevelData::Flag> flag;
    int stage = 0, count = 0, gold = 0;

    friend bool operator==(const Result&, const Result&) = default;
  };

  /// A panel that frames a whole selection.
  struct SkillSelection {
    static void Describe(engine::Type<SkillSelection>& type);

    std::string name;
    /// From the start to the first offer.
    float startTime = 0;
    /// For which the result cards outstay the panel.
    float destroyTime = 0;
    engine::Event<> onFinish, onEnable, onDisable;
    /// With one, the selection waits for its click.
    engine::Handle<engine::ui::Button> start;
    engine::Handle<ResultSkillStyle> style;
  };

  /// The layout of an offer's cards.
  struct SkillSelectionData {
    static void Describe(engine::Type<SkillSelectionData>& type);

    std::string name;
    /// Between two cards.
    float delayTime = 0;
    /// For which the cards stay after a pick.
    float destroyTime = 0;
    /// Without one, every card is taken unseen.
    engine::Handle<LevelSkillStyle> style;
    engine::Event<> onEnable, onDisable;
  };

  /// A selection is open; picks wait for the bridge; the selection has let the clock go.
  enum class SkillSelectionStatus { Start = 1, End = 2, Complete = 4 };

  /// A card of the open offer.
  struct OfferedCard {
    std::string name;
    int priority = 0;
    bool isSelectable = false;
    engine::Handle<LevelSkillStyle> style;
  };

  void OnStart() override;
  void OnDestroy() override;

  bool SetStage(int stage, int gold, int exp, int maxExp);
  bool SetValue(int value, int max);
  bool SetExp(int exp, int maxExp);
  bool SetCount(int count);
  bool SetGold(int gold);
  void ShowTime() const;
  void OnStageChanged(int rankMask) const;
  void Submit(engine::Task submission);
  /// Whether the result went to the service: not without one, nor when it stands as it was last submitted.
  bool SubmitLevel(std::function<void(bool)> onComplete);
  void OnQuit();
  /// Starts the countdown once the tasks ahead of it on the runner are done.
  engine::Task QuitInTurn();
  engine::Task CountDownToQuit();

  void ReplaceKeys(std::span<const std::string> oldNames, std::vector<std::string> newNames);
  void AddActiveSkillKey(const std::string& name);
  void RemoveActiveSkillKey(const std::string& name);
  bool HasRankedKey() const;
  engine::Task ReturnResultKey(const SkillActiveData* data, engine::Handle<LevelSkillKeyStyle> style,
                               std::shared_ptr<const SkillKeyAsset> asset, int count, bool isFirst);
  engine::Task AwaitResultKeys();

  void HoldClock(float timeScale);
  void ReleaseClock();
  engine::Task StartSkillSelection(int selectionIndex, float delay, float timeScale);
  engine::Task Offer(int styleIndex, std::vector<LevelSkillData> skills);
  engine::Task TakeAll(std::vector<LevelSkillData> skills, float wait);
  engine::Task AskPlayer(const SkillSelectionData* layout, std::vector<LevelSkillData> skills);
  bool ShowCard(const SkillSelectionData& layout, const LevelSkillData& skill);
  void FillCard(SkillStyle& card, const SkillManager::Asset& asset) const;
  void SetSkillKeyStyles(std::span<const engine::Handle<SkillKeyStyle>> styles,
                         std::span<const std::string> keyNames) const;
  void PointOutCards();
  engine::Task SelectSkill(bool isEnd, float wait, LevelSkillData skill);
  engine::Task SelectNothing();
  void ShowResult(const SkillSelection& panel, const LevelSkillData& skill);
  void CloseSkillSelectionRightNow();
  void CloseLayout();
  void ClosePanel();
  engine::Task FinishSkillSelection();
  engine::Task FinishPanel(const SkillSelection* panel);
  engine::Task CompleteSkillSelection();
  void RetireCards();
  void RetireResults();
  void DestroyObjects();
  void DestroyCards();

  float _quitTime = 0.5f;
  engine::Event<> _onQuit;
  Nerq::UI::StringEvent _onGameTime, _onKillCount, _onGoldCount;
  engine::Handle<Nerq::UI::Progressbar> _progressbar, _expProgressbar;
  std::vector<engine::Handle<engine::SceneObject>> _ranks;
  std::vector<Stage> _stages;
  std::vector<SkillActiveData> _skillActiveDatas;
  Nerq::UI::IntEvent _onSkillSelectionGuide;
  std::vector<std::string> _skillSelectionGuides;
  std::vector<SkillSelection> _skillSelections;
  std::vector<SkillSelectionData> _skillSelectionDatas;

  int max_ = 0, value_ = 0, exp_ = 0, maxExp_ = 0, count_ = 0, gold_ = 0, stage_ = 0;
  /// From SubmitResult to the next restart.
  bool isResultShown_ = false;
  std::optional<Result> submittedResult_;
  double startTime_ = 0;
  /// The panels that are on.
  std::set<int> stages_;
  TaskRunner taskRunner_{*this};
  /// The factors pushed by the scene's controls, and by selections.
  std::vector<int> timeScaleIndices_, selectionTimeScaleIndices_;

  /// By slot and level, the order in which a run is saved.
  std::map<std::pair<int, int>, std::string> skillActiveNames_;
  Nerq::Pool<SkillActive> skillActives_;
  std::map<std::string, SkillActiveKeyData> skillActiveKeys_;
  /// The announcements of key ranks, which a selection waits for, and their cards.
  std::deque<engine::TaskHandle> skillSelectionTasks_;
  std::vector<engine::Handle<ResultSkillKeyStyle>> resultKeyStyles_;

  engine::Flags<SkillSelectionStatus> skillSelectionStatus_;
  int selectedSkillSelectionIndex_ = -1;
  int abortedSkillSelections_ = 0;
  engine::TaskHandle startTask_;
  /// The panels announced and not yet closed: the next selection's may come before the last one has ended.
  std::deque<const SkillSelection*> openPanels_;
  const SkillSelectionData* openLayout_ = nullptr;
  std::vector<OfferedCard> skillStyles_;
  std::optional<LevelSkillData> clickedSkill_;
  std::vector<int> selectedSkillIndices_;
  std::vector<engine::Handle<ResultSkillStyle>> resultSkillStyles_;
  std::vector<engine::Handle<SkillStyle>> objectsToDestroy_;
  /// The skills picked in this run, to which the guide no longer points.
  std::set<std::string> skillSelectionGuideNames_;
};

}  // namespace Kestrova
