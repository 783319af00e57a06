#include "tests/support/game/Bot.h"
#include "tests/support/game/MenuNotes.h"

namespace {

using engine::Key;

/// Does whatever a player could, in no sensible order and at any frame rate.
class Monkey {
 public:
  Monkey(test::Game& game, std::uint32_t seed) : game_(game), random_(engine::Random::FromIndex(seed)) {}

  void Act() {
    const int roll = random_.NextInt(100);
    if (roll < 20) return TapControl();
    if (roll < 30) return game_.finger().Tap(AnyPoint());
    if (roll < 40) return Drag();
    if (roll < 50) return game_.Steer(random_.NextPointInDisc());
    if (roll < 60) return game_.HoldKey(AnyOf({Key::Space, Key::LeftShift, Key::Return, Key::Escape}), Toss());
    if (roll < 63) return LookAway();
    if (roll < 70) return PlayProperly();
    game_.Step(random_.NextInt(1, 12), AnyOf({0.f, 0.001f, 0.016f, 0.033f, 0.1f, 3.f}));
  }

  /// The names of the controls that it has tapped.
  std::set<std::string> tapped;

 private:
  template <class T>
  T AnyOf(std::initializer_list<T> choices) {
    return choices.begin()[random_.NextInt(std::ssize(choices))];
  }
  bool Toss() { return random_.NextInt(2) == 0; }
  glm::vec2 AnyPoint() { return random_.NextPoint({}, glm::vec3(engine::Screen::kFirstSize, 0)); }

  /// Often twice, as an impatient player does.
  void TapControl() {
    const std::vector<engine::SceneObject*> controls = game_.Controls();
    if (controls.empty()) return;
    engine::SceneObject& control = *controls[random_.NextInt(std::ssize(controls))];
    tapped.insert(control.name());
    const glm::vec2 point = test::CenterOf(control);
    game_.finger().Tap(point);
    if (Toss()) game_.finger().Tap(point);
  }

  void Drag() {
    game_.finger().Press(AnyPoint());
    game_.finger().MoveBy(random_.NextPointInDisc() * 400.f, random_.NextInt(1, 6));
    game_.finger().Lift();
  }

  /// Or it would seldom see a card or the end of a stage, nor find its way out of the lobby's many pages.
  void PlayProperly() {
    if (game_.IsIn("Login")) return TapIfThere({"LevelsTab", "Play"});
    test::Bot(game_, random_.NextBits()).Play(4);
  }

  void TapIfThere(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      engine::SceneObject* control = game_.Find(name);
      if (!control || !game_.CanTap(*control)) return;
      tapped.insert(control->name());
      game_.finger().Tap(*control);
      game_.Step();
    }
  }

  void LookAway() { game_.PutAway(random_.NextInt(30)); }

  test::Game& game_;
  engine::Random random_;
};

/// Whether she runs when the stick is held, one way or the other.
bool RunsWhenSteered(test::Game& game) {
  for (const glm::vec2& direction : {glm::vec2(1, 0), glm::vec2(-1, 0)}) {
    const std::optional<glm::vec3> before = test::HeroIn(game.Look());
    game.Steer(direction);
    game.StepSeconds(0.3f);
    game.Steer({});
    const std::optional<glm::vec3> after = test::HeroIn(game.Look());
    if (before && after && glm::distance(*before, *after) > 0.3f) return true;
  }
  return false;
}

/// Whether a sensible player, taking over, gets the game going again: in a level she runs when steered, and the
/// lobby's pictures move.
bool CanPlayOn(test::Game& game) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    game.StepSeconds(1);
    if (game.IsIn("Login") ? game.Moves("") : RunsWhenSteered(game)) return true;
    test::Bot(game).Play(1);
    // Stay answers the pause's question whether to leave, which covers its menu. A lobby's window, such as the one
    // that shows what was just given, covers the tabs until it is closed. The levels page has a picture that moves.
    for (const char* name : {"Resume", "Restart", "Quit", "Stay", "Close", "LevelsTab"}) {
      engine::SceneObject* button = game.Find(name);
      if (!button || !game.CanTap(*button)) continue;
      game.finger().Tap(*button);
      break;
    }
  }
  return false;
}

class Monkeys : public testing::TestWithParam<int> {};

TEST_P(Monkeys, BreakNothingAndLeaveNoClockFrozen) {
  const std::uint32_t seed = GetParam();
  test::Game game({.seed = seed});
  Monkey monkey(game, seed);
  for (int spell = 1; spell <= 24; ++spell) {
    for (int act = 0; act < 60; ++act) monkey.Act();
    test::TakeMenuNotes();
    if (spell % 8 == 0) {
      game.Relaunch();
      game.PassHours(3);
      game.EnterLevel(spell / 8, seed % 2);
    }
    ASSERT_TRUE(CanPlayOn(game)) << "after spell " << spell;
    test::TakeMenuNotes();
  }
  EXPECT_THAT(monkey.tapped, testing::IsSupersetOf({"PauseButton", "Resume", "Restart", "Quit", "Play"}));
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkeys, testing::Range(1, 4), testing::PrintToStringParamName());

}  // namespace
