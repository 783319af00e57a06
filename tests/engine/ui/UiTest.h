/*
 * Sets up the engine, a finger and a small screen for UI tests, and gives them short ways to enter
 * a scene and look up objects in it by path.
 */
#pragma once

#include "engine/core/Text.h"
#include "engine/host/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Register.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/ui/Finger.h"
#include "tools/packer/importers/Register.h"

namespace engine::ui {

// Compares x and y only, so it takes 2D and 3D vectors alike.
MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  return glm::distance(glm::vec2(arg), glm::vec2(x, y)) < 0.05f;
}

/// Gives a test a canvas of 400 x 400 on which one unit is one pixel.
class UiTest : public testing::Test {
 protected:
  UiTest() { Get<Screen>().set_size({400, 400}); }

  void Show(const std::string& children) {
    // Without the scaler one unit stays one pixel. The children are indented by two more spaces at
    // each line break, so the text has to begin with one.
    root = &test::EnterScene("- template: ui/canvas\n  CanvasScaler: $none\n  children:\n" +
                             ReplaceAll(children, "\n", "\n  "));
    // Runs a frame so that layouts are settled when the test looks.
    engine.Step();
  }

  SceneObject& At(std::string_view path) const {
    SceneObject* found = root->Find(path);
    if (!found) throw Error("nothing is at {}", path);
    return *found;
  }

  template <class T>
  T& At(std::string_view path) const {
    return *Handle(At(path).Get<T>());
  }

  glm::vec2 SizeOf(std::string_view path) const { return At<RectTransform>(path).size(); }
  glm::vec2 CenterOf(std::string_view path) const { return test::CenterOf(At(path)); }

  // Declared before the finger, which is built from it.
  test::TestEngine engine{RegisterUi, packer::RegisterImporters};
  test::Finger finger{engine};
  // Null until Show runs. A test that enters its own scene must set it before using At.
  SceneObject* root = nullptr;
};

}  // namespace engine::ui
