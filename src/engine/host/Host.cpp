/*
 * Fills a Host from the Linux machine it runs on: environment variables give the save folder and
 * the language, the network interfaces give the reachability, and a file in the save folder gives
 * the device id. Open checks both folders before it sets a field, so a throw from those checks
 * leaves the Host as it was. The id comes after saveFolder because its file lies there.
 */
#include "engine/host/Host.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <random>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::size_t kDeviceIdLength = 32;

// An unset variable reads as an empty one. The view points into the environment, so it must not
// outlive a change to it.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string_view Locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!Variable(name).empty()) return Variable(name);
  }
  return {};
}

// A new id is drawn when the file is absent, cannot be read or has another length: four 32-bit
// draws, each padded to eight hex digits, make the 32 characters.
std::string KeepDeviceId(const std::filesystem::path& path) {
  if (FileExists(path)) {
    try {
      std::string id = ReadFile(path, kDeviceIdLength);
      if (id.size() == kDeviceIdLength) return id;
    } catch (const Error& error) {
      LogError("{}; the device takes a new id", error.what());
    }
  }
  std::random_device entropy;
  std::string id;
  while (id.size() < kDeviceIdLength) id += fmt::format("{:08x}", entropy());
  ReplaceFile(path, id);
  return id;
}

// The kernel names the interfaces of mobile modems "ww…" or "rmnet…".
Reachability ProbeNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::None;
  Reachability best = Reachability::None;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    if (!(each->ifa_flags & IFF_RUNNING) || each->ifa_flags & IFF_LOOPBACK) continue;
    const std::string_view name = each->ifa_name;
    const bool isModem = name.starts_with("ww") || name.starts_with("rmnet");
    // The maximum relies on the enum's order, None, CarrierData, LocalNetwork: with wwan0 and eth0
    // both running the answer is LocalNetwork.
    best = std::max(best, isModem ? Reachability::CarrierData : Reachability::LocalNetwork);
  }
  freeifaddrs(interfaces);
  return best;
}

}  // namespace

std::filesystem::path Host::DefaultSaveFolder() {
  std::filesystem::path shared = Variable("XDG_DATA_HOME");
  // An empty or relative path is not absolute, so HOME=/home/player gives
  // /home/player/.local/share; without HOME the result stays relative and the next check throws.
  if (!shared.is_absolute()) shared = std::filesystem::path(Variable("HOME")) / ".local/share";
  if (!shared.is_absolute()) throw Error("There is no home folder to keep saves in");
  return shared / "kestrova";
}

void Host::Open(const std::filesystem::path& data, const std::filesystem::path& save) {
  std::error_code ignored;
  if (!std::filesystem::is_directory(data, ignored)) throw Error("The data folder {} is missing", data.string());
  CreateFolder(save);
  if (access(save.c_str(), W_OK | X_OK) != 0) throw Error("The save folder {} cannot be written", save.string());

  dataFolder = std::filesystem::canonical(data);
  saveFolder = std::filesystem::canonical(save);
  deviceId = KeepDeviceId(saveFolder / "device-id");
  language = LanguageOfLocale(Locale());
  reachability = ProbeNetwork();
}

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  // The first matching prefix wins, so the regional names must stand before plain zh: zh_TW.UTF-8
  // gives ChineseTraditional, a bare zh gives Chinese.
  constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {{"zh_CN", ChineseSimplified},
                                                                        {"zh_SG", ChineseSimplified},
                                                                        {"zh_TW", ChineseTraditional},
                                                                        {"zh_HK", ChineseTraditional},
                                                                        {"zh_MO", ChineseTraditional},
                                                                        {"zh", Chinese},
                                                                        {"en", English},
                                                                        {"id", Indonesian}};
  for (const auto& [prefix, language] : kLanguages) {
    if (locale.starts_with(prefix)) return language;
  }
  return Other;
}

}  // namespace engine
