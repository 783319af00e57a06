#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "framework/Events.h"
#include "playerdata/IUserData.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/roles/RoleNeighbours.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/economy/shop/MiniStoreLoginPoolData.h"

namespace Kestrova {

class MiniCarLevelLoginManager;
class MiniStoreCostBuyStyle;
class MiniStoreLoginDetialParentStyle;
class MiniStoreLoginStyle;
class MiniStoreLoginUserItemStyle;

/// The shop: a panel per draw pool with its keys and draws, the pools' detail popup, and the client copies of the
/// diamond balance and the pools' keys that other screens update after their grants. The player data decides every
/// draw; the copies follow the shop's own rule until the next start or key re-read brings them back in line.
class MiniStoreLoginManager final : public engine::Behaviour,
                                    public IStoreMirrors,
                                    public IStoreActionPopup,
                                    public ICardStore,
                                    public IRoleStore {
 public:
  using MiniStoreLoginPoolData = Kestrova::MiniStoreLoginPoolData;
  using MiniStorePoolItemData = Kestrova::MiniStorePoolItemData;

  /// A kind of heading of the detail popup.
  struct MiniStoreItemDetialParentData {
    static void Describe(engine::Type<MiniStoreItemDetialParentData>& type);

    std::string name;
    /// The heading pool it draws from: its position in `itemDetialParentStyleList`.
    int parentIndex = 0;
    /// The heading's title.
    std::string showValue;
    engine::Handle<MiniStoreLoginDetialParentStyle> parentStyle;
  };

  /// The free headings of one kind, made from its template as needed.
  struct MiniStoreItemParentStylePool {
    /// A free heading, else a clone of the template beside it; shown either way.
    MiniStoreLoginDetialParentStyle* Out();
    /// Hides the heading and keeps it for the next `Out`.
    void PushIn(MiniStoreLoginDetialParentStyle& heading);

    engine::Handle<MiniStoreLoginDetialParentStyle> styleData;
    std::vector<engine::Handle<MiniStoreLoginDetialParentStyle>> styleList;
  };

  static void Describe(engine::Type<MiniStoreLoginManager>& type);

  // What the reward screens use.
  int diamondNum() const override { return diamondNum_; }
  int GetDiamondNum() const { return diamondNum_; }
  void UpdataDimandText(int diamonds) override;
  /// Every panel of that pool reads its keys again.
  void AddKeysEvent(std::uint32_t poolID);
  /// The first panel of that pool name reads its keys again.
  void AddKeysEvent(const std::string& poolName) override;
  MIniStorePopupControl* actionPopup() override { return actionPopup_.get(); }

  // What the card detail's small items use.
  MiniCarLevelLoginDetial* detial() const override { return detial_.get(); }
  void RaiseShowStoreItemDetial() override { showStoreItemDetialEvent.Invoke(); }

  // The role cache's first-time chain.
  /// Raises the first-visit tutorial once, when it is due.
  void FirstStoreUpdateEvent() override;
  bool GetStoreCanCheck() const override { return canStoreCheck; }

  /// Draws n times from the pool, paid with its keys and then diamonds, or free for a watched advert; the panel shows
  /// the result.
  void GetCha(int n, std::uint32_t poolID, bool isFree, MiniStoreLoginStyle* panel);
  /// Re-reads the pool's keys into the panel; with the check it also settles the first visit.
  engine::Task QueryKeys(std::uint32_t poolID, engine::Handle<MiniStoreLoginStyle> panel, bool isCheckFirst);
  /// Forgets the pool's red point.
  void ClearRePointTag(std::uint32_t poolID);

  /// Controls.
  void GetChaAgainOne();
  void GetChaAgainTen();
  /// Shows the next card of the last draw in the large display.
  void ShowNextGetChaCard();
  void SetCheckTeachStart(bool value) { checkTeachStart = value; }
  void InputEventAction();
  /// The pool's tutorial step, raised when it holds keys.
  void FindTargetNameActionEvent(const std::string& poolName);
  void AnalyticsStore(bool isActive);
  /// Lists the pool's cards under their headings.
  void ShowItemDetial(MiniStoreLoginStyle* panel);
  /// Takes back a heading that was hidden.
  void ReverDetialParent(MiniStoreLoginDetialParentStyle* heading);

  // The offer pages; each control builds its page once.
  /// A package for each level the lobby shows.
  void CreateLevelPackage();
  /// The privilege cards of the card tables; only while adverts are offered.
  void CreateCardPrivilege();
  void CreateRechargeDiamdStylePrefab();
  void CheckCreateDailyProduct();
  /// The lobby has listed its levels.
  void SetLevelIndicesActive() { levelIndicesActive = true; }

  engine::Handle<MiniCarLevelLoginManager> cardManager;
  /// The panel templates, by a pool's `styleIndex`.
  std::vector<engine::Handle<MiniStoreLoginStyle>> storeStyleList;
  std::vector<MiniStoreLoginPoolData> storeLoginData;
  std::unordered_map<std::string, MiniStoreLoginPoolData> storeDic;
  engine::Handle<engine::ui::Text> diamondText;
  int diamondNum_ = 0;
  /// Appended to a card's display name for the large display.
  std::string bigPrefabSuffix;
  engine::Event<> firstActiveEvent, unFirstActiveEvent;
  engine::Event<> InputActiveEvent;
  engine::Event<> rePointOpen, rePointClose;
  engine::Event<> OneGetChaEndCardEvent, TenGetChaEndCardEvent, finalTenGetChaEvent;
  /// The gold that a draw gave beside its cards, as decimal text, so that the drawn cards show it with them.
  Nerq::UI::StringEvent drawGoldEvent;
  engine::Event<> nextGetChaHasEnghtOneKeyOrDiamdEvent, nextGetChaNoEnghtOneKeyOrDiamdEvent,
      nextGetChaHasEnghtTenKeyOrDiamdEvent, nextGetChaNoEnghtTenKeyOrDiamdEvent;
  int currentGetChaIndex = 0;
  std::vector<engine::Handle<MiniStoreLoginUserItemStyle>> tenGetChaList;
  /// The panel of the last draw.
  engine::Handle<MiniStoreLoginStyle> gechaStyle;
  std::vector<engine::Handle<MiniStoreLoginStyle>> currentStoreStyleList;
  /// Shown while the shop waits for the player data.
  engine::Handle<engine::SceneObject> loading;
  /// The pools that hold keys.
  std::vector<std::uint32_t> rePointOpenList;
  bool checkTeachStart = false;
  bool firstStoreCheckEvent = false;
  /// The shop's state has arrived.
  bool canStoreCheck = false;
  bool hasDoneFirstStore = false;
  bool StoreLoginOpen = false;
  bool useAds = false;

  // The detail popup.
  engine::Handle<MIniStorePopupControl> actionPopup_;
  engine::Handle<engine::ui::Text> poolDetialTitle;
  std::vector<MiniStoreItemDetialParentData> itemDetialParentStyleList;
  std::unordered_map<std::string, MiniStoreItemDetialParentData> itemDetialParentStyleDic;
  /// The template of a card cell.
  engine::Handle<MiniStoreLoginUserItemStyle> storeItemStyle;
  std::vector<engine::Handle<MiniStoreLoginUserItemStyle>> itemActiveStylePools, itemUnActiveStylePools;
  std::vector<MiniStoreItemParentStylePool> itemDetialParenbtStylePools;
  engine::Event<> showStoreItemDetialEvent;
  engine::Handle<MiniCarLevelLoginDetial> detial_;

  // The offer pages.
  bool createLevelPacack = false;
  bool hasCreatePrivilegeCard = false;
  bool hasCreateRechargeStyle = false;
  bool hasCreateDailyProduct = false;
  /// The content-table names of the level packages' displays, by position.
  std::vector<std::string> packagePrefabTargetNameList;
  engine::Handle<MiniStoreCostBuyStyle> packageStyle;
  /// Chosen by a privilege card row's `styleIndex`.
  std::vector<engine::Handle<MiniStoreCostBuyStyle>> storePrivilegeCardStyles;
  /// One diamond pack per name: pack i sells as level i until it is first bought, and as level i + 6 after.
  std::vector<std::string> rechargeDiamdPrefabTargetNameList;
  engine::Handle<MiniStoreCostBuyStyle> rechargeDiamondStyle;
  engine::Handle<MiniStoreCostBuyStyle> dailyProductStyle;
  engine::Handle<MiniStoreCostBuyStyle> diamondBuyGoldStyle;
  bool levelIndicesActive = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void Init();
  void BuildDetialTables();
  void AwakeStore(std::span<const UserRewardData> rewards);
  void ApplyStore(const IUserData::Purchases& answer);
  void ApplyKeys(const IUserData::Purchases& answer, MiniStoreLoginStyle& panel, bool isCheckFirst);
  void ApplyDraw(const std::optional<std::vector<UserItem>>& items, int n, bool isFree, MiniStoreLoginStyle& panel);
  void ShowRePoint();
  /// Reads a paid offer's state, collects what was bought and not yet collected, and makes its card when asked to.
  void CreateStorePackage(PurchaseType type, int level, bool isPackage, bool isMakeCard,
                          engine::Handle<MiniStoreCostBuyStyle> style, engine::Handle<engine::SceneObject> display);
  void ApplyStorePackage(const IUserData::PurchaseItems& answer, PurchaseType type, int level, bool isPackage,
                         bool isMakeCard, MiniStoreCostBuyStyle* style, engine::SceneObject* display);
  engine::Task LevelPackagesTask();
  engine::Task RechargeTask();
  void ApplyRecharge(const std::vector<IPurchaseData::Output>& outputs);
  void ApplyProducts(const std::vector<UserProduct>& products);
  void SetLoading(bool isShown);

  engine::ListenerToken awakeToken_{}, levelsToken_{};
};

}  // namespace Kestrova
