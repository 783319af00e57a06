#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error, or to the newest `LogCapture`. Safe on any thread.
void Log(LogLevel level, std::string line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Receives every log line while it lives. Captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Removes and returns the lines of one level that contain `part`.
  std::vector<std::string> Take(LogLevel level, std::string_view part = {});

 private:
  friend void Log(LogLevel, std::string);

  LogCapture* outer_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine
