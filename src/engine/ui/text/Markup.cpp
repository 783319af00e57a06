/*
 * Splits text into letters, one for each character, with those of tags included, so that indices
 * into the letters match the characters of the source. `MarkupReader` walks through the text once
 * and keeps the open colours on a stack, whose top colours each plain letter. What is not a known
 * tag is shown as it stands.
 */
#include "engine/ui/text/Markup.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/core/Type.h"

namespace engine::ui {
namespace {

/// The tag that the text begins with, brackets included, or nothing.
std::string_view LeadingTag(std::string_view text) {
  if (!text.starts_with('<')) return {};
  // Another "<" before the ">" means that the first one was no tag. In "<3 <color=red>" the first
  // sign is therefore plain text.
  const size_t end = text.find_first_of("<>", 1);
  return end != text.npos && text[end] == '>' ? text.substr(0, end + 1) : std::string_view();
}

/// What stands between the "=" and the ">" of a tag, without quotes.
std::string TagValue(std::string_view tag) {
  // Expects a whole tag with its ">": `<color="red">` gives `red`.
  tag.remove_suffix(1);
  return ReplaceAll(tag.substr(tag.find('=') + 1), "\"", "");
}

class MarkupReader {
 public:
  explicit MarkupReader(std::span<const TextStyle> styles) : styles_(styles) {}

  std::vector<Letter> Read(std::string_view text) {
    std::vector<Letter> letters;
    // UTF-8 has at least one byte for each character, so this is always enough room.
    letters.reserve(text.size());
    while (!text.empty()) {
      std::string_view tag = LeadingTag(text);
      const bool isQuad = tag.starts_with("<quad ");
      // Without a known tag only one character is taken. Of "<b>", the "<" becomes a plain letter
      // and the rest is read on as usual.
      if (!isQuad && !ChangeColor(tag)) {
        letters.push_back({PopUtf8(text), Letter::Kind::Plain, color()});
        continue;
      }
      text.remove_prefix(tag.size());
      // The tag's "<" stands for the whole square and its other characters are hidden: "<quad a>"
      // gives one quad and seven hidden letters.
      if (isQuad) letters.push_back({PopUtf8(tag), Letter::Kind::Quad});
      while (!tag.empty()) letters.push_back({PopUtf8(tag), Letter::Kind::Hidden});
    }
    return letters;
  }

 private:
  // Nothing means the text's own colour.
  std::optional<Color> color() const { return colors_.empty() ? std::nullopt : colors_.back(); }

  /// False when the tag is not about colour. An unknown colour or style keeps the colour around it.
  bool ChangeColor(std::string_view tag) {
    if (tag.starts_with("<color=")) {
      const std::optional<Color> named = Color::TryParse(TagValue(tag));
      // Even an unknown colour is pushed, so that its closing tag removes this entry and not the
      // one around it.
      colors_.push_back(named ? named : color());
    } else if (tag.starts_with("<style=")) {
      const auto style = std::ranges::find(styles_, TagValue(tag), &TextStyle::name);
      colors_.push_back(style != styles_.end() ? style->color : color());
    } else if (tag == "</color>" || tag == "</style>") {
      // Either closing tag ends whatever was opened last, and one too many is ignored.
      if (!colors_.empty()) colors_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  std::span<const TextStyle> styles_;
  std::vector<std::optional<Color>> colors_;
};

}  // namespace

void TextStyle::Describe(Type<TextStyle>& type) {
  type.Required("name", &TextStyle::name).Required("color", &TextStyle::color);
}

// Does not look for tags: "<color=red>" gives eleven letters.
std::vector<Letter> ReadPlainText(std::string_view text) {
  std::vector<Letter> letters;
  while (!text.empty()) letters.push_back({PopUtf8(text)});
  return letters;
}

std::vector<Letter> ReadMarkup(std::string_view text, std::span<const TextStyle> styles) {
  // A new reader each time, so a tag left open does not colour the next text.
  return MarkupReader(styles).Read(text);
}

}  // namespace engine::ui
