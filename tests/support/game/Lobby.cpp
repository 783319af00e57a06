/*
 * Plays the menus around a level by tapping widgets named by path and reading back what the
 * screens show. TapAndSettle waits through Settle, while both reward windows and the draw panel go
 * through CloseHoldings, which lists the cells with Holdings before it taps OK. The shop flows
 * start from OpenShop and reach their buttons through RevealOnShelf; a purchase then passes
 * through Pay and CloseRewardPopup. OpenShop and Draw also take the log lines those screens write
 * by design, so that a test is left with the other errors.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/support/game/Game.h"
#include "tests/support/game/MenuNotes.h"

namespace test {
namespace {

constexpr char kRewardPopup[] = "Popups/Rewards/Window/Body";
constexpr char kRunRewards[] = "LoginRewards/Window/Body";
constexpr char kPaymentSheet[] = "PaymentSheet/Window/Body";
constexpr char kDrawPanel[] = "DrawPanel/Window/Body";

}  // namespace

void Game::PlayALevelAndLeaveIt() {
  Tap("Play");
  AwaitScene("Level1");
  LeaveTheLevel();
}

int Game::HealthBroughtIntoALevel() {
  Open("LevelsTab");
  Tap("Play");
  AwaitScene("Level1");
  Step(5);
  const int health = NumberAt("HeroBar/Number");
  EnterLobby();
  return health;
}

void Game::Settle() {
  // A veil that goes up only a frame or so after the tap would be missed if the wait began at
  // once.
  Step(2);
  Await("the veil to lift", [&] { return !Find("Busy/Veil"); });
}

void Game::TapAndSettle(std::string_view path) {
  Tap(path);
  Settle();
}

void Game::OpenAndSettle(std::string_view path) {
  TapAndSettle(path);
  StepSeconds(kPopUpSeconds);
}

// Hidden children are left out, and a parent that is not found gives an empty list rather than an
// error.
std::vector<engine::SceneObject*> Game::Cells(std::string_view parent) const {
  std::vector<engine::SceneObject*> cells;
  if (engine::SceneObject* found = Find(parent)) {
    for (engine::SceneObject& child : found->children()) {
      if (child.activeInHierarchy()) cells.push_back(&child);
    }
  }
  return cells;
}

std::vector<std::string> Game::Holdings(std::string_view grid) const {
  std::vector<std::string> holdings;
  for (engine::SceneObject* cell : Cells(grid)) {
    // A cell holds the picture of what it gives, named after it, with its count.
    for (engine::SceneObject& held : cell->children()) {
      if (!held.activeInHierarchy()) continue;
      // A piece of gear comes alone, with no count.
      const engine::SceneObject* count = held.Find("Count/Text");
      // A missing, hidden or empty count leaves the name alone: a child "Gem" showing 50 gives
      // "Gem 50", one without a count just "Gem".
      const std::string shown = count && count->activeInHierarchy() ? count->Get<engine::ui::Text>()->text() : "";
      holdings.push_back(shown.empty() ? std::string(held.name()) : fmt::format("{} {}", held.name(), shown));
    }
  }
  return holdings;
}

std::vector<std::string> Game::CloseRewardPopup() { return CloseHoldings(kRewardPopup, "Cells"); }

std::vector<std::string> Game::TakeRewards() { return CloseHoldings(kRunRewards, "Cells"); }

std::vector<std::string> Game::CloseHoldings(std::string_view body, std::string_view grid) {
  const std::string ok = fmt::format("{}/OK", body);
  Await(fmt::format("the window of {}", body), [&] { return Find(ok); });
  StepSeconds(kPopUpSeconds);
  // Read while the window is still up, since OK is what closes it.
  std::vector<std::string> holdings = Holdings(fmt::format("{}/{}", body, grid));
  Tap(ok);
  StepSeconds(kCoinFlightSeconds);
  return holdings;
}

void Game::CollectTodaysSignIn() {
  Open("SignInButton");
  TapAndSettle("Days/Content/Day/Collect");
  CloseRewardPopup();
  Tap("SignInPanel/Window/Close");
  StepSeconds(kPopUpSeconds);
}

std::string Game::Pay() {
  const std::string confirm = fmt::format("{}/Confirm", kPaymentSheet);
  Await("the payment sheet", [&] { return Find(confirm); });
  // Taken before the confirming tap, while the sheet still shows both texts.
  const std::string named = fmt::format("{} {}", TextAt(fmt::format("{}/Item", kPaymentSheet)),
                                        TextAt(fmt::format("{}/Price", kPaymentSheet)));
  StepSeconds(kPopUpSeconds);
  TapAndSettle(confirm);
  return named;
}

void Game::OpenShop() {
  Tap("ShopTab");
  Await("the offers", [&] { return Find("Privileges/Row/Ware") && Find("Gems/Row/Ware"); });
  StepSeconds(1);
  TakeMenuNotes();
}

void Game::RevealOnShelf(engine::SceneObject& widget) {
  engine::SceneObject& shelves = *Find("ShopPage/Shelves");
  // Each drag moves by the widget's distance in y from the middle of the shelves, at most 250 at a
  // time. If the list follows the finger, a distance of 600 takes drags of 250, 250 and 100, or
  // fewer when the widget can be tapped sooner.
  for (int drag = 0; drag < 20 && !CanTap(widget); ++drag) {
    const glm::vec2 middle = CenterOf(shelves);
    finger().Press(middle);
    // Slowly, and held still before the lift, so that the list does not fly on.
    finger().MoveBy({0, std::clamp(middle.y - CenterOf(widget).y, -250.0f, 250.0f)}, 30);
    finger().MoveBy({0, 0}, 10);
    finger().Lift();
    StepSeconds(1);
  }
  if (!CanTap(widget)) throw engine::Error("The shelves do not bring {} into reach", widget.name());
}

void Game::TapOnShelf(engine::SceneObject& widget) {
  RevealOnShelf(widget);
  finger().Tap(widget);
  Settle();
}

void Game::TapOnShelf(std::string_view path) {
  Await(path, [&] { return Find(path); });
  TapOnShelf(*Find(path));
}

std::vector<std::string> Game::Draw(std::string_view button) {
  TapOnShelf(button);
  std::vector<std::string> drawn = CloseHoldings(kDrawPanel, "Drawn/Content");
  TakeMenuNotes();
  return drawn;
}

std::vector<std::string> Game::DrawFromTheNest() {
  OpenShop();
  TapOnShelf("Packs/Row/Ware/Buy");
  Pay();
  CloseRewardPopup();
  return Draw("Pools/Pool/Ten");
}

}  // namespace test
