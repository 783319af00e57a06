/*
 * Routes each line to standard error, or to the newest living capture. One mutex guards the
 * capture pointer and the lines of all captures, so other threads may log while one is opened,
 * read or closed. Captures link through outer_ as a stack.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex mutex;
LogCapture* capture = nullptr;

}  // namespace

void Log(LogLevel level, std::string line) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  const std::scoped_lock lock(mutex);
  if (capture) {
    capture->lines_.emplace_back(level, std::move(line));
  } else {
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], line.c_str());
  }
}

LogCapture::LogCapture() {
  const std::scoped_lock lock(mutex);
  outer_ = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
  const std::scoped_lock lock(mutex);
  // Restores the capture this one replaced, so captures must end in reverse order of creation.
  capture = outer_;
}

std::vector<std::string> LogCapture::Take(LogLevel level, std::string_view part) {
  const std::scoped_lock lock(mutex);
  std::vector<std::string> taken;
  std::erase_if(lines_, [&](const auto& line) {
    // An empty part is found at position 0 of every line, so only the level then decides.
    const bool matches = line.first == level && line.second.find(part) != std::string::npos;
    if (matches) taken.push_back(line.second);
    return matches;
  });
  return taken;
}

}  // namespace engine
