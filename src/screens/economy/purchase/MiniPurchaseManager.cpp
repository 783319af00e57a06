/*
 * Keeps the client's view of what the player has bought and drives purchases from the ledger to
 * the reward popup. The lobby's start event leads to one query per item, whose answers set the
 * owned flags and collect what is still outstanding. A purchase is recorded in the ledger first,
 * then its rewards are collected, then flags and cards are updated, and the rewards are dispatched
 * last. Beside that, a listener on the lobby's gold fills the gold bank, which waits for its own
 * query before it counts. Service callbacks hold the manager by handle and stop when it is gone.
 */
#include "screens/economy/purchase/MiniPurchaseManager.h"

#include <charconv>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/storage/Preferences.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/economy/purchase/MiniStoreCostBuyStyle.h"
#include "screens/economy/purchase/RewardDispatch.h"
#include "screens/services/MenuCalls.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

ITravelPrivileges* Travel() { return FindNeighbour<ITravelPrivileges>(); }

/// Ends on the first frame in which `Service` is there beside the player-data service and the player. Every paid
/// item call asks the player-data service at some point, so it is waited for even where another service is named.
template <class Service>
engine::Task WaitForUserDataAnd() {
  co_await WaitForUserData();
  // The player data is awaited again inside the loop because it could be gone by the frame in
  // which Service appears. Nothing suspends after the last check, so callers may dereference all
  // of them at once.
  while (!Service::instance()) {
    co_await engine::NextFrame();
    co_await WaitForUserData();
  }
}

}  // namespace

// The function is taken by value so that it lives in this coroutine's frame; a caller's temporary
// lambda may be gone by the time the wait ends.
engine::Task CallPurchaseData(std::function<engine::Task(IUserData&, IPurchaseData&, std::uint32_t)> start) {
  co_await WaitForUserDataAnd<IPurchaseData>();
  co_await start(*IUserData::instance(), *IPurchaseData::instance(), *LoginManager::userID());
}

engine::Task CallAdvertisementData(std::function<engine::Task(IAdvertisementData&, std::uint32_t)> start) {
  co_await WaitForUserDataAnd<IAdvertisementData>();
  co_await start(*IAdvertisementData::instance(), *LoginManager::userID());
}

void MiniPurchaseManager::Describe(engine::Type<MiniPurchaseManager>& type) {
  type.Field("warOrderManager", &MiniPurchaseManager::warOrderManager)
      .Field("fundManager", &MiniPurchaseManager::fundManager)
      .Field("lockSkill", &MiniPurchaseManager::lockSkill)
      .Field("loading", &MiniPurchaseManager::loading)
      .Field("firstChangeStyleOne", &MiniPurchaseManager::firstChangeStyleOne)
      .Field("firstChangeStyleTwo", &MiniPurchaseManager::firstChangeStyleTwo)
      .Field("firstChangeStyleThree", &MiniPurchaseManager::firstChangeStyleThree)
      .Field("goldBankStyle", &MiniPurchaseManager::goldBankStyle)
      .Field("goldBankPrefabTargetName", &MiniPurchaseManager::goldBankPrefabTargetName)
      .Field("goldBankProValue", &MiniPurchaseManager::goldBankProValue)
      .Field("goldBankRefreshDayText", &MiniPurchaseManager::goldBankRefreshDayText)
      .Field("goldBankUnFull", &MiniPurchaseManager::goldBankUnFull)
      .Field("goldBankFull", &MiniPurchaseManager::goldBankFull)
      .Field("nextDayAddHourGoldBank", &MiniPurchaseManager::nextDayAddHourGoldBank)
      .Method("BuyPurchaseToFirstCharge", &MiniPurchaseManager::BuyPurchaseToFirstCharge)
      .Method("CheckCreateFirstChange", &MiniPurchaseManager::CheckCreateFirstChange)
      .Method("CreateGoldBank", &MiniPurchaseManager::CreateGoldBank);
}

