#pragma once

#include "engine/animation/AnimatorController.h"
#include "framework/media/AudioMain.h"

namespace Nerq {

/// Plays sounds on the animator's object as a state's time passes their marks.
class AudioBehaviour final : public engine::StateBehaviour {
 public:
  /// Plays whichever way the time moves, only while it grows, or only while it falls.
  enum class Type { Normal, Positive, Negative };

  struct Item : AudioCue {
    static void Describe(engine::Type<Item>& type);

    float time = 0;
  };

  static void Describe(engine::Type<AudioBehaviour>& type);

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

  Type type = Type::Normal;
  /// A float parameter that serves as the time, in place of the state's seconds.
  std::string blendTreeParameter;
  std::shared_ptr<AudioDatabase> database;
  std::vector<Item> items;

 private:
  float TimeOf(const engine::Animator& animator, const engine::AnimatorStateInfo& state) const;
  void Sort();
  /// The first position from `index_` on whose mark has not been passed.
  int FindUnpassed(float time) const;

  /// The items in the order they are passed, and the next position in that order.
  std::vector<int> indices_;
  int index_ = 0;
  bool isInvert_ = false;
  float time_ = 0;
};

}  // namespace Nerq
