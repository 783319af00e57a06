#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real web server on a free port of this machine, which can be told to misbehave.
class LoopbackServer {
 public:
  /// With `Https` the server shows a self-signed certificate for 127.0.0.1.
  enum class Scheme { Http, Https };

  struct Request {
    std::string method;
    std::string path;
    std::string range;
    std::string body;

    bool operator==(const Request&) const = default;
  };

  struct Fault {
    enum class Kind {
      Status,       ///< Answers `status` with an error page.
      Redirect,     ///< Answers 302 with `location`.
      IgnoreRange,  ///< Answers 200 with the whole body.
      Cut,          ///< Drops the connection after `bytes` of the body.
      Stall,        ///< Falls silent after `bytes` of the body.
      Trickle,      ///< Sends the body a byte at a time, twenty a second.
    };

    Kind kind;
    int status = 0;
    std::string location;
    std::size_t bytes = 0;
    /// How many requests it strikes; all of them when negative.
    int times = -1;
  };

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  /// The full URL of a path that starts with a slash.
  std::string url(std::string_view path = {}) const;
  /// The server's certificate as PEM text, for a client that is to trust it.
  const std::string& certificate() const;
  /// Every request so far, in order.
  std::vector<Request> requests() const;

  /// Answers GET and POST of `path` with `body`. Unknown paths answer 404.
  void Serve(const std::string& path, std::string body);
  /// Serves every file below `folder`, as it is now, below the path `prefix`.
  void ServeFolder(const std::filesystem::path& folder, const std::string& prefix = {});
  void Break(const std::string& path, Fault fault);
  void ForgetRequests();

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace test