engine::Handle<MiniPurchaseManager>& MiniPurchaseManager::instance() {
  return engine::Global<engine::Handle<MiniPurchaseManager>>();
}

// A later manager leaves the shared slot alone while the first one is there, but still listens for
// the lobby's start.
void MiniPurchaseManager::OnCreate() {
  if (!instance()) instance() = this;
  onAwake_ =
      LoginManager::onAwake().Add(this, [this](std::span<const UserRewardData> rewards) { QueryPurchasItem(rewards); });
}

void MiniPurchaseManager::OnDestroy() {
  LoginManager::onAwake().Remove(onAwake_);
  // onGold_ holds a token only once hasAddGoldEnabe is set, and the cast gives null when the lobby
  // was destroyed first, so the listener is removed only from a lobby that still exists.
  if (auto* lobby = dynamic_cast<LoginManager*>(goldSource_.get()); lobby && hasAddGoldEnabe) {
    lobby->onGoldChanged().Remove(onGold_);
  }
}

// Gives the flag's address so that one switch serves reading and writing. The result is null for
// types without a flag, such as Level and Diamond, and for a first-charge level outside 0 to 2;
// the other types ignore the level.
bool* MiniPurchaseManager::OwnedFlag(PurchaseType type, int level) {
  switch (type) {
    case PurchaseType::FirstCharge:
      return level == 0   ? &FirstChageSignInOne_
             : level == 1 ? &FirstChageSignInTwo_
             : level == 2 ? &FirstChageSignInThree_
                          : nullptr;
    case PurchaseType::AdvertisingFreeCard:
      return &advertisingFreeCard_;
    case PurchaseType::DiamondCard:
      return &diamondCard_;
    case PurchaseType::MonthlyCard:
      return &monthlyCard_;
    case PurchaseType::SweepCard:
      return &sweepCard_;
    case PurchaseType::Fund:
      return &fund_;
    case PurchaseType::Pass:
      return &warOrderPass_;
    case PurchaseType::GoldBank:
      return &goldBank_;
    default:
      return nullptr;
  }
}

bool MiniPurchaseManager::QueryPurchaseItemFormMiniManager(PurchaseType type, int level) const {
  const bool* owned = const_cast<MiniPurchaseManager*>(this)->OwnedFlag(type, level);
  return owned && *owned;
}

MiniStoreFirstChangeCostStyle* MiniPurchaseManager::FirstChangeCard(int level) const {
  const engine::Handle<MiniStoreFirstChangeCostStyle>* card = level == 0   ? &firstChangeStyleOne
                                                              : level == 1 ? &firstChangeStyleTwo
                                                              : level == 2 ? &firstChangeStyleThree
                                                                           : nullptr;
  return card ? card->get() : nullptr;
}

IPaidTrack* MiniPurchaseManager::Track(const engine::Handle<engine::SceneObject>& holder) const {
  return holder ? holder->Get<IPaidTrack>() : nullptr;
}

void MiniPurchaseManager::SetLoading(bool isShown) {
  if (loading) loading->SetActive(isShown);
}

// The queries run as separate tasks, so nothing may rely on the order of their answers.
// ListenToGold can start at once because Bank waits for the gold bank's answer.
void MiniPurchaseManager::QueryPurchasItem(std::span<const UserRewardData>) {
  QueryItem(PurchaseType::AdvertisingFreeCard, 0, true);
  for (int level = 0; level < 3; ++level) QueryItem(PurchaseType::FirstCharge, level, true);
  QueryItem(PurchaseType::DiamondCard, 0, false);
  QueryItem(PurchaseType::MonthlyCard, 0, true);
  QueryItem(PurchaseType::SweepCard, 0, true);
  QueryItem(PurchaseType::Fund, 0, true);
  if (IPaidTrack* pass = Track(warOrderManager)) pass->QueryFundOrWarOrderPass(PurchaseType::Pass);
  if (IPaidTrack* fund = Track(fundManager)) fund->QueryFundOrWarOrderPass(PurchaseType::Fund);
  QueryItem(PurchaseType::GoldBank, 0, false);
  StartTask(ListenToGold());
}

