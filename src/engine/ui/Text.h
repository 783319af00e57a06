#pragma once

#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

class Font;

/// Shows UTF-8 text. Its mesh gives character i (spaces and tags count; bytes do not) the vertices 4i to 4i + 3,
/// clockwise from the top left, and ends early where lines are truncated.
class Text : public Graphic, public Measurable {
 public:
  /// Sets letters off from what is behind them. Lengths are shares of the font size.
  struct Outline {
    static void Describe(Type<Outline>& type);

    Color color = kBlack;
    /// At most 0.14.
    float width = 0;
    /// How far it is moved down, which makes it a shadow.
    float drop = 0;
  };

  static void Describe(Type<Text>& type);

  /// Exactly as it was set. A subclass with markup of its own passes on only what is to be shown.
  virtual const std::string& text() const { return text_; }
  virtual void set_text(std::string text);

  void set_font(std::shared_ptr<Font> font);
  float fontSize() const { return fontSize_; }
  /// A factor on the font's own distance between lines.
  float lineSpacing() const { return lineSpacing_; }
  Alignment alignment() const { return alignment_; }
  void set_richText(bool richText);

  /// The width without wrapping, and the height when wrapped at the present width.
  float preferredWidth() override;
  float preferredHeight() override;

 protected:
  void OnPopulateMesh(Geometry& mesh) override;
  void OnEnable() override;

  /// The line, from 0 at the top, of a character in the mesh built last.
  int LineOf(int character) const;

 private:
  void OnDecorateMesh(Geometry& mesh) final;
  void MarkLettersDirty();
  const TextLayout& layout();
  std::vector<TextLayout::Line> BreakLines(float width, float size);
  float HeightOf(std::size_t lineCount, float size) const;
  void FitLines(glm::vec2 room);
  void AddLine(Geometry& mesh, const TextLayout::Line& line, glm::vec2 pen);

  std::string text_;
  std::shared_ptr<Font> font_;
  float fontSize_ = 40;
  /// When given, text that does not fit shrinks, down to this.
  std::optional<float> minFontSize_;
  float lineSpacing_ = 1;
  Alignment alignment_ = Alignment::Center;
  bool wrap_ = true;
  /// Drops the lines, except the first, that do not fit the height.
  bool truncate_ = false;
  bool richText_ = true;
  /// Thickens the strokes by this share of the font size on each side.
  float weight_ = 0;
  std::optional<Outline> outline_;

  std::optional<TextLayout> layout_;
  std::vector<TextLayout::Line> shownLines_;
  float shownSize_ = 0;
};

}  // namespace engine::ui
