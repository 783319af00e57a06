/*
 * Picks the language code from the stored choice, then the device, then the build's settings;
 * those must be loaded first, or the device's language is never found listed.
 */
#include "startup/configuration/GameLanguage.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/storage/Preferences.h"
#include "startup/configuration/GameConstantManager.h"

namespace Kestrova::GameLanguage {
namespace {

std::optional<std::string> CodeOf(engine::SystemLanguage language) {
  using enum engine::SystemLanguage;
  switch (language) {
    // Chinese without a stated script is treated as traditional.
    case Chinese:
    case ChineseTraditional:
      return "zh-TW";
    case ChineseSimplified:
      return "zh-CN";
    case English:
      return "en";
    case Indonesian:
      return "in-ID";
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string overrideLanguage() {
  const std::string chosen = engine::Get<engine::Preferences>().GetString("Game Language");
  return chosen.empty() ? systemLanguage() : chosen;
}

std::string systemLanguage() {
  const auto code = CodeOf(engine::Get<engine::Host>().language);
  // With Languages set to "en,zh-CN", a zh-TW device falls back to Language, and to "en" if that
  // is missing too.
  const bool isListed = code && GameConstantManager::Get("Languages").value_or("").find(*code) != std::string::npos;
  return isListed ? *code : GameConstantManager::Get("Language").value_or("en");
}

}  // namespace Kestrova::GameLanguage
