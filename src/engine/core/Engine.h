#pragma once

#include <array>
#include <deque>
#include <functional>
#include <typeinfo>
#include <vector>

namespace engine {

class TypeRegistry;

/// The stages of a frame, in order, and then the moments outside one.
enum class Stage {
  Input,
  SceneLoading,
  EntityInitialization,
  Update,
  Tasks,
  EntitySimulation,
  Animation,
  LateUpdate,
  EntityPresentation,
  Destruction,
  Layout,
  Drawing,
  Commit,
  /// Once, when the engine ends, while every module still lives.
  Shutdown,
};

namespace detail {

template <class T>
inline T* single = nullptr;

void OwnSingle(void (*release)());
[[noreturn]] void ThrowNotInstalled(const std::type_info& type);

template <class T, class... Args>
T& MakeSingle(Args&&... args) {
  single<T> = new T(std::forward<Args>(args)...);
  OwnSingle([] {
    delete single<T>;
    single<T> = nullptr;
  });
  return *single<T>;
}

}  // namespace detail

/// The module of this type, or null when it is not installed.
template <class Module>
Module* Find() {
  return detail::single<Module>;
}

/// The module of this type. Throws when it is not installed.
template <class Module>
Module& Get() {
  if (!detail::single<Module>) detail::ThrowNotInstalled(typeid(Module));
  return *detail::single<Module>;
}

/// Process-wide state: made at its first use, which must be on the main thread, and ended with the engine.
template <class T>
T& Global() {
  return detail::single<T> ? *detail::single<T> : detail::MakeSingle<T>();
}

/// Owns the modules and runs the frame. There is one at a time.
class Engine {
 public:
  using Registration = void (*)(Engine&);

  Engine();
  /// Runs the shutdown stage, then ends modules and globals, newest first.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs a folder's `Register…` function, unless it has run already.
  void Install(Registration registration);

  /// Makes the module that `Get<Module>()` answers from now on.
  template <class Module, class... Args>
  Module& Add(Args&&... args) {
    return detail::MakeSingle<Module>(std::forward<Args>(args)...);
  }

  /// The types that content may name.
  TypeRegistry& types();

  /// Adds work to a stage, after the work already there. An error in it is logged and the frame goes on.
  void OnStage(Stage stage, std::function<void()> work);

  /// Runs one frame that took `realDelta` seconds.
  void RunFrame(float realDelta);

 private:
  void Run(Stage stage);

  std::vector<Registration> installed_;
  std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Stage::Shutdown) + 1> stages_;
};

}  // namespace engine
