/*
 * Runs a transfer, from the network or a local file, and lets its owner poll the outcome.
 * `Transfer::Run` picks the source; both sources announce the status and length through `Begin`,
 * then hand each piece of data to `Receive`. Failures travel as exceptions up to `Run`, which
 * keeps their text. The counters are atomic and can be read at any time, but `error` and `body`
 * are plain strings that the owner may read only after `isDone`.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Jobs.h"
#include "engine/net/Url.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kMultipleChoices = 300;
constexpr std::uint64_t kMinBufferBytes = 16 << 10;
constexpr std::uint64_t kMaxBufferBytes = 512 << 10;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 100;

std::atomic<int>& RunningCount() {
  static std::atomic<int> count = 0;
  return count;
}

// Fields `a` = "x y" and `b` = "1&2" give "a=x%20y&b=1%262": encoding the values keeps their marks
// apart from the separators.
std::string EncodeForm(const std::vector<FormField>& form) {
  std::string text;
  for (const FormField& field : form) {
    text += fmt::format("{}{}={}", text.empty() ? "" : "&", EncodeUrlText(field.name), EncodeUrlText(field.value));
  }
  return text;
}

void Configure(CURL* curl, const HttpOptions& options) {
  curl_easy_setopt(curl, CURLOPT_URL, options.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  // A request that began with https cannot be redirected to plain http; one that began with http
  // may go to either.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, options.url.starts_with("http://") ? "http,https" : "https");
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, static_cast<long>(options.bufferBytes));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name lookup.
  if (!options.authorities.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.authorities.c_str());
  if (options.rangeStart) curl_easy_setopt(curl, CURLOPT_RANGE, fmt::format("{}-", *options.rangeStart).c_str());
  // libcurl must copy the body, because the encoded text is a temporary that is gone after this
  // line. Setting it also makes the request a POST.
  if (!options.form.empty()) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, EncodeForm(options.form).c_str());
}

// One transfer's handles. A multi handle, unlike a blocking call, can be woken to be cancelled.
struct Connection {
  Connection() {
    // A static local is initialised once, even when several transfers start together on different
    // threads. The result is kept, so after a failure every later connection fails too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw Error("{}", curl_easy_strerror(started));
    multi = curl_multi_init();
    easy = curl_easy_init();
  }
  Connection(const Connection&) = delete;
  ~Connection() {
    // The easy handle has to leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  CURLM* multi;
  CURL* easy;
};

}  // namespace

class HttpRequest::Transfer {
 public:
  explicit Transfer(HttpOptions options) : options_(std::move(options)), localPath_(PathOfFileUrl(options_.url)) {
    options_.bufferBytes = std::clamp(options_.bufferBytes, kMinBufferBytes, kMaxBufferBytes);
    // Here the transfer is finished when the constructor returns. It has no stop source, so it
    // cannot be cancelled, and it does not add to the running count.
    if (localPath_ && WorkerCount() == 1) {
      Run({});
    } else {
      // Counted before the thread starts, so that `running` includes the request as soon as it
      // exists.
      ++RunningCount();
      thread_ = std::jthread([this](std::stop_token stop) {
        Run(stop);
        --RunningCount();
      });
    }
  }

  std::atomic<bool> isDone = false;
  // A negative value also tells the download code that `Begin` has not been called yet.
  std::atomic<int> status = -1;
  std::atomic<std::uint64_t> receivedBytes = 0;
  std::atomic<std::uint64_t> expectedBytes = 0;
  // These belong to the transfer's thread until `isDone`.
  std::string error;
  std::string body;

 private:
  void Run(std::stop_token stop) {
    try {
      localPath_ ? ReadLocalFile(stop) : Download(stop);
      // Inside the `try`, so that a throw from `OnEnd` fails the request as well. A receiver that
      // wanted no more data still gets this call.
      if (options_.receiver && !stop.stop_requested()) options_.receiver->OnEnd();
    } catch (const std::exception& failure) {
      error = failure.what();
      body.clear();
    }
    // Must come last: this store is what hands `error` and `body` over to the polling thread.
    isDone = true;
  }

  void ReadLocalFile(std::stop_token stop) {
    const InputFile file(*localPath_);
    // A start beyond the end is not an error. For a file of 100 bytes, a start of 40 expects 60
    // bytes, and a start of 150 expects none; both answer 206.
    std::uint64_t offset = std::min(options_.rangeStart.value_or(0), file.size());
    Begin(options_.rangeStart ? kPartialContent : kOk, file.size() - offset);
    for (; offset < file.size() && !stop.stop_requested(); offset += options_.bufferBytes) {
      if (!Receive(file.Read(offset, std::min(options_.bufferBytes, file.size() - offset)))) return;
    }
  }

  void Download(std::stop_token stop) {
    const Connection connection;
    curl_ = connection.easy;
    Configure(curl_, options_);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &OnBytes);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(connection.multi, curl_);

    const CURLcode result = Drive(connection.multi, stop);
    // When `OnBytes` stops the transfer, libcurl reports only a write error, so the real reason is
    // looked at before `result`.
    if (failure_) std::rethrow_exception(failure_);
    if (isSatisfied_) return;
    if (result != CURLE_OK) throw Error("{}", curl_easy_strerror(result));
    // A reply without a body never reaches `OnBytes`, so its status is taken and checked here.
    if (status < 0) BeginResponse();
  }

  CURLcode Drive(CURLM* multi, std::stop_token stop) {
    // Runs on the thread that asks for the stop and ends the poll below at once. It is destroyed
    // before the multi handle that it uses.
    const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    lastArrival_ = std::chrono::steady_clock::now();
    // A server that sends a byte now and then would otherwise hold the request for ever.
    auto windowStart = lastArrival_;
    std::uint64_t windowBytes = 0;
    while (!stop.stop_requested()) {
      int count = 0;
      if (curl_multi_perform(multi, &count) != CURLM_OK) return CURLE_FAILED_INIT;
      // The multi handle holds a single transfer, so the first message is its end.
      if (const CURLMsg* message = curl_multi_info_read(multi, &count)) return message->data.result;
      const auto now = std::chrono::steady_clock::now();
      if (std::chrono::duration<float>(now - lastArrival_).count() > options_.stallSeconds) {
        return CURLE_OPERATION_TIMEDOUT;
      }
      if (const std::chrono::duration<float> window = now - windowStart; window.count() >= options_.stallSeconds) {
        // The rate is judged over windows laid end to end. With 15 seconds and a minimum of 1000
        // bytes a second, a window that closes at 15 seconds needs 15000 bytes. A minimum of 0
        // never fails.
        if (static_cast<float>(receivedBytes - windowBytes) < options_.minBytesPerSecond * window.count()) {
          return CURLE_OPERATION_TIMEDOUT;
        }
        windowStart = now;
        windowBytes = receivedBytes;
      }
      // The time limit brings the loop back to the checks above even when nothing arrives.
      curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  // Nothing may be thrown through the library's frames.
  static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* context) {
    Transfer& self = *static_cast<Transfer*>(context);
    try {
      if (self.status < 0) self.BeginResponse();
      self.isSatisfied_ = !self.Receive({bytes, count});
      self.lastArrival_ = std::chrono::steady_clock::now();
    } catch (...) {
      self.failure_ = std::current_exception();
    }
    // Any result other than `count` makes libcurl end the transfer.
    return self.isSatisfied_ || self.failure_ ? CURL_WRITEFUNC_ERROR : count;
  }

  void BeginResponse() {
    long code = 0;
    curl_off_t length = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_getinfo(curl_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl gives -1 for an unknown length; it becomes 0, which `progress` takes as unknown.
    Begin(static_cast<int>(code), std::max<curl_off_t>(length, 0));
  }

  void Begin(int code, std::uint64_t length) {
    // Both are stored before the checks, so the owner can still read the status of a refused
    // reply, such as 404.
    expectedBytes = length;
    status = code;
    if (code < kOk || code >= kMultipleChoices) throw Error("HTTP status {}", code);
    if (!options_.receiver) return;
    // A receiver takes the resource itself, which no other success carries.
    if (code != kOk && code != kPartialContent) throw Error("HTTP status {}", code);
    options_.receiver->OnResponse(code == kPartialContent);
  }

  bool Receive(std::string_view bytes) {
    receivedBytes += bytes.size();
    if (options_.receiver) return options_.receiver->OnData(bytes);
    // Checked before the bytes are added, so `body` never grows past the limit; a reply of exactly
    // the limit passes.
    if (receivedBytes > options_.maxBodyBytes) throw Error("The reply is longer than {} bytes", options_.maxBodyBytes);
    body += bytes;
    return true;
  }

  // Must stay ahead of `localPath_`, whose initialiser reads the URL from here.
  HttpOptions options_;
  std::optional<std::string> localPath_;
  CURL* curl_ = nullptr;
  std::chrono::steady_clock::time_point lastArrival_;
  bool isSatisfied_ = false;
  std::exception_ptr failure_;
  std::jthread thread_;  // Last, so that it is joined before the rest goes.
};

HttpRequest::HttpRequest(HttpOptions options) : transfer_(std::make_unique<Transfer>(std::move(options))) {}

// The thread is asked to stop and then joined, so this waits until any receiver call in progress
// has returned.
HttpRequest::~HttpRequest() = default;

int HttpRequest::running() { return RunningCount(); }

bool HttpRequest::isDone() const { return transfer_->isDone; }

int HttpRequest::status() const { return transfer_->status; }

std::uint64_t HttpRequest::receivedBytes() const { return transfer_->receivedBytes; }

float HttpRequest::progress() const {
  // A success counts as 1 even if its length was never known; a failed request keeps the share it
  // had reached, say 0.25 after 300 of 1200 bytes.
  if (isDone() && error().empty()) return 1;
  const std::uint64_t expected = transfer_->expectedBytes;
  return expected == 0 ? 0 : static_cast<float>(receivedBytes()) / static_cast<float>(expected);
}

// The view points into the transfer, so it must not outlive the request.
std::string_view HttpRequest::error() const { return isDone() ? transfer_->error : std::string_view(); }

std::string_view HttpRequest::body() const { return isDone() ? transfer_->body : std::string_view(); }

}  // namespace engine
