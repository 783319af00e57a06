#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
}

namespace Nerq::UI {
class Progressbar;
}

namespace Kestrova {

/// A Local bar follows its object over the screen; a World bar stays where its style is.
enum class AttributeSpace { Local, World };

/// The look of one object's bars.
class AttributeStyle final : public engine::Behaviour {
 public:
  struct Attribute {
    static void Describe(engine::Type<Attribute>& type);

    void Show(int value, int max) const;

    engine::Handle<Nerq::UI::Progressbar> progressbar;
    engine::Event<std::string> onValue, onMax;
  };

  /// The places in `attributes`.
  static constexpr int kHP = 0, kRage = 1;

  static void Describe(engine::Type<AttributeStyle>& type);

  std::vector<Attribute> attributes;
};

/// Keeps one clone of a style, beside that style, for each scene object that shows its attributes.
class AttributeManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<AttributeManager>& type);

  /// The one enabled last.
  static engine::Handle<AttributeManager>& instance();

  /// Throws when there is no such style, or it lacks the attribute.
  void Set(AttributeSpace space, engine::Handle<engine::SceneObject> owner, int styleIndex, int attributeIndex,
           int value, int max);

  /// Whether the object had a bar.
  bool Unset(engine::Handle<engine::SceneObject> owner);

  /// The camera that sees the objects. Left out, that of the canvas.
  engine::Handle<engine::Camera> _camera;
  std::vector<engine::Handle<AttributeStyle>> _styles;

 private:
  struct Attribute {
    AttributeSpace space;
    int styleIndex;
    engine::Handle<AttributeStyle> style;
  };

  void OnEnable() override { instance() = this; }
  void OnStart() override;
  void OnUpdate() override;

  std::unordered_map<engine::Handle<engine::SceneObject>, Attribute> attributes_;
};

}  // namespace Kestrova
