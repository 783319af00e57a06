/*
 * Answers HTTP or HTTPS requests from memory on a thread of its own, and spoils chosen answers on
 * demand. State owns the library's server, the listening thread and the tables of bodies, faults
 * and requests. The test's thread fills the tables through Serve and Break while Answer reads them
 * on the server's threads, so both sides take the same mutex. Answer notes the request, uses up a
 * fault if one is due, and leaves the sending of a body to Stream.
 */
#include "tests/support/http/LoopbackServer.h"

// The packaged library is built with these, and they change its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include "tests/support/files/TemporaryFolder.h"

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";

// Makes a fresh key and certificate for each server and writes the certificate to pem, so that a
// client can be told to trust it.
std::unique_ptr<httplib::Server> MakeSecureServer(std::string& pem) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // Subject and issuer are the same name, and the key signs its own certificate, which makes it
  // self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago to an hour ahead, so a small difference between clocks does no harm.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(text.get(), certificate.get());
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(text.get(), &bytes);
  pem.assign(bytes, size);
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

class LoopbackServer::State {
 public:
  explicit State(Scheme scheme)
      : server_(scheme == Scheme::Https ? MakeSecureServer(certificate) : std::make_unique<httplib::Server>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request, response);
    };
    server_->Get(".*", answer).Post(".*", answer).set_tcp_nodelay(true);
    // The port is known once the socket is bound, so the URL can be built before the thread starts
    // to listen.
    url =
        fmt::format("{}://{}:{}", scheme == Scheme::Https ? "https" : "http", kHost, server_->bind_to_any_port(kHost));
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }

  ~State() {
    // Set before the stop, so that an answer held in a stall leaves its loop and does not keep the
    // server from ending.
    isStopping_ = true;
    server_->stop();
  }

  // Must stay declared before server_, whose initialiser writes the PEM text into it; members are
  // built in order of declaration.
  std::string certificate;
  std::string url;
  std::mutex mutex;
  // Shared, so that an answer still being sent keeps its bytes when Serve replaces the body.
  std::map<std::string, std::shared_ptr<const std::string>> bodies;
  std::map<std::string, Fault> faults;
  std::vector<Request> requests;

 private:
  using Kind = Fault::Kind;

  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    requests.push_back({request.method, request.path, request.get_header_value("Range"), request.body});
    const std::optional<Fault> fault = TakeFault(request.path);
    const auto is = [&](Kind kind) { return fault && fault->kind == kind; };
    const auto body = bodies.find(request.path);

    // The library cuts every answer to the request's ranges, error pages too.
    if (is(Kind::IgnoreRange) || is(Kind::Status) || body == bodies.end()) {
      const_cast<httplib::Request&>(request).ranges.clear();
    }
    if (is(Kind::Redirect)) {
      response.set_redirect(fault->location);
    } else if (is(Kind::Status) || body == bodies.end()) {
      response.status = is(Kind::Status) ? fault->status : 404;
      response.set_content("<html>Something went wrong.</html>", "text/html");
    } else if (!request.ranges.empty() && request.ranges[0].first >= std::ssize(*body->second)) {
      response.status = 416;
    } else if (!body->second->empty()) {
      Stream(response, body->second, is(Kind::Cut) || is(Kind::Stall) ? fault->bytes : SIZE_MAX, is(Kind::Stall),
             is(Kind::Trickle));
    }
  }

  // Call with the mutex held. A fault with times 2 strikes twice and then rests at 0, while one
  // with -1 only moves further from 0 and goes on striking.
  std::optional<Fault> TakeFault(const std::string& path) {
    const auto found = faults.find(path);
    if (found == faults.end() || found->second.times == 0) return std::nullopt;
    --found->second.times;
    return found->second;
  }

  void Stream(httplib::Response& response, std::shared_ptr<const std::string> body, std::size_t limit, bool stalls,
              bool trickles) {
    // Runs after Answer has returned and released the mutex, so a slow or stalled answer does not
    // hold up other requests. The copied pointer keeps the body alive until then.
    const auto send = [=, this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
      if (trickles) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return isStopping_ || sink.write(body->data() + offset, 1);
      }
      // The limit counts from the start of the range being sent. With 1000 bytes due and a limit
      // of 100, 100 are written and the false result below makes the library drop the connection.
      sink.write(body->data() + offset, std::min(length, limit));
      while (stalls && !isStopping_ && sink.is_writable()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return length <= limit;
    };
    response.set_content_provider(body->size(), "application/octet-stream", send);
  }

  std::atomic<bool> isStopping_ = false;
  std::unique_ptr<httplib::Server> server_;
  // Declared last, so it is destroyed first and joins while the server it runs still exists.
  std::jthread thread_;
};

LoopbackServer::LoopbackServer(Scheme scheme) {
  // Keeps clients that honour this variable from sending loopback requests through a proxy.
  setenv("no_proxy", "*", 1);
  state_ = std::make_unique<State>(scheme);
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::url(std::string_view path) const { return state_->url + std::string(path); }

const std::string& LoopbackServer::certificate() const { return state_->certificate; }

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  // A copy is returned because the server's threads may add to the list as soon as the lock is
  // released.
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

void LoopbackServer::Serve(const std::string& path, std::string body) {
  const std::lock_guard lock(state_->mutex);
  state_->bodies[path] = std::make_shared<const std::string>(std::move(body));
}

void LoopbackServer::ServeFolder(const std::filesystem::path& folder, const std::string& prefix) {
  for (auto& [name, bytes] : ReadFiles(folder)) Serve(prefix + "/" + name, std::move(bytes));
}

void LoopbackServer::Break(const std::string& path, Fault fault) {
  const std::lock_guard lock(state_->mutex);
  // A new fault replaces the old one for that path, along with its remaining count.
  state_->faults.insert_or_assign(path, std::move(fault));
}

void LoopbackServer::ForgetRequests() {
  const std::lock_guard lock(state_->mutex);
  state_->requests.clear();
}

}  // namespace test
