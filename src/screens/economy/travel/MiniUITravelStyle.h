#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrova {

/// A travel reward cell placed by the scene: a picture and a count, the count hidden when there is none.
class MiniUITravelStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniUITravelStyle>& type);

  void SetData(std::shared_ptr<engine::Sprite> sprite, int count);

  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Text> countText;
};

}  // namespace Kestrova
