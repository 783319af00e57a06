/*
 * Runs the current and the kept object trees from the engine's stages: a pending load advances,
 * behaviours start and update, and due objects are destroyed. Callbacks may change the lists being
 * walked, so these are walked by index, and disabled behaviours leave gaps. Enter puts a whole
 * scene in place before it wakes any of it.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

constexpr float kOnlyActivationLeft = 0.9f;

}  // namespace

Scenes::Scenes(Engine& engine) : current_(MakeRootHolder()), kept_(MakeRootHolder()) {
  engine.OnStage(Stage::SceneLoading, [this] { AdvanceLoad(); });
  engine.OnStage(Stage::Update, [this] { Update(); });
  engine.OnStage(Stage::LateUpdate, [this] { LateUpdate(); });
  engine.OnStage(Stage::Destruction, [this] { DestroyDue(); });
  engine.OnStage(Stage::Shutdown, [this] {
    // A destroy callback may create a root in either holder, so both are cleared until none is
    // left.
    while (current_->childCount() + kept_->childCount() > 0) {
      Clear(*current_);
      Clear(*kept_);
    }
    load_.reset();
  });
}

Scenes::~Scenes() = default;

std::unique_ptr<SceneObject> Scenes::MakeRootHolder() {
  std::unique_ptr<SceneObject> holder(new SceneObject(""));
  holder->isRootHolder_ = true;
  // Needs isRootHolder_ to be set, since MarkActivity leaves any other parentless object inactive.
  holder->RefreshActivity();
  return holder;
}

std::vector<SceneObject*> Scenes::roots() const {
  std::vector<SceneObject*> roots;
  for (SceneObject& root : current_->children()) roots.push_back(&root);
  return roots;
}

bool Scenes::Load(std::string_view name) {
  const auto load = LoadAsync(name);
  // Starting at 0.9 skips the waiting pass: AdvanceLoad enters the scene on its first call instead
  // of its second.
  if (load) load->progress_ = kOnlyActivationLeft;
  return load != nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  try {
    load->scene_ = Get<AssetLibrary>().Load<Scene>(name);
    if (!load->scene_) throw Error("no open archive holds it");
  } catch (const Error& error) {
    LogError("The scene {} cannot be loaded: {}", name, error.what());
    return nullptr;
  }
  // Reached only on success, so a failed request leaves the pending load alone.
  if (load_) load_->Abandon();
  return load_ = std::move(load);
}

void Scenes::AdvanceLoad() {
  if (!load_ || load_->isDone()) return;
  if (std::exchange(load_->progress_, kOnlyActivationLeft) < kOnlyActivationLeft || !load_->allowActivation) return;

  // Taken out first, because a callback during Enter may request another load, which must stay in
  // load_.
  const auto load = std::move(load_);
  const auto scene = std::move(load->scene_);
  load->progress_ = 1;
  Enter(load->name_, *scene);
}

std::unique_ptr<SceneObject> Scenes::Build(const Scene& scene) {
  isBuildingScene_ = true;
  const ScopeExit finish([this] { isBuildingScene_ = false; });
  return scene.root().Copy();
}

void Scenes::Enter(std::string name, const Scene& scene) {
  if (name_.empty()) onBeforeFirstScene.Invoke();
  Clear(*current_);
  name_ = std::move(name);
  Time::state_.sceneLoadTime = Time::now();

  // Every root is in place before the first callback, which may look for any of them.
  const auto copy = Build(scene);
  std::vector<Behaviour*> activated;
  for (auto& root : copy->children_) {
    SceneObject& holder = root->isKept_ ? *kept_ : *current_;
    holder.Own(std::move(root)).MarkActivity(activated);
  }
  for (Behaviour* behaviour : activated) behaviour->Reconcile();
  onSceneLoaded.Invoke();
}

void Scenes::Clear(SceneObject& holder) {
  // Everything is disabled before anything goes, so that a disable callback still finds its neighbours.
  for (int i = 0; i < holder.childCount(); ++i) holder.child(i).SetActive(false);
  while (holder.childCount() > 0) holder.child(holder.childCount() - 1).DestroyNow();
}

template <class Action>
void Scenes::ForEachEnabled(Action action) {
  // Callbacks may enable more behaviours, which are left for the next pass.
  for (std::size_t i = 0, count = enabled_.size(); i < count; ++i) {
    // A behaviour disabled during the pass leaves a null here instead of shifting the rest.
    if (Behaviour* behaviour = enabled_[i]) Guard(behaviour, [&] { action(*behaviour); });
  }
}

void Scenes::Update() {
  std::erase(enabled_, nullptr);
  // Closing gaps moves slots: in [A, null, C], C goes from 2 to 1. The indexes must match again
  // before a callback disables something.
  for (std::size_t i = 0; i < enabled_.size(); ++i) enabled_[i]->updateIndex_ = static_cast<int>(i);

  // The size is read anew, so what a start callback enables is also started this frame. The flag
  // is set before the call, so a failing start is not repeated.
  for (std::size_t i = 0; i < enabled_.size(); ++i) {
    if (enabled_[i] && !std::exchange(enabled_[i]->isStarted_, true)) enabled_[i]->Run(&Behaviour::OnStart);
  }
  ForEachEnabled([](Behaviour& behaviour) { behaviour.OnUpdate(); });
}

void Scenes::LateUpdate() {
  ForEachEnabled([](Behaviour& behaviour) {
    // One enabled during this frame's updates has not started yet and waits for the next frame.
    if (behaviour.isStarted_) behaviour.OnLateUpdate();
  });
}

void Scenes::DestroyDue() {
  for (std::size_t i = 0; i < destructions_.size(); ++i) {
    // Copied, because a callback may call Destroy and reallocate the list. Such an entry without
    // delay is handled in this same pass.
    const Destruction destruction = destructions_[i];
    if (destruction.time > Time::now()) continue;
    if (auto* object = destruction.target.As<SceneObject>()) {
      object->DestroyNow();
    } else if (auto* behaviour = destruction.target.As<Behaviour>()) {
      behaviour->object().DestroyNow(*behaviour);
    }
  }
  // Also drops delayed entries whose target went some other way; those not yet due stay.
  std::erase_if(destructions_, [](const Destruction& destruction) { return !destruction.target; });
}

void Scenes::NotifyPause(bool isPaused) {
  ForEachEnabled([=](Behaviour& behaviour) { behaviour.OnAppPause(isPaused); });
}

void Scenes::NotifyFocus(bool hasFocus) {
  ForEachEnabled([=](Behaviour& behaviour) { behaviour.OnAppFocus(hasFocus); });
}

void Scenes::NotifyQuit() {
  ForEachEnabled([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
}

}  // namespace engine
