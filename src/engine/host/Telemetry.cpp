/*
 * Turns calls to the two services into lines of JSON. Each operation ends in `Record`, which
 * writes to the file once `Open` has succeeded and to memory before that. `user_` is shared state:
 * once it is set, every later record carries it.
 */
#include "engine/host/Telemetry.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace engine {
namespace {

void Merge(Properties& into, const Properties& from) {
  for (const auto& [key, value] : from) into[key] = value;
}

bool EndsWithNewline(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  file.seekg(-1, std::ios::end);
  return file.get() == '\n';
}

}  // namespace

void Recorder::Open(const std::filesystem::path& path) {
  // `ate` puts the position at the end straight away, so that `tellp` below gives the size of what
  // is there.
  file_.open(path, std::ios::app | std::ios::ate);
  if (!file_) throw Error("Cannot write {}", path.string());
  // A run that ended mid-line must not take this run's first line with it.
  if (file_.tellp() > 0 && !EndsWithNewline(path)) file_ << '\n';
}

void Recorder::Record(std::string_view call, std::string_view name, const Properties& properties) {
  using Json = nlohmann::ordered_json;
  Json record{{"call", call}};
  if (!name.empty()) record["name"] = name;
  if (!user_.empty()) record["user"] = user_;
  for (const auto& [key, value] : properties) {
    record["properties"][key] = std::visit([](const auto& held) { return Json(held); }, value);
  }

  // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw on it.
  std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (file_.is_open()) {
    file_ << line << std::endl;
  } else {
    lines_.push_back(std::move(line));
  }
}

void AnalyticsService::EnableAutoTracking() {
  if (!std::exchange(isAutoTracking_, true)) Track("app_start");
}

void AnalyticsService::Login(std::string_view accountId) {
  user_ = accountId;
  Record("login", {});
}

void AnalyticsService::SetUserProperties(const Properties& properties) { Record("setUser", {}, properties); }

void AnalyticsService::SetSuperProperties(const Properties& properties) { Merge(superProperties_, properties); }

void AnalyticsService::Track(std::string_view event, const Properties& properties) {
  // Works on a copy, and the event's own values win: a super property `level` of 1 and an event's
  // `level` of 2 record 2, while later events still get 1.
  Properties all = superProperties_;
  Merge(all, properties);
  Record("track", event, all);
}

void AnalyticsService::OnQuit() {
  if (isAutoTracking_) Track("app_end");
}

}  // namespace engine
