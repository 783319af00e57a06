#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine::ui {

/// One character of a text, and what the tags around it make of it.
struct Letter {
  enum class Kind : uint8_t {
    Plain,
    /// Part of a tag: it takes no room.
    Hidden,
    /// The first character of a quad tag: it holds a blank square of the font's size.
    Quad,
  };

  char32_t code = 0;
  Kind kind = Kind::Plain;
  std::optional<Color> color;
};

/// The colour that `<style=name>` stands for.
struct TextStyle {
  static void Describe(Type<TextStyle>& type);

  std::string name;
  Color color;
};

/// One letter for each character, tags included.
std::vector<Letter> ReadPlainText(std::string_view text);

/// As ReadPlainText, but heeds `<color=#rrggbb>`, `<style=name>`, their closing tags and `<quad …/>`. A tag that is
/// never closed lasts to the end; what is not one of these tags is shown as written.
std::vector<Letter> ReadMarkup(std::string_view text, std::span<const TextStyle> styles);

}  // namespace engine::ui
