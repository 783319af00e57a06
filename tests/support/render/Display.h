#pragma once

#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

namespace test {

/// A frame, or any other RGBA8 picture, to look at.
class Screenshot {
 public:
  explicit Screenshot(engine::Texture picture) : picture_(std::move(picture)) {}

  /// From the bottom left. The colour is premultiplied.
  engine::Color At(int x, int y) const;
  engine::Color center() const { return At(picture_.size().x / 2, picture_.size().y / 2); }
  glm::ivec2 size() const { return picture_.size(); }

  /// Writes "screenshots/<name>.png" beside the test program.
  void Save(const std::string& name) const;

 private:
  engine::Texture picture_;
};

/// Makes an engine draw real pixels, without a display, for as long as it lives. It also installs the importers, so
/// make it before any content is read.
class Display {
 public:
  explicit Display(TestEngine& engine, glm::ivec2 size = engine::Screen::kFirstSize);
  ~Display();

  /// Runs one frame and gives what it drew.
  Screenshot Capture();

 private:
  TestEngine& engine_;
  engine::Window window_;
};

/// Matches a colour within a few steps in 255 of "#rrggbb" or "#rrggbbaa".
testing::Matcher<engine::Color> Shows(std::string_view color);

}  // namespace test

namespace engine {

void PrintTo(const Color& color, std::ostream* out);

}  // namespace engine
