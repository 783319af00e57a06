/*
 * Loads "key" = "value" settings from files in the data folder into one process-wide table. Each
 * manager counts itself as a reader when created, fetches its paths by URL, and takes itself off
 * the count once its texts are in the table. Code that needs settings should wait for isInit,
 * since Get simply finds nothing before then.
 */
#include "startup/configuration/GameConstantManager.h"

#include "engine/core/Log.h"
#include "engine/core/Pattern.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/host/Host.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Url.h"

namespace Kestrova {
namespace {

struct Constants {
  /// The managers that are still reading; absent until the first is created.
  std::optional<int> readers;
  GameConstantManager::Table values;
};

// Android and the web name their folders by URL already.
std::string ToURL(std::string_view path) {
  const std::string& platform = engine::Get<engine::Host>().platformName;
  // "C:/Game" becomes "/C:/Game", as the path in a file URL begins with a slash and a drive letter
  // does not.
  if (platform == "Windows") return engine::FileUrl(fmt::format("/{}", path));
  return platform == "Linux" || platform == "macOS" || platform == "iOS" ? engine::FileUrl(path) : std::string(path);
}

}  // namespace

std::string GetStreamingAssetsURL(std::string_view path) {
  const std::string folder = engine::Get<engine::Host>().dataFolder;
  return ToURL(path.empty() ? folder : fmt::format("{}/{}", folder, path));
}

std::string GetURL(std::string_view path) {
  return engine::Get<engine::Host>().platformName == "Android" ? fmt::format("jar:file://{}", path) : ToURL(path);
}

void GameConstantManager::Describe(engine::Type<GameConstantManager>& type) {
  type.Field("paths", &GameConstantManager::paths);
}

// An absent count does not equal 0, so this is false before the first manager exists as well as
// during reading.
bool GameConstantManager::isInit() { return engine::Global<Constants>().readers == 0; }

const GameConstantManager::Table& GameConstantManager::args() { return engine::Global<Constants>().values; }

std::optional<std::string> GameConstantManager::Get(std::string_view key) {
  const auto found = args().find(key);
  if (found == args().end()) return std::nullopt;
  return found->second;
}

void GameConstantManager::Init(std::string_view text) {
  // The value runs to the last quote on the line, so "A" = "x" "y" gives x" "y. An empty value
  // does not match and leaves the table alone.
  static const engine::Pattern kSetting(R"re("(\w+)"\s*=\s*"(.+)")re");
  for (const std::string& line : engine::Split(text, '\n')) {
    if (const auto match = kSetting.Find(line)) {
      engine::Global<Constants>().values[std::string(match->groups[1])] = match->groups[2];
    }
  }
}

void GameConstantManager::OnCreate() {
  std::optional<int>& readers = engine::Global<Constants>().readers;
  // Counted at creation because reading begins later, in OnStart; isInit must not answer true in
  // between.
  readers = readers.value_or(0) + 1;
}

engine::Task GameConstantManager::Read() {
  std::vector<std::string> texts;
  for (const std::string& path : paths) {
    const std::string url = GetStreamingAssetsURL(path);
    const engine::HttpRequest request({.url = url});
    co_await request;
    if (request.error().empty()) {
      texts.emplace_back(request.body());
    } else {
      engine::LogError("{} : {}", request.error(), url);
    }
  }
  if (texts.empty()) co_return;

  // Applied after all requests have ended and without a suspension, in the order of paths, so a
  // key in a later file wins.
  for (const std::string& text : texts) Init(text);
  --*engine::Global<Constants>().readers;
}

}  // namespace Kestrova
