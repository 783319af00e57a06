/*
 * Gives the animation tests a behaviour with fields to animate and methods for events to call, and
 * registers both with the engine. The methods append text to one list, so a test can check the
 * order of calls as well as their number.
 */
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Register.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace engine {

/// A record inside a behaviour, whose members clips reach through it.
struct Weather {
  static void Describe(Type<Weather>& type) { type.Field("fog", &Weather::fog).Field("sky", &Weather::sky); }

  float fog = 0;
  Color sky;
};

/// Has members to animate, and notes the calls it gets.
struct Probe : Behaviour {
  static void Describe(Type<Probe>& type) {
    // The name "color" stands for both a field and a setter, and only the setter adds to
    // colorWrites.
    type.Field("level", &Probe::level).Field("color", &Probe::color).Method("color", &Probe::set_color);
    type.Field("weather", &Probe::weather);
    type.Method("Number", &Probe::Number).Method("Say", &Probe::Say).Method("Whole", &Probe::Whole);
    type.Method("Hide", &Probe::Hide);
  }

  void set_color(Color value) {
    color = value;
    ++colorWrites;
  }
  void Number(int number) { calls.push_back(std::to_string(number)); }
  void Say(std::string text) { calls.push_back(text); }
  // Takes the event itself and not one of its arguments, and notes for example "Animator 1".
  void Whole(AnimationEvent* event) { calls.push_back(fmt::format("{} {}", EnumName(event->source), event->weight)); }
  void Hide() { object().SetActive(false); }

  float level = 0;
  Color color;
  Weather weather;
  int colorWrites = 0;
  std::vector<std::string> calls;
};

inline void RegisterProbe(Engine& engine) {
  engine.Install(RegisterAnimation);
  engine.types().Add<Probe>();
}

}  // namespace engine
