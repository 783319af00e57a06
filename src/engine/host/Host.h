#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage { Other, English, Chinese, ChineseSimplified, ChineseTraditional, Indonesian };

enum class Reachability { None, CarrierData, LocalNetwork };

/// What the game knows of the device it runs on. Until `Open`, it is the same made-up device in every run, with no
/// folders; a test sets the fields it cares about.
struct Host {
  /// Where this user's saves go unless told otherwise. Throws if the user has no home.
  static std::filesystem::path DefaultSaveFolder();

  /// Takes on the real device. Throws if `data` is missing or `save` cannot be written.
  void Open(const std::filesystem::path& data, const std::filesystem::path& save);

  /// Asks the program to end after this frame.
  void Quit() { isQuitting = true; }

  /// The absolute path of what was shipped with the game; never written to.
  std::filesystem::path dataFolder;
  /// The absolute path of the only place the game writes to.
  std::filesystem::path saveFolder;
  /// Drawn at random on the first run and kept in the save folder, so it says nothing about the machine.
  std::string deviceId = "local-device";
  /// Names this platform's tree on the asset server.
  std::string platformName = "Linux";
  SystemLanguage language = SystemLanguage::English;
  Reachability reachability = Reachability::LocalNetwork;
  bool isQuitting = false;
  /// True in a build that designers preview the screens in, where simulated devices may stand in for the real one.
  bool isEditor = false;
};

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// The language of a locale name such as "zh_CN.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace engine
