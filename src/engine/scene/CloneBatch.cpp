#include "engine/scene/CloneBatch.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr int kCopiesPerFrame = 64;

}  // namespace

CloneBatch::CloneBatch(Handle<SceneObject> original, int count, Handle<SceneObject> parent)
    : task_(Get<TaskScheduler>().Start(Run(original, count, parent))) {}

CloneBatch::~CloneBatch() { task_.Stop(); }

Task CloneBatch::Run(Handle<SceneObject> original, int count, Handle<SceneObject> parent) {
  std::vector<std::unique_ptr<SceneObject>> copies;
  for (int i = 0; i < count; ++i) {
    if (i % kCopiesPerFrame == 0) co_await NextFrame();
    if (!original || (parent.isSet() && !parent)) co_return;
    copies.push_back(original->Copy());
  }
  for (auto& copy : copies) copies_.push_back(copy.get());
  // A callback of a copy may destroy the batch, so no member is touched from here on.
  for (auto& copy : copies) SceneObject::HolderFor(parent.get()).Adopt(std::move(copy));
}

}  // namespace engine
