/*
 * Switches its object off on enabling if the preferences already hold its mark, and otherwise
 * writes the mark and leaves the object on.
 */
#include "level/hud/ShowOnce.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"

namespace Kestrova {

void ShowOnce::Describe(engine::Type<ShowOnce>& type) { type.Required("key", &ShowOnce::key).Shorthand("key"); }

void ShowOnce::OnEnable() {
  engine::Preferences& preferences = engine::Get<engine::Preferences>();
  // Objects with the same key share one mark, so the first to be enabled uses it up for the
  // others.
  const std::string mark = "ShowOnce" + key;
  if (preferences.GetInt(mark) > 0) {
    object().SetActive(false);
    return;
  }
  preferences.SetInt(mark, 1);
}

}  // namespace Kestrova
