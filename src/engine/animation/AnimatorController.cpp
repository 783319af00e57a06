/*
 * Reads state machines from content, brings their short spellings into one form, and checks them
 * so that animators can run them without testing names again. Read sorts a controller's entries
 * into parameters, further layers and the fields of the first layer. Each layer expands its short
 * forms once loaded, and Check then goes over the controller's finished layers. While playing, an
 * animator calls Weigh for the shares of a state's motions and HoldsFor for the conditions of a
 * transition; both work only on the values passed in and the loaded data, so many animators can
 * share one controller.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"

namespace engine {
namespace {

using Kind = AnimatorParameter::Kind;
using Test = AnimatorCondition::Test;

AnimatorCondition ReadCondition(const Node& node) {
  const std::vector<std::string> words = Split(node.text(), ' ');
  // The value stays 0, so "!Dead" holds while Dead is 0, and a bare "Hit" holds while Hit is
  // anything else.
  if (words.size() == 1 && words[0].starts_with('!')) return {words[0].substr(1), Test::Equals};
  // The spaces matter: "Speed>0.1" is a single word, taken here as a parameter's name, and fails
  // later in CheckParameter unless a parameter is listed so.
  if (words.size() == 1) return {words[0], Test::Differs};

  constexpr std::pair<std::string_view, Test> kTests[] = {
      {"!=", Test::Differs}, {"==", Test::Equals}, {">", Test::Greater}, {"<", Test::Less}};
  const std::optional<float> value = words.size() == 3 ? TryParse<float>(words[2]) : std::nullopt;
  for (const auto& [sign, test] : kTests) {
    // `value` is set only when there are three words, which makes words[1] valid here.
    if (value && words[1] == sign) return {words[0], test, *value};
  }
  throw ContentError(node, "expected a condition like \"Speed > 0.1\", not \"{}\"", node.text());
}

/// The kind of the parameters that a controller lists under a key.
std::optional<Kind> KindListedUnder(std::string_view key) {
  constexpr std::pair<std::string_view, Kind> kLists[] = {
      {"floats", Kind::Float}, {"ints", Kind::Int}, {"bools", Kind::Bool}, {"triggers", Kind::Trigger}};
  for (const auto& [list, kind] : kLists) {
    if (list == key) return kind;
  }
  return {};
}

void ExpandShortForms(AnimatorLayer& layer) {
  for (AnimatorState& state : layer.states) {
    if (state.clip) state.motions.push_back({state.clip});
    // Goes after the written transitions, which therefore win when both apply. With `from` left
    // empty it leads here from any state.
    if (!state.when.empty()) layer.transitions.push_back({.to = state.name, .when = state.when});
  }
  // A second loop puts every `next` behind every `when`, so a condition that holds beats moving on
  // at the end. An exit time of 1 is the end of the first time through.
  for (const AnimatorState& state : layer.states) {
    if (!state.next.empty()) layer.transitions.push_back({.from = state.name, .to = state.next, .exitTime = 1});
  }
}

}  // namespace

/// One condition or a list of them.
template <>
struct Codec<std::vector<AnimatorCondition>> {
  static void Read(const Node& node, std::vector<AnimatorCondition>& conditions, Reader&) {
    std::ranges::transform(node.oneOrMore(), std::back_inserter(conditions), ReadCondition);
  }
};

bool AnimatorCondition::HoldsFor(float actual) const {
  if (test == Test::Greater) return actual > value;
  if (test == Test::Less) return actual < value;
  // One comparison serves both tests: with 3 against 3, Equals gives true == true and holds, while
  // Differs gives true == false and does not.
  return (actual == value) == (test == Test::Equals);
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
  type.Field("from", &AnimatorTransition::from)
      .Required("to", &AnimatorTransition::to)
      .Field("when", &AnimatorTransition::when)
      .Field("exitTime", &AnimatorTransition::exitTime)
      .Field("fade", &AnimatorTransition::fade);
}

void AnimatorState::Motion::Describe(Type<Motion>& type) {
  type.Required("clip", &Motion::clip).Field("at", &Motion::at);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
  type.Required("name", &AnimatorState::name)
      .Field("motions", &AnimatorState::motions)
      .Field("blendX", &AnimatorState::blendX)
      .Field("blendY", &AnimatorState::blendY)
      .Field("speed", &AnimatorState::speed)
      .Field("speedParameter", &AnimatorState::speedParameter)
      .Field("timeParameter", &AnimatorState::timeParameter)
      .Field("behaviours", &AnimatorState::behaviours)
      .Field("clip", &AnimatorState::clip)
      .Field("when", &AnimatorState::when)
      .Field("next", &AnimatorState::next);
}

void AnimatorState::Weigh(glm::vec2 point, std::vector<float>& weights) const {
  // A motion fades out along the line to each of the others, and the faintest of those counts.
  const glm::vec2 axes(!blendX.empty(), !blendY.empty());
  weights.clear();
  float total = 0;
  for (const Motion& motion : motions) {
    float weight = 1;
    for (const Motion& other : motions) {
      // An axis without a parameter is zeroed, so distances along it do not count.
      const glm::vec2 line = (other.at - motion.at) * axes;
      // The motion itself, or another at the same place, gives a line without length, which must
      // not become a divisor. Motions that share a place end up with equal shares.
      if (!IsSet(LengthSquared(line))) continue;
      // The running weight is the upper limit, which keeps the minimum. With motions at 0, 1 and 3
      // and the point at 2, the first falls to 0 and the others to 0.5 each.
      weight = Clamp(1 - glm::dot(point - motion.at, line) / LengthSquared(line), 0, weight);
    }
    total += weights.emplace_back(weight);
  }
  // If every motion has faded out, they share equally instead of dividing by zero.
  for (float& weight : weights) weight = IsSet(total) ? weight / total : 1.0f / motions.size();
}

void AnimatorLayer::Describe(Type<AnimatorLayer>& type) {
  type.Required("states", &AnimatorLayer::states)
      .Field("transitions", &AnimatorLayer::transitions)
      .Field("weight", &AnimatorLayer::weight)
      .Field("fade", &AnimatorLayer::fade)
      .AfterLoad(ExpandShortForms);
}

int AnimatorLayer::IndexOf(std::string_view stateName) const {
  const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
  // Of several states with one name, the first is found.
  return found == states.end() ? -1 : found - states.begin();
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
  type.ReadWith(&AnimatorController::Read).AfterLoad([](const AnimatorController& controller) {
    for (const AnimatorLayer& layer : controller.layers_) controller.Check(layer);
  });
}

std::shared_ptr<AnimatorController> AnimatorController::Playing(std::shared_ptr<AnimationClip> clip) {
  auto controller = std::make_shared<AnimatorController>();
  // Skips Read and Check, so the caller must pass a clip. The lone motion always gets the whole
  // share.
  controller->layers_.emplace_back().states.emplace_back().motions.push_back({std::move(clip)});
  return controller;
}

void AnimatorController::Read(const Node& node, Reader& reader) {
  Node firstLayer(Node::Kind::Map, node.location);
  for (const Node& entry : node.entries()) {
    if (const std::optional<Kind> kind = KindListedUnder(entry.key)) {
      // The text serves as both the name, for checks and messages, and the id that animators look
      // up.
      for (const Node& item : entry.oneOrMore()) parameters_.push_back({item.text(), item.text(), *kind});
    } else if (entry.key == "layers") {
      ReadValue(entry, layers_, reader);
    } else {
      // Any key not known here is left for the layer to read, which lets a simple controller be
      // written without a list of layers.
      firstLayer.Set(entry.key, entry);
    }
  }
  // Inserted in front wherever "layers" stood in the content, so the controller's own fields
  // always form layer 0. They must include a state, even if other layers are listed.
  layers_.insert(layers_.begin(), ReadAs<AnimatorLayer>(firstLayer, reader));
}

// Animator takes a layer's first state and uses looked-up indices without testing them, so what
// passes here has to be complete.
void AnimatorController::Check(const AnimatorLayer& layer) const {
  if (layer.states.empty()) throw Error("a layer needs a state");
  for (const AnimatorState& state : layer.states) {
    for (const auto& parameter : {state.blendX, state.blendY, state.speedParameter, state.timeParameter}) {
      if (!parameter.empty()) CheckParameter(parameter);
    }
    const auto lacksClip = [](const AnimatorState::Motion& motion) { return !motion.clip; };
    if (std::ranges::any_of(state.motions, lacksClip)) throw Error("a motion of {} has no clip", state.name);
  }
  for (const AnimatorTransition& transition : layer.transitions) {
    // An empty `from` means any state and has no name to look up, so `to` takes its place.
    for (const auto& state : {transition.to, transition.from.empty() ? transition.to : transition.from}) {
      if (layer.IndexOf(state) < 0) throw Error("there is no state \"{}\"", state);
    }
    for (const AnimatorCondition& condition : transition.when) CheckParameter(condition.parameter);
  }
}

void AnimatorController::CheckParameter(std::string_view parameter) const {
  // Lookups stop at the first match, so a second entry of the same name, perhaps of another kind,
  // could never be reached.
  if (std::ranges::count(parameters_, parameter, &AnimatorParameter::name) != 1) {
    throw Error("the parameter \"{}\" must be listed once", parameter);
  }
}

}  // namespace engine
