/*
 * Puts interface content that a test writes as text on a canvas, lets a finger touch it and
 * measures objects by their path below that canvas, so Show has to run first to set the root where
 * those paths begin.
 */
#pragma once

#include "engine/core/Text.h"
#include "engine/host/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Register.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/ui/Finger.h"
#include "tools/packer/importers/Register.h"

namespace test {

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  return glm::distance(glm::vec2(arg), glm::vec2(x, y)) < 0.05f;
}

/// Gives a test a canvas of 400 x 400 on which one unit is one pixel.
class UiTest : public testing::Test {
 protected:
  UiTest() { engine::Get<engine::Screen>().set_size({400, 400}); }

  void Show(const std::string& children) {
    // Two spaces follow each line break, so that every line of the children stays nested under the
    // canvas's own children key.
    root = &EnterScene("- template: ui/canvas\n  CanvasScaler: $none\n  children:\n  " +
                       engine::ReplaceAll(children, "\n", "\n  "));
    engine.Step();
  }

  engine::SceneObject& At(std::string_view path) const { return test::At(*root, path); }

  template <class T>
  T& At(std::string_view path) const {
    return *engine::Handle(At(path).Get<T>());
  }

  glm::vec2 SizeOf(std::string_view path) const { return At<ui::RectTransform>(path).size(); }
  glm::vec2 CenterOf(std::string_view path) const { return test::CenterOf(At(path)); }

  // Stands before the finger, which is built with a reference to it.
  TestEngine engine{engine::RegisterUi, packer::RegisterImporters};
  Finger finger{engine};
  engine::SceneObject* root = nullptr;
};

}  // namespace test
