#pragma once

#include <string>

/// Language codes such as "en" and "zh-CN".
namespace Kestrova::GameLanguage {

/// The language that the player uses: the stored choice, or else `systemLanguage`.
std::string overrideLanguage();

/// The device's language if the build has it, or else the build's default.
std::string systemLanguage();

}  // namespace Kestrova::GameLanguage