// needsLedger changes only what is waited for, not what is asked: both branches make the same
// query and the ledger argument stays unused.
void MiniPurchaseManager::QueryItem(PurchaseType type, int level, bool needsLedger) {
  const engine::Handle<MiniPurchaseManager> self(this);
  const auto query = [self, type, level](IUserData& data) {
    return data.QueryPurchaseItems(type, level, [self, type, level](IUserData::PurchaseItems answer) {
      if (!self) return;
      if (type == PurchaseType::GoldBank)
        self->OnGoldBank(answer);
      else
        self->OnItem(type, level, answer);
    });
  };
  if (needsLedger)
    StartTask(CallPurchaseData([query](IUserData& data, IPurchaseData&, std::uint32_t) { return query(data); }));
  else
    StartTask(CallUserData([query](IUserData& data, std::uint32_t) { return query(data); }));
}

void MiniPurchaseManager::OnItem(PurchaseType type, int level, const IUserData::PurchaseItems& answer) {
  using Status = IUserData::PurchaseItems::Status;
  // Any status but Invalid counts as owned. Purchased leads to a collection as well, so a purchase
  // left in that state by an earlier run is finished at this start.
  if (bool* owned = OwnedFlag(type, level)) *owned = answer.status != Status::Invalid;
  if (answer.status == Status::Purchased) CollectRewardsItem(type, level);
  if (type == PurchaseType::AdvertisingFreeCard) {
    if (ITravelPrivileges* travel = Travel()) travel->SetAbsFreeCard();
  } else if (type == PurchaseType::SweepCard) {
    if (ITravelPrivileges* travel = Travel()) travel->SetSweepCard();
  }
}

// A refusal comes back as an empty expiry and ends here without a message. If the manager is gone
// before the answer, no collection starts; OnItem takes it up at a later start if the item is then
// answered as Purchased.
void MiniPurchaseManager::BuyPurchaseToHaveLevel(PurchaseType type, int level) {
  const engine::Handle<MiniPurchaseManager> self(this);
  StartTask(CallPurchaseData([self, type, level](IUserData&, IPurchaseData& ledger, std::uint32_t id) {
    return ledger.Buy(id, type, level, [self, type, level](std::optional<std::int64_t> expiry) {
      if (self && expiry) self->OnBought(type, level);
    });
  }));
}

void MiniPurchaseManager::OnBought(PurchaseType type, int level) {
  switch (type) {
    case PurchaseType::FirstCharge:
      if (bool* owned = OwnedFlag(type, level)) *owned = true;
      CollectRewardsItem(type, level);
      break;
    case PurchaseType::AdvertisingFreeCard:
    case PurchaseType::DiamondCard:
    case PurchaseType::MonthlyCard:
    case PurchaseType::SweepCard:
    case PurchaseType::Fund:
    case PurchaseType::Pass:
    case PurchaseType::GoldBank:
      // The types listed above have a flag whatever the level, so the pointer below is
      // dereferenced without a test. A type added to this group needs its case in OwnedFlag first.
      CollectRewardsItem(type, level);
      *OwnedFlag(type, level) = true;
      break;
    default:
      // Level packages and diamond packs are collected by their offer cards.
      break;
  }
}

void MiniPurchaseManager::CollectRewardsItem(PurchaseType type, int level) {
  // Comes down again on a null answer below, on an empty list in OnCollected, or at the end of
  // CollectReawrd. It is a plain switch, not a count, so the first of several overlapping requests
  // to finish hides it.
  SetLoading(true);
  const engine::Handle<MiniPurchaseManager> self(this);
  StartTask(CallUserData([self, type, level](IUserData& data, std::uint32_t) {
    return data.CollectPurchaseItem(type, level, [self, type, level](UserRewards rewards) {
      if (!self) return;
      if (!rewards) {
        self->SetLoading(false);
        engine::LogError("null");
        return;
      }
      self->OnCollected(type, level, *rewards);
    });
  }));
}

// An empty list still updates flags and cards, so ownership is recorded even when the item brings
// nothing at once; a null answer does not get this far.
void MiniPurchaseManager::OnCollected(PurchaseType type, int level, const std::vector<UserReward>& rewards) {
  switch (type) {
    case PurchaseType::FirstCharge:
      // The offer's due tokens are collected also where the scene has no card for its level.
      if (bool* owned = OwnedFlag(type, level)) {
        *owned = true;
        MiniStoreFirstChangeCostStyle* card = FirstChangeCard(level);
        CollectDailyReward(PurchaseType::FirstCharge, level, card);
        if (card) card->SetFirstChangeUpdate(level, true, 0);
      }
      break;
    case PurchaseType::AdvertisingFreeCard:
      advertisingFreeCard_ = true;
      if (ITravelPrivileges* travel = Travel()) travel->SetAbsFreeCard();
      break;
    case PurchaseType::DiamondCard:
      diamondCard_ = true;
      break;
    case PurchaseType::MonthlyCard:
      monthlyCard_ = true;
      break;
    case PurchaseType::SweepCard:
      if (ITravelPrivileges* travel = Travel()) travel->SetSweepCard();
      sweepCard_ = true;
      break;
    case PurchaseType::Fund:
      fund_ = true;
      if (IPaidTrack* track = Track(fundManager)) track->UpdateAfterBuyPass(level, true);
      break;
    case PurchaseType::Pass:
      if (IPaidTrack* track = Track(warOrderManager)) track->UpdateAfterBuyPass(level, true);
      break;
    case PurchaseType::GoldBank:
      goldBank_ = true;
      // Must run before CollectReawrd below: it reads alwGoldCount as it stood before the reward
      // and sets the target that keeps this gold out of the bank. In the other order the emptied
      // bank could start filling with its own contents.
      BuyGoldBankUpdate(rewards);
      break;
    default:
      break;
  }
  if (rewards.empty())
    SetLoading(false);
  else
    CollectReawrd(rewards);
}

void MiniPurchaseManager::CollectReawrd(std::span<const UserReward> rewards) {
  ShowCollectRewardItem(DispatchRewards(rewards));
  SetLoading(false);
}

void MiniPurchaseManager::ShowCollectRewardItem(const std::vector<Mini_UnLockSkill::Skill>& skills) {
  if (lockSkill) lockSkill->Show(skills);
}

// Card and manager have separate handles, since a card can go while the manager stays. The
// collected flags are then still set, and GetDaliyTokenReward reads them to hold back a second
// request. An empty token list raises neither event.
void MiniPurchaseManager::QueryDailyReward(PurchaseType type, int level, MiniStoreCostBuyStyle* card) {
  const engine::Handle<MiniPurchaseManager> self(this);
  const engine::Handle<MiniStoreCostBuyStyle> target(card);
  StartTask(CallUserData([self, type, level, target](IUserData& data, std::uint32_t) {
    return data.QueryPurchaseTokens(type, level, [self, type, target](IUserData::PurchaseTokens answer) {
      if (!self) return;
      for (const UserPurchaseToken& token : answer.values) {
        // Only owned cards ask, so a locked token is one taken today: the service answers Collected only once a
        // token has run out, which a daily card's never does.
        if (token.flag.Has(UserPurchaseToken::Flag::Collected) || token.flag.Has(UserPurchaseToken::Flag::Locked)) {
          if (type == PurchaseType::MonthlyCard) self->monthlyCardHasCollect_ = true;
          if (type == PurchaseType::DiamondCard) self->diamdCardHasCollect_ = true;
          if (target) target->hasCollectEvent.Invoke();
        } else if (target) {
          target->canCollectEvent.Invoke();
        }
      }
    });
  }));
}

void MiniPurchaseManager::CollectDailyReward(PurchaseType type, int level, MiniStoreCostBuyStyle* card) {
  const engine::Handle<MiniPurchaseManager> self(this);
  const engine::Handle<MiniStoreCostBuyStyle> target(card);
  StartTask(CallUserData([self, type, level, target](IUserData& data, std::uint32_t) {
    return data.CollectPurchaseToken(type, level, [self, type, level, target](UserRewards rewards) {
      if (!self) return;
      if (rewards && !rewards->empty()) {
        if (type == PurchaseType::MonthlyCard) self->monthlyCardHasCollect_ = true;
        if (type == PurchaseType::DiamondCard) self->diamdCardHasCollect_ = true;
        self->CollectReawrd(*rewards);
        // The parameter is the base card type, so the tick needs the cast, which gives null for a
        // missing or destroyed card; the rewards are shown all the same.
        if (type == PurchaseType::FirstCharge) {
          // The day that was due gets its tick; after a purchase that is the first.
          if (auto* firstCharge = dynamic_cast<MiniStoreFirstChangeCostStyle*>(target.get()))
            firstCharge->SetFirstChangeUpdate(level, true, firstCharge->dueDay());
        } else if (target && (type == PurchaseType::DiamondCard || type == PurchaseType::MonthlyCard)) {
          target->hasCollectEvent.Invoke();
        }
      }
      self->SetLoading(false);
    });
  }));
}

void MiniPurchaseManager::CheckCreateFirstChange() {
  if (hasCreateFirstChange) return;
  // Set before the requests go out, because the answers add cells to the cards: a second call
  // while they are pending would place the items twice.
  hasCreateFirstChange = true;
  const engine::Handle<MiniPurchaseManager> self(this);
  for (int level = 0; level < 3; ++level) {
    // Read now and kept for the answer, so ownership must be known before this is called. A card
    // bought later is brought up to date through SetFirstChangeUpdate.
    const bool owned = QueryPurchaseItemFormMiniManager(PurchaseType::FirstCharge, level);
    const engine::Handle<MiniStoreFirstChangeCostStyle> card(FirstChangeCard(level));
    StartTask(CallUserData([level, owned, card](IUserData& data, std::uint32_t) {
      return data.QueryPurchaseTokens(
          PurchaseType::FirstCharge, level, [level, owned, card](IUserData::PurchaseTokens answer) {
            if (!card) return;
            for (std::size_t j = 0; j < answer.values.size(); ++j) {
              const UserPurchaseToken& token = answer.values[j];
              // Tokens flagged Collected, nothing and Locked, in that order, give an owned offer a
              // tick on day 0, a collectable day 1 and a plain day 2. An unowned offer gets
              // neither mark on any day.
              const bool isCollected = owned && token.flag.Has(UserPurchaseToken::Flag::Collected);
              const bool canCollect = owned && !isCollected && !token.flag.Has(UserPurchaseToken::Flag::Locked);
              card->SetFirstChangeData(owned, level, MiniStoreCostBuyStyle::ItemsOf(token.rewards), static_cast<int>(j),
                                       isCollected, canCollect);
            }
          });
    }));
  }
}

void MiniPurchaseManager::OnUpdate() {
  // Capturing this is enough, because the action runs, if at all, before GetDateTimeNextDay
  // returns.
  const std::uint32_t seconds = GetDateTimeNextDay(kGoldBankKey, nextDayAddHourGoldBank, [this] {
    if (goldBankStyle) goldBankStyle->noBeSellEvent.Invoke();
  });
  UpdateTimeText(seconds, goldBankRefreshDayText.get());
}

std::uint32_t MiniPurchaseManager::GetDateTimeNextDay(const std::string& key, int hours,
                                                      const std::function<void()>& action) {
  engine::Preferences& preferences = engine::Get<engine::Preferences>();
  const engine::DateTime now = engine::Global<engine::Calendar>().LocalNow();
  // This is tomorrow's hour whatever is stored: with hours 5 and the clock at 22:00 on the 10th it
  // is 05:00 on the 11th, 25200 seconds away. The stored instant decides only when action runs.
  const engine::DateTime target = now.date().AddDays(1).AddHours(hours);
  // A text that does not read as a date is as good as none: the next refresh is stored in its place.
  const std::optional<engine::DateTime> stored =
      preferences.HasKey(key) ? engine::DateTime::TryParse(preferences.GetString(key)) : std::nullopt;
  if (!stored) {
    preferences.SetString(key, target.ToText());
  } else if (*stored - now <= 0) {
    engine::LogError("更新");
    action();
    // Moving the instant on keeps the next frame from running action again. After several days
    // away it runs once, not once per day.
    preferences.SetString(key, target.ToText());
  }
  // Tomorrow's midnight is already later than now, so the difference is positive as long as hours
  // is not negative, and the unsigned cast holds.
  return static_cast<std::uint32_t>((target - now) / engine::kTicksPerSecond);
}

void MiniPurchaseManager::UpdateTimeText(std::uint32_t seconds, engine::ui::Text* text) {
  if (!text) return;
  // 3725 seconds give 01:02:05 and 93784 give 26:03:04.
  text->set_text(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60));
}

void MiniPurchaseManager::OnGoldBank(const IUserData::PurchaseItems& answer) {
  using Status = IUserData::PurchaseItems::Status;
  goldValue = answer.exp;
  maxGoldValue = answer.expMax;
  goldBank_ = answer.status != Status::Invalid;
  if (answer.status == Status::Purchased) CollectRewardsItem(PurchaseType::GoldBank, 0);
  // The bank is sold for the day it was bought in: from one refresh to the next. Its validity only ever grows, so it
  // tells nothing of that.
  const engine::Calendar& calendar = engine::Global<engine::Calendar>();
  const engine::DateTime now = calendar.LocalNow();
  engine::DateTime lastRefresh = now.date().AddHours(nextDayAddHourGoldBank);
  // Before today's refresh hour the running day began yesterday. With hour 5, at 03:00 on the 10th
  // it began at 05:00 on the 9th: a bank bought on the 9th at 04:00 is on sale again, one bought
  // at 06:00 is still sold.
  if (lastRefresh > now) lastRefresh = lastRefresh.AddDays(-1);
  const bool isSold = answer.ticks != 0 && calendar.ToLocal(engine::DateTime{answer.ticks}) >= lastRefresh;
  if (!isSold) {
    if (goldBankStyle) goldBankStyle->noBeSellEvent.Invoke();
    // The sale state has just been shown, so an overdue instant is replaced and OnUpdate does not
    // raise the event again. A sold bank keeps its stored instant, which is what puts it back on
    // sale.
    engine::Get<engine::Preferences>().SetString(kGoldBankKey,
                                                 now.date().AddDays(1).AddHours(nextDayAddHourGoldBank).ToText());
  } else if (goldBankStyle) {
    goldBankStyle->hasBeSellEvent.Invoke();
  }
  if (maxGoldValue < goldValue) {
    goldValue = maxGoldValue;
    goldBankFull.Invoke();
  } else {
    (goldValue < maxGoldValue ? goldBankUnFull : goldBankFull).Invoke();
  }
  ShowGoldBankBar();
  // Set last: it releases the waiting Bank tasks, which need both the fill and the cap from this
  // answer.
  hasSetGoldValue = true;
}

