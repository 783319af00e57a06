/*
 * Turns a data record into a visible row and keeps such rows in pools for reuse. A list is redrawn
 * by hiding its whole pool with HideRows, then fetching rows from index 0 upwards with PooledRow
 * and calling Show on each, which activates the row again. Rows left over from a longer list
 * therefore stay hidden instead of being destroyed. The popup variant uses the same steps for its
 * hover list and passes pointer enter and exit on as events.
 */
#include "screens/economy/activities/Mini_ActiveStyle.h"

#include <fmt/format.h>

#include "engine/core/Type.h"
#include "engine/render/Camera.h"

namespace Kestrova {
namespace {

// Whole values print as their digits alone, as the general number format does.
std::string BarText(float value) { return fmt::format("{}", value); }

}  // namespace

Mini_ActiveStyle& PooledRow(std::vector<engine::Handle<Mini_ActiveStyle>>& pool, std::size_t index,
                            const Mini_ActiveStyle& style, engine::SceneObject* group) {
  // A row the scene destroyed is made again in its place.
  if (index < pool.size() && !pool[index]) pool[index] = &engine::Clone(style, group);
  // Only the next free index extends the pool, so callers must count up without gaps: with 2
  // handles, index 2 is appended, while index 3 would make at() throw.
  if (index == pool.size()) pool.emplace_back(&engine::Clone(style, group));
  return *pool.at(index);
}

void HideRows(const std::vector<engine::Handle<Mini_ActiveStyle>>& pool) {
  for (const auto& row : pool) {
    // A handle is empty once the scene has destroyed its row, so it is skipped here and refilled
    // by PooledRow.
    if (row) row->object().SetActive(false);
  }
}

void Mini_ActiveStyle::Collect::Describe(engine::Type<Collect>& type) {
  type.Field("type", &Collect::type).Field("action", &Collect::action);
}

void Mini_ActiveStyle::Describe(engine::Type<Mini_ActiveStyle>& type) {
  type.Field("_icon", &Mini_ActiveStyle::_icon)
      .Field("_prefabGroup", &Mini_ActiveStyle::_prefabGroup)
      .Field("_count", &Mini_ActiveStyle::_count)
      .Field("_name", &Mini_ActiveStyle::_name)
      .Field("_rarity", &Mini_ActiveStyle::_rarity)
      .Field("_tip", &Mini_ActiveStyle::_tip)
      .Field("_btn_goto", &Mini_ActiveStyle::_btn_goto)
      .Field("_btn_collect", &Mini_ActiveStyle::_btn_collect)
      .Field("_progressbar", &Mini_ActiveStyle::_progressbar)
      .Field("_progressCurrValue", &Mini_ActiveStyle::_progressCurrValue)
      .Field("_progressMaxValue", &Mini_ActiveStyle::_progressMaxValue)
      .Field("_OnCollect", &Mini_ActiveStyle::_OnCollect);
}

void Mini_ActiveStyle::Show(const Data& data) {
  _icon.Invoke(data.icon);
  _count.Invoke(std::to_string(data.count));
  _name.Invoke(data.name);
  _tip.Invoke(data.tip);

  for (std::size_t i = 0; i < _rarity.size(); ++i) {
    // A rarity outside the list, such as -1, turns all markers off, and empty slots are skipped.
    if (_rarity[i]) _rarity[i]->SetActive(static_cast<int>(i) == data.rarity);
  }

  // Rows with nothing to measure pass a target of 0, and their bar stays empty.
  if (_progressbar) _progressbar->set_value(data.maxBarValue != 0 ? data.currBarValue / data.maxBarValue : 0.0f);
  _progressCurrValue.Invoke(BarText(data.currBarValue));
  _progressMaxValue.Invoke(BarText(data.maxBarValue));

  const auto state = static_cast<std::size_t>(data.isCanCollect);
  // The enum value is the position in the list: cannotCollect is 1 and raises the second entry. A
  // list with fewer entries simply has no reaction for the later states.
  if (state < _OnCollect.size()) _OnCollect[state].action.Invoke();

  // Comes last, so a row hidden by HideRows reappears with its new contents already pushed.
  object().SetActive(true);
}

void Mini_ActiveStyle::SetEvent_BtnCollect(std::function<void()> callback) { Bind(_btn_collect.get(), callback); }
void Mini_ActiveStyle::SetEvent_BtnGoto(std::function<void()> callback) { Bind(_btn_goto.get(), callback); }

void Mini_ActiveStyle::Bind(engine::ui::Button* button, std::function<void()> callback) {
  if (!button) return;
  // Rows are reused, so without this each redraw would add one more callback and a single click
  // would run them all.
  button->onClick.RemoveAll();
  button->onClick.Add(button, [callback = std::move(callback)] {
    // An empty callback still replaces the previous one and leaves a button that does nothing.
    if (callback) callback();
  });
}

void Mini_ActiveStyle_Popup::Describe(engine::Type<Mini_ActiveStyle_Popup>& type) {
  type.Base<Mini_ActiveStyle>()
      .Field("onPointerEnter", &Mini_ActiveStyle_Popup::onPointerEnter)
      .Field("onPointerExit", &Mini_ActiveStyle_Popup::onPointerExit)
      .Field("popupStyle", &Mini_ActiveStyle_Popup::popupStyle_)
      .Field("popupGroup", &Mini_ActiveStyle_Popup::popupGroup_);
}

void Mini_ActiveStyle_Popup::Show_Popup(const std::vector<PopupData>& entries) {
  // Runs before the style check, so a popup that has lost its style shows no old entries. After 5
  // entries, a call with 3 leaves the last two rows hidden.
  HideRows(pool_);
  if (!popupStyle_) return;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Mini_ActiveStyle& row = PooledRow(pool_, i, *popupStyle_, popupGroup_.get());
    row.Show({.icon = entries[i].sprite,
              .count = entries[i].count,
              .rarity = entries[i].rarity,
              .isCanCollect = CollectType::canCollect});
    row.object().SetActive(true);
  }
}

void Mini_ActiveStyle_Popup::OnPointerEnter(const engine::ui::Pointer&) {
  // Set even if there is no camera or listener, so the matching exit is still reported.
  isPointerEnter_ = true;
  if (const engine::Camera* camera = engine::Camera::Main(); camera && !onPointerEnter.empty())
    onPointerEnter.Invoke(glm::vec2(camera->WorldToScreen(transform().position())));
}

void Mini_ActiveStyle_Popup::OnPointerExit(const engine::ui::Pointer&) {
  // An exit without an earlier enter is dropped, and so is a second exit in a row.
  if (!isPointerEnter_) return;
  isPointerEnter_ = false;
  onPointerExit.Invoke();
}

}  // namespace Kestrova
