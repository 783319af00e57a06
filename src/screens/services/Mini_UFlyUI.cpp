/*
 * Throws a batch of spinning icons from the source to random points around it, lets them hang
 * there, then sends them in straight lines to the target and hides them. The three phases last
 * `time1_`, `time2_` and `time3_` seconds, and a phase of zero length is skipped. The icons come
 * from a pool that is topped up before each flight and kept afterwards.
 */
#include "screens/services/Mini_UFlyUI.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

namespace Kestrova {

void Mini_UFlyUI::Describe(engine::Type<Mini_UFlyUI>& type) {
  type.Field("source", &Mini_UFlyUI::source_)
      .Field("target", &Mini_UFlyUI::target_)
      .Field("style", &Mini_UFlyUI::style_)
      .Field("time1", &Mini_UFlyUI::time1_)
      .Field("time2", &Mini_UFlyUI::time2_)
      .Field("time3", &Mini_UFlyUI::time3_)
      .Field("jumpVertical", &Mini_UFlyUI::jumpVertical_)
      .Field("minRandomVertical", &Mini_UFlyUI::minRandomVertical_)
      .Field("maxRandomVertical", &Mini_UFlyUI::maxRandomVertical_)
      .Field("minRandomHorizontal", &Mini_UFlyUI::minRandomHorizontal_)
      .Field("maxRandomHorizontal", &Mini_UFlyUI::maxRandomHorizontal_)
      .Field("angle", &Mini_UFlyUI::angle_)
      .Field("minCount", &Mini_UFlyUI::minCount_)
      .Field("maxCount", &Mini_UFlyUI::maxCount_)
      .Method("Show", &Mini_UFlyUI::Show);
}

// `angle_` is in degrees per second, whatever the frame rate: 180 turns the icon 3 degrees in a
// frame of 1/60 s. Multiplying on the right turns it about its own vertical axis.
void Mini_UFlyUI::Spin(engine::SceneObject& icon) const {
  const glm::quat turn = glm::angleAxis(glm::radians(angle_ * engine::Time::delta()), glm::vec3(0, 1, 0));
  icon.transform().set_localRotation(icon.transform().localRotation() * turn);
}

engine::Task Mini_UFlyUI::Run() {
  engine::GlobalRandom& random = engine::Global<engine::GlobalRandom>();
  // Both positions are taken once and lose their depth; later moves of either object are not
  // followed, and the icons fly at z = 0.
  const glm::vec2 source = source_->transform().position();
  const glm::vec2 target = target_->transform().position();
  // The upper bound is exclusive: 3 and 6 give 3, 4 or 5 icons.
  const int count = random.NextInt(minCount_, maxCount_);
  std::vector<Data> flights;
  for (int i = 0; i < count; ++i) {
    const float x = random.NextFloat(source.x + minRandomHorizontal_, source.x + maxRandomHorizontal_);
    const float y = random.NextFloat(source.y + minRandomVertical_, source.y + maxRandomVertical_);
    // The id doubles as the icon's index in the pool, and the flight's `source` is the scattered
    // point, not the object the icons come from.
    flights.push_back({i, {x, y}, target});
  }
  // Destroyed icons go first so that the size counts living ones: with 5 pooled, 1 of them
  // destroyed and 6 wanted, 2 are cloned.
  std::erase_if(pool_, [](const engine::Handle<engine::SceneObject>& icon) { return !icon; });
  while (static_cast<int>(pool_.size()) < count) pool_.emplace_back(&style_->Clone(style_->parent()));

  // Icons are looked up each frame: one destroyed meanwhile simply drops out.
  const auto eachIcon = [&](auto place) {
    for (const Data& flight : flights) {
      if (engine::SceneObject* icon = pool_[static_cast<std::size_t>(flight.id)].get()) place(*icon, flight);
    }
  };
  eachIcon([](engine::SceneObject& icon, const Data& flight) {
    icon.transform().set_position(glm::vec3(flight.source, 0));
    icon.SetActive(true);
  });

  float remaining = time1_;
  while (remaining > 0) {
    // Needs no clamp: `remaining` lies above 0 and at most at `time1_`, so u runs from 0 to just
    // below 1.
    const float u = (time1_ - remaining) / time1_;
    eachIcon([&](engine::SceneObject& icon, const Data& flight) {
      const glm::vec3 from(source, 0), to(flight.source, 0);
      // The bend sits straight above or below the source, opposite the scatter: with the source at
      // y = 10, a point at 8 and a jump of 2 it is at 14, so the icon hops up before it falls.
      const glm::vec3 middle(source.x, source.y + (source.y - flight.source.y) * jumpVertical_, 0);
      const float v = 1 - u;
      icon.transform().set_position(v * v * from + 2 * v * u * middle + u * u * to);
      Spin(icon);
    });
    remaining -= engine::Time::delta();
    co_await engine::NextFrame();
  }
  for (remaining = time2_; remaining > 0;) {
    eachIcon([&](engine::SceneObject& icon, const Data&) { Spin(icon); });
    remaining -= engine::Time::delta();
    co_await engine::NextFrame();
  }
  for (remaining = time3_; remaining > 0;) {
    const float u = engine::Clamp01((time3_ - remaining) / time3_);
    eachIcon([&](engine::SceneObject& icon, const Data& flight) {
      // Starts from the exact scattered point, wherever the last frame of the first phase left the
      // icon.
      icon.transform().set_position(glm::vec3(glm::mix(flight.source, flight.target, u), 0));
      Spin(icon);
    });
    remaining -= engine::Time::delta();
    co_await engine::NextFrame();
  }
  eachIcon([](engine::SceneObject& icon, const Data&) { icon.SetActive(false); });
}

}  // namespace Kestrova