engine::Task MiniPurchaseManager::ListenToGold() {
  while (!LoginManager::instance()) co_await engine::NextFrame();
  LoginManager& lobby = *LoginManager::instance();
  // The starting point for increases. Without it, a player holding 5000 who gains 10 would have
  // 5010 banked.
  alwGoldCount = lobby.gold();
  // A repeated lobby start only resets the starting point. Nothing suspends between reading the
  // gold and adding the listener, so no change slips by in between.
  if (!hasAddGoldEnabe) {
    onGold_ = lobby.onGoldChanged().Add(this, [this](std::string gold) { UpdateGoldBankValue(gold); });
    goldSource_ = &lobby;
    hasAddGoldEnabe = true;
  }
}

void MiniPurchaseManager::UpdateGoldBankValue(const std::string& text) {
  int gold = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), gold);
  // Only a text that is a number from end to end counts. Anything else, or a value too large for
  // int, leaves alwGoldCount as it was, so the next readable report covers the whole difference.
  if (error != std::errc() || end != text.data() + text.size()) return;
  // The bank's own gold arrives as increases too, and only what goes beyond the target is banked:
  // with a target of 1500, a report of 1200 banks nothing and a following 1530 banks 30.
  if (InBuyGoldBankType) {
    if (gold >= targetBuyGoldBankCount) {
      InBuyGoldBankType = false;
      BankGold(gold - targetBuyGoldBankCount);
    }
  } else if (gold > alwGoldCount) {
    BankGold(gold - alwGoldCount);
  }
  // Follows decreases as well, so spending takes nothing from the bank and later gains count in
  // full: 1000, 700, 750 banks 50.
  alwGoldCount = gold;
}

void MiniPurchaseManager::BankGold(int gold) { StartTask(Bank(gold)); }

// Before OnGoldBank has answered, the cap is still 0 and the fill would be overwritten, so the
// gain waits. Afterwards 950 of 1000 plus 80 makes 1030, which is stored as 1000 and raises
// goldBankFull.
engine::Task MiniPurchaseManager::Bank(int gold) {
  while (!hasSetGoldValue) co_await engine::NextFrame();
  const int value = goldValue + gold;
  goldValue = std::min(value, maxGoldValue);
  (value < maxGoldValue ? goldBankUnFull : goldBankFull).Invoke();
  ShowGoldBank();
}

void MiniPurchaseManager::ShowGoldBank() {
  if (goldBankStyle && goldBankStyle->valueText)
    goldBankStyle->valueText->set_text(fmt::format("{}/{}", goldValue, maxGoldValue));
  ShowGoldBankBar();
}

// The casts matter: in whole numbers 250 of 1000 would give 0 instead of 0.25.
void MiniPurchaseManager::ShowGoldBankBar() {
  // A bank without a cap shows empty rather than a fraction of nothing.
  if (goldBankProValue)
    goldBankProValue->set_value(maxGoldValue > 0 ? static_cast<float>(goldValue) / static_cast<float>(maxGoldValue)
                                                 : 0);
}

void MiniPurchaseManager::CreateGoldBank() {
  // SetGoldBank clones the prefab under the card, so a second run would add another copy.
  if (hasCreateGoldBank) return;
  hasCreateGoldBank = true;
  Mini_Database* database = Registered<Mini_Database>();
  if (goldBankStyle)
    goldBankStyle->SetGoldBank(goldValue, maxGoldValue,
                               database ? database->GetGameObject(goldBankPrefabTargetName) : nullptr);
}

void MiniPurchaseManager::BuyGoldBankUpdate(std::span<const UserReward> rewards) {
  goldValue = 0;
  (maxGoldValue <= 0 ? goldBankFull : goldBankUnFull).Invoke();
  ShowGoldBank();
  InBuyGoldBankType = true;
  int gold = 0;
  for (const UserReward& reward : rewards) {
    if (reward.type == UserRewardType::Gold) gold += reward.count;
  }
  // The lobby's gold once the bank's contents have been credited: 1000 held and 500 in the reward
  // give 1500. UpdateGoldBankValue banks nothing until this figure is reached.
  targetBuyGoldBankCount = alwGoldCount + gold;
}

}  // namespace Kestrova
