#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// The URL of a path in the read-only data folder, or of the folder itself for an empty path.
std::string GetStreamingAssetsURL(std::string_view path);
/// The URL of an absolute path, which on Android lies inside the app's package.
std::string GetURL(std::string_view path);

/// Reads the configuration files into one table, which lives as long as the process.
class GameConstantManager final : public engine::Behaviour {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  static constexpr char KEY_MARKET[] = "Market";
  static constexpr char KEY_CHANNEL[] = "Channel";
  static constexpr char KEY_CHANNEL_API[] = "ChannelAPI";
  static constexpr char KEY_CDN_URL[] = "CDNURL";

  static void Describe(engine::Type<GameConstantManager>& type);

  /// Whether there is a manager, and every one has read its files. Never true after one found no file at all.
  static bool isInit();
  static const Table& args();
  static std::optional<std::string> Get(std::string_view key);
  /// Takes every line of the form "key" = "value". A later line wins.
  static void Init(std::string_view text);

  /// Relative to the data folder.
  std::vector<std::string> paths{"Config.txt", "URLs.txt"};

 private:
  void OnCreate() override;
  void OnStart() override { StartTask(Read()); }
  engine::Task Read();
};

}  // namespace Kestrova
