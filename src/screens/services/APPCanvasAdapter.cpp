/*
 * Fits a canvas's containers into the screen's safe area by turning that area into anchor
 * fractions, and separately shows the child object named after the configured channel. Refresh
 * compares area, size and orientation with the last ones and goes on to ApplySafeArea only on a
 * change; HandleResolutionChange calls ApplySafeArea directly and so skips that test.
 */
#include "screens/services/APPCanvasAdapter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/host/Host.h"
#include "startup/configuration/GameConstantManager.h"

namespace Kestrova {

APPCanvasAdapter::SimDevice& APPCanvasAdapter::Sim() { return engine::Global<SimDevice>(); }

void APPCanvasAdapter::Refresh(Containers containers) {
  const engine::Screen& screen = engine::Get<engine::Screen>();
  const engine::Rect area = GetSafeArea();
  if (area == LastSafeArea && screen.size() == LastScreenSize && screen.orientation() == LastOrientation) return;
  LastScreenSize = screen.size();
  LastOrientation = screen.orientation();
  ApplySafeArea(area, containers);
}

void APPCanvasAdapter::ApplySafeArea(const engine::Rect& area, Containers containers) {
  LastSafeArea = area;
  const glm::vec2 screen = engine::Get<engine::Screen>().size();
  glm::vec2 corner = area.min, size = area.size();
  // An axis that is not to conform spans the whole screen.
  if (!ConformX) corner.x = 0, size.x = screen.x;
  if (!ConformY) corner.y = 0, size.y = screen.y;
  if (!(screen.x > 0 && screen.y > 0)) return;
  // On a 1000 by 2000 screen, an area from (0, 100) to (1000, 1900) gives anchors (0, 0.05) and
  // (1, 0.95). The size test above keeps this from dividing by zero.
  const glm::vec2 anchorMin = corner / screen, anchorMax = (corner + size) / screen;
  // Written as a negated >= so that NaN is refused along with negative fractions, since it fails
  // every comparison.
  if (!(anchorMin.x >= 0 && anchorMin.y >= 0 && anchorMax.x >= 0 && anchorMax.y >= 0)) return;
  for (const engine::Handle<engine::ui::RectTransform>& container : containers) {
    if (container) container->SetAnchors(anchorMin, anchorMax);
  }
}

engine::Rect APPCanvasAdapter::GetSafeArea() const {
  const engine::Screen& screen = engine::Get<engine::Screen>();
  const Simulated* simulated = nullptr;
  // Outside the editor the simulated device is ignored and the screen's own safe area is used.
  switch (engine::Get<engine::Host>().isEditor ? Sim() : SimDevice::None) {
    case SimDevice::None:
      return screen.safeArea();
    case SimDevice::Notch:
      simulated = &NSA_Notch;
      break;
    case SimDevice::NotchLarge:
      simulated = &NSA_NotchLarge;
      break;
    case SimDevice::DeepNotch_LSL:
      simulated = &NSA_DeepNotch_LSL;
      break;
    case SimDevice::DeepNotch_LSR:
      simulated = &NSA_DeepNotch_LSR;
      break;
  }
  const glm::vec2 size = screen.size();
  // Entry 0 is for portrait and entry 1 for every other orientation; both hold fractions of the
  // screen, scaled to its size below.
  const engine::Rect& fraction = (*simulated)[screen.orientation() == engine::Orientation::Portrait ? 0 : 1];
  return {fraction.min * size, fraction.max * size};
}

void MIniGPOrApkManager::Describe(engine::Type<MIniGPOrApkManager>& type) {
  type.Field("canvas", &MIniGPOrApkManager::canvas)
      .Field("m_SafeAreaContainers", &MIniGPOrApkManager::m_SafeAreaContainers)
      .Method("ButtonApply", &MIniGPOrApkManager::ButtonApply)
      .Method("HandleResolutionChange", &MIniGPOrApkManager::HandleResolutionChange);
}

void MIniGPOrApkManager::OnStart() {
  if (!canvas) canvas = object().Get<engine::ui::Canvas>();
  canvasScaler = canvas ? canvas->object().Get<engine::ui::CanvasScaler>() : nullptr;
  if (!canvasScaler) {
    engine::LogError("{}: 缺少 CanvasScaler 组件", object().name());
    set_enabled(false);
  }
  _canvasAdapter.emplace();
  if (m_SafeAreaContainers.empty()) return;
  // The second pass finds nothing changed; it stays for screens that settle in between.
  _canvasAdapter->Refresh(m_SafeAreaContainers);
  _canvasAdapter->Refresh(m_SafeAreaContainers);
}

void MIniGPOrApkManager::ButtonApply() {
  _canvasAdapter.emplace();
  _canvasAdapter->Refresh(m_SafeAreaContainers);
}

void MIniGPOrApkManager::HandleResolutionChange() {
  // The adapter may not exist yet when this is called before OnStart.
  if (!_canvasAdapter) _canvasAdapter.emplace();
  _canvasAdapter->ApplySafeArea(_canvasAdapter->GetSafeArea(), m_SafeAreaContainers);
}

void MiniGameCanvasChaneSelect::Describe(engine::Type<MiniGameCanvasChaneSelect>&) {}

// Waits frame by frame until the constants are ready, because the channel cannot be read earlier.
// Without a channel, or with one that matches no child's name, all children end up hidden.
engine::Task MiniGameCanvasChaneSelect::Select() {
  while (!GameConstantManager::isInit()) co_await engine::NextFrame();
  const std::optional<std::string> channel = GameConstantManager::Get(GameConstantManager::KEY_CHANNEL_API);
  for (engine::SceneObject& child : object().children()) child.SetActive(channel && child.name() == *channel);
}

}  // namespace Kestrova
