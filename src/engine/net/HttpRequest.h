#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Takes a response of 200 or 206 as it arrives, on the transfer's thread. An error page never reaches it, nor any
/// other answer.
/// What it throws ends the request with that error.
class HttpReceiver {
 public:
  /// Called once, before any data. `isPartial` says that the server honoured the range.
  virtual void OnResponse(bool isPartial) = 0;
  /// Answers false when it wants no more, which ends the request without an error.
  virtual bool OnData(std::string_view bytes) = 0;
  /// Called last, unless the request has failed or been cancelled.
  virtual void OnEnd() {}

 protected:
  ~HttpReceiver() = default;
};

struct FormField {
  std::string name;
  std::string value;
};

struct HttpOptions {
  /// "http://", "https://", or a local file (see `FileUrl`).
  std::string url;
  /// Makes the request a POST of these fields, in order.
  std::vector<FormField> form;
  /// Asks for the bytes from this one on.
  std::optional<std::uint64_t> rangeStart;
  /// Takes the body in place of memory; it must outlive the request.
  HttpReceiver* receiver = nullptr;
  /// A longer body in memory fails the request.
  std::uint64_t maxBodyBytes = 16 << 20;
  /// The most that one call hands to the receiver; clamped to sensible bounds.
  std::uint64_t bufferBytes = 64 << 10;
  /// The request fails when nothing arrives for this long, or when less than `minBytesPerSecond` a second arrives
  /// over this long.
  float stallSeconds = 15;
  float minBytesPerSecond = 0;
  /// A file of certificate authorities to trust in place of the system's.
  std::string authorities;
};

/// A transfer that starts when it is made and runs beside the frames; its owner polls it. Destroying it cancels it.
/// With one worker a local file is read at once, so that runs repeat.
class HttpRequest {
 public:
  explicit HttpRequest(HttpOptions options);
  ~HttpRequest();

  /// How many requests are under way on threads of their own: they end in real time, however fast the frames go.
  static int running();

  bool isDone() const;
  /// -1 until the response begins; a local file answers 200, or 206 to a range.
  int status() const;
  std::uint64_t receivedBytes() const;
  /// From 0 to 1; it stays 0 while the length is unknown.
  float progress() const;

  /// Why the request failed, a status outside 200 to 299 included. Empty while it runs and after a success.
  std::string_view error() const;
  /// Empty while the request runs, after a failure, and with a receiver.
  std::string_view body() const;

 private:
  class Transfer;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
