#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace Nerq {

/// Text with links, `<a href=NAME>shown text</a>`, and inline images, `<quad name=N label=L width=W height=H/>`.
class TextEx : public ui::Text, public ui::ClickHandler {
 public:
  /// A link of the shown text. `index` and `count` are in characters.
  struct HrefInfo {
    int index = 0;
    int count = 0;
    std::string name;
    /// In local space, one for each line that it covers.
    std::vector<engine::Rect> boxes;
  };

  using HrefClickEvent = engine::Event<std::string>;
  /// May be kept and called later, even after its image is gone.
  using SpriteSink = std::function<void(std::shared_ptr<engine::Sprite>)>;

  static void Describe(engine::Type<TextEx>& type);

  /// With its markup.
  const std::string& text() const override { return markup_; }
  void set_text(std::string text) override;
  const std::vector<HrefInfo>& hrefInfos() const { return hrefInfos_; }

  float preferredWidth() override { return Text::preferredWidth() + size_.x; }
  float preferredHeight() override { return Text::preferredHeight() + size_.y; }

  void OnPointerClick(const ui::Pointer& pointer) override;

  /// Carries the link's name, exactly as written.
  HrefClickEvent onHrefClick;
  /// Asked for the sprite of each inline image, whenever the shown text changes.
  std::function<void(std::string_view name, std::string_view label, SpriteSink sink)> load;

 protected:
  /// Takes the link tags out of a text, and notes where the links are.
  virtual std::string GetOutputText(std::string_view text);

  void OnStart() override;
  void OnLateUpdate() override;
  void OnPopulateMesh(engine::Geometry& mesh) override;

 private:
  void RefreshImages();
  ui::Image& ImageAt(std::size_t index);

  void LayOutImages(engine::Geometry& mesh);
  void PlaceImage(ui::RectTransform& image, glm::vec2 bottomLeft) const;
  bool MakeRoom(engine::Geometry& mesh, int tag, glm::vec2 size, float advance) const;
  void MeasureLink(const engine::Geometry& mesh, HrefInfo& link) const;

  std::string markup_;
  /// What the images add to the preferred size.
  glm::vec2 size_;
  std::vector<engine::Handle<ui::Image>> imagesPool_;
  /// For each image in use, the bottom-left vertex of its tag's glyph.
  std::vector<int> imagesVertexIndex_;
  std::vector<HrefInfo> hrefInfos_;
};

}  // namespace Nerq
