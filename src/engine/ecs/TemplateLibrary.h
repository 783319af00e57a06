#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ecs/System.h"
#include "engine/ecs/TemplateRef.h"

namespace engine::ecs {

/// The templates that are requested (see TemplateRequest). It changes only in the streaming phase, so jobs may read it.
class TemplateLibrary {
 public:
  /// The root to instantiate; null until the template has loaded. Instances go on working after it is released.
  Entity FindRoot(TemplateRef reference) const;
  /// False again once it has loaded, or has failed to, which is logged.
  bool IsLoading(TemplateRef reference) const;

 private:
  friend class TemplateLoadingSystem;

  struct Entry {
    Entity root;
    bool isLoading = true;
    bool isRequested = true;
  };

  std::unordered_map<TemplateRef, Entry> entries_;
};

/// Loads a few requested templates in each frame, and releases those that nobody requests any more.
class TemplateLoadingSystem final : public System {
 public:
  void OnUpdate(Context& context) override;

 private:
  void ReleaseUnrequested(TemplateLibrary& library, World& world);
  void LoadNext(TemplateLibrary& library, World& world);

  Query<TemplateRequest> requests_;
  /// The library's keys in order of arrival, so that loads and releases repeat exactly.
  std::vector<TemplateRef> arrivals_;
};

}  // namespace engine::ecs
