#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace engine {

using PropertyValue = std::variant<std::string, int, std::uint32_t, float, std::vector<std::string>>;
using Properties = OrderedMap<std::string, PropertyValue>;

/// Writes one JSON object a line, where an outside service would be sent a report. Nothing leaves the device.
class Recorder {
 public:
  /// Adds to the file from now on, after what earlier runs recorded; until then, lines are kept in memory.
  void Open(const std::filesystem::path& path);
  const std::vector<std::string>& lines() const { return lines_; }

 protected:
  /// `{"call": call, "name": name, "user": user_, "properties": {…}}`, leaving out what is empty.
  void Record(std::string_view call, std::string_view name, const Properties& properties = {});

  std::string user_;

 private:
  std::vector<std::string> lines_;
  std::ofstream file_;
};

/// The analytics service's operations, recorded locally.
class AnalyticsService : public Recorder {
 public:
  /// Tracks "app_start" now, and "app_end" when the game quits.
  void EnableAutoTracking();
  void Login(std::string_view accountId);
  void SetUserProperties(const Properties& properties);
  /// These go with every later event; a key keeps its value until it is set again.
  void SetSuperProperties(const Properties& properties);
  void Track(std::string_view event, const Properties& properties = {});

  void OnQuit();

 private:
  Properties superProperties_;
  bool isAutoTracking_ = false;
};

/// The attribution service's operations, recorded locally.
class AttributionService : public Recorder {
 public:
  void SetCustomerUserId(std::string_view id) { user_ = id; }
  void SendEvent(std::string_view event, const Properties& values = {}) { Record("event", event, values); }
};

}  // namespace engine
