#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "framework/Events.h"
#include "framework/ui/progress/Progressbar.h"

namespace Kestrova {

/// The row of every activity screen: a task, an achievement, a treasure box, a sign-in day or an energy offer.
class Mini_ActiveStyle : public engine::Behaviour {
 public:
  enum class CollectType { canCollect, cannotCollect, collected };

  /// What one row shows.
  struct Data {
    std::shared_ptr<engine::Sprite> icon;
    /// Not shown.
    engine::Handle<engine::SceneObject> prefab;
    int count = 0;
    /// The marker to light.
    int rarity = 0;
    std::string name;
    std::string tip;
    float currBarValue = 0, maxBarValue = 0;
    CollectType isCanCollect{};
  };

  /// The scene's reaction to one collect state.
  struct Collect {
    static void Describe(engine::Type<Collect>& type);

    /// For designers only: the row goes by the entry's position.
    CollectType type{};
    engine::Event<> action;
  };

  static void Describe(engine::Type<Mini_ActiveStyle>& type);

  /// Pushes the record into the row's events, marker, bar and state, and activates the row.
  void Show(const Data& data);
  /// Each replaces what the button did before; without the button nothing happens.
  void SetEvent_BtnCollect(std::function<void()> callback);
  void SetEvent_BtnGoto(std::function<void()> callback);

  Nerq::UI::SpriteEvent _icon;
  /// Not used by the row.
  engine::Handle<engine::SceneObject> _prefabGroup;
  Nerq::UI::StringEvent _count, _name, _tip;
  std::vector<engine::Handle<engine::SceneObject>> _rarity;
  engine::Handle<engine::ui::Button> _btn_goto, _btn_collect;
  engine::Handle<Nerq::UI::Progressbar> _progressbar;
  Nerq::UI::StringEvent _progressCurrValue, _progressMaxValue;
  /// For `canCollect`, `cannotCollect` and `collected`, in that order.
  std::vector<Collect> _OnCollect;
  /// Nothing sets it.
  engine::Handle<engine::SceneObject> prefab_;

 private:
  static void Bind(engine::ui::Button* button, std::function<void()> callback);
};

/// Row `index` of a pool of rows, cloned from `style` under `group` when the pool is shorter or the row is gone.
Mini_ActiveStyle& PooledRow(std::vector<engine::Handle<Mini_ActiveStyle>>& pool, std::size_t index,
                            const Mini_ActiveStyle& style, engine::SceneObject* group);
/// Deactivates every row of a pool.
void HideRows(const std::vector<engine::Handle<Mini_ActiveStyle>>& pool);

/// A row with a hover list below it, as the treasure boxes have; it reports where it is when a pointer comes over it.
class Mini_ActiveStyle_Popup final : public Mini_ActiveStyle, public engine::ui::HoverHandler {
 public:
  /// One entry of the hover list.
  struct PopupData {
    std::shared_ptr<engine::Sprite> sprite;
    int count = 0;
    int rarity = 0;
  };

  static void Describe(engine::Type<Mini_ActiveStyle_Popup>& type);

  /// Fills the hover list, cloning sub-rows as needed.
  void Show_Popup(const std::vector<PopupData>& entries);

  void OnPointerEnter(const engine::ui::Pointer& pointer) override;
  void OnPointerExit(const engine::ui::Pointer& pointer) override;

  /// The row's place in screen pixels, as the main camera sees it.
  Nerq::UI::PointerEvent onPointerEnter;
  engine::Event<> onPointerExit;
  engine::Handle<Mini_ActiveStyle> popupStyle_;
  engine::Handle<engine::SceneObject> popupGroup_;
  bool isPointerEnter_ = false;
  std::vector<engine::Handle<Mini_ActiveStyle>> pool_;
};

}  // namespace Kestrova
