#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace Kestrova {

class MiniStoreLoginManager;

/// A titled heading of a pool's detail popup, under which its cards are listed. It goes back to the shop's pool of
/// headings when it is hidden.
class MiniStoreLoginDetialParentStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniStoreLoginDetialParentStyle>& type);

  void SetTag(const std::string& tag, int poolIndex, MiniStoreLoginManager* shop, const std::string& title);
  bool Check(const std::string& tag) const { return targetTag == tag; }
  int GetParentPoolIndex() const { return index; }

  engine::Handle<engine::ui::Text> text;
  std::string targetTag;
  engine::Handle<MiniStoreLoginManager> manager;
  /// The heading pool it belongs to.
  int index = 0;

 private:
  void OnDisable() override;
};

}  // namespace Kestrova
