/*
 * Sends requests to a server on this machine, and to local files, and checks replies, faults,
 * limits and cancellation. Most tests go through Fetch, which waits for the end and copies the
 * result; those about unfinished requests hold an HttpRequest themselves. Break makes the server
 * misbehave on a path, and a Collector notes what a receiver is told and in which order.
 */
#include "engine/net/HttpRequest.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Text.h"
#include "engine/net/Url.h"
#include "engine/storage/Files.h"
#include "tests/support/files/Faults.h"
#include "tests/support/files/TemporaryFolder.h"
#include "tests/support/http/LoopbackServer.h"

namespace engine {
namespace {

using test::LoopbackServer;
using testing::HasSubstr;
using enum LoopbackServer::Fault::Kind;

struct Reply {
  int status;
  std::string body;
  std::string error;

  bool operator==(const Reply&) const = default;
};

// Copies body and error because the request they belong to ends with this function.
Reply Fetch(HttpOptions options) {
  const HttpRequest request(std::move(options));
  while (!request.isDone()) std::this_thread::yield();
  return {request.status(), std::string(request.body()), std::string(request.error())};
}

// Asks to stop once it has wanted bytes; the default is never reached, so it takes everything.
struct Collector final : HttpReceiver {
  void OnResponse(bool isPartial) override { calls += isPartial ? "partial " : "whole "; }
  bool OnData(std::string_view data) override { return (bytes += data).size() < wanted; }
  void OnEnd() override { calls += "end"; }

  std::size_t wanted = SIZE_MAX;
  std::string calls;
  std::string bytes;
};

TEST(HttpRequest, ReadsServersAndLocalFilesAlike) {
  const test::TemporaryFolder folder;
  // The name is full of characters with a meaning in URLs. Unencoded, # and ? would cut the path
  // short and %41 would turn into A.
  ReplaceFile(folder / "a b#%41?", "0123456789");
  ReplaceFile(folder / "empty", "");
  LoopbackServer server;
  server.ServeFolder(folder.path());

  for (const std::string& base : {server.url(), FileUrl(folder.path().string())}) {
    const std::string url = base + EncodeUrlPath("/a b#%41?");
    EXPECT_EQ(Fetch({.url = url}), (Reply{200, "0123456789"}));
    // Files answer a range with 206 just as the server does; starting at 7 leaves "789".
    EXPECT_EQ(Fetch({.url = url, .rangeStart = 7}), (Reply{206, "789"}));
    EXPECT_EQ(Fetch({.url = base + "/empty"}), (Reply{200}));
    EXPECT_NE(Fetch({.url = base + "/missing"}).error, "");
    // The body has 10 bytes, one more than allowed.
    EXPECT_THAT(Fetch({.url = url, .maxBodyBytes = 9}).error, HasSubstr("longer than 9"));
  }
}

TEST(HttpRequest, PostsFormFieldsInOrder) {
  LoopbackServer server;
  server.Serve("/form", "ok");
  EXPECT_EQ(Fetch({.url = server.url("/form"), .form = {{"z", "1"}, {"a", "x&y= "}}}).body, "ok");
  // Reserved characters inside a value are escaped, while the = and & that separate fields stay as
  // they are.
  EXPECT_EQ(server.requests().at(0), (LoopbackServer::Request{"POST", "/form", "", "z=1&a=x%26y%3D%20"}));
}

TEST(HttpRequest, AReceiverLearnsOfTheRangeFirstAndMayStop) {
  const std::string body = test::Noise(1 << 20, 1);
  LoopbackServer server;
  server.Serve("/file", body);

  Collector stopping;
  stopping.wanted = 1;
  // Stopping early is no error. The reply's body is empty because the data went to the receiver.
  EXPECT_EQ(Fetch({.url = server.url("/file"), .rangeStart = 5, .receiver = &stopping}), (Reply{206}));
  EXPECT_EQ(stopping.calls, "partial end");
  // The receiver stopped after its first piece, which may hold more than the one byte wanted but
  // at most 64 KiB.
  EXPECT_TRUE(body.substr(5, 64 << 10).starts_with(stopping.bytes));

  // The server now sends the file from its start despite the range. The receiver must hear "whole"
  // first, or it would place these bytes at offset 5.
  server.Break("/file", {IgnoreRange});
  Collector whole;
  Fetch({.url = server.url("/file"), .rangeStart = 5, .receiver = &whole});
  EXPECT_EQ(whole.calls, "whole end");
  // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of noise.
  EXPECT_TRUE(whole.bytes == body);
}

TEST(HttpRequest, FaultsAreErrorsAndNoErrorPageIsDelivered) {
  const test::TemporaryFolder folder;
  ReplaceFile(folder / "secret", "secret");
  LoopbackServer server;
  server.Serve("/file", "0123456789");
  const struct {
    LoopbackServer::Fault fault;
    const char* delivered;
  } cases[] = {{{.kind = Status, .status = 503}, ""},
               {{.kind = Status, .status = 203}, ""},
               {{.kind = Cut, .bytes = 4}, "0123"},
               {{.kind = Stall, .bytes = 4}, "0123"},
               {{.kind = Redirect, .location = server.url("/file")}, ""},
               {{.kind = Redirect, .location = FileUrl(folder / "secret")}, ""}};
  for (const auto& c : cases) {
    server.Break("/file", c.fault);
    Collector collector;
    // The one-second limit is what ends the stalled case.
    EXPECT_NE(Fetch({.url = server.url("/file"), .receiver = &collector, .stallSeconds = 1}).error, "");
    // Bytes that came before a fault have been delivered and stay so; the body of an error reply
    // is withheld.
    EXPECT_EQ(collector.bytes, c.delivered);
    // OnEnd marks success, so a receiver without it must treat its data as incomplete.
    EXPECT_FALSE(collector.calls.ends_with("end"));
  }
}

TEST(HttpRequest, FailsWhenItArrivesMoreSlowlyThanItsLeastRate) {
  LoopbackServer server;
  server.Serve("/file", std::string(1000, 'x'));
  server.Break("/file", {Trickle});
  const auto start = std::chrono::steady_clock::now();
  // The least rate is a limit of its own, for a body that keeps arriving but too slowly.
  EXPECT_NE(Fetch({.url = server.url("/file"), .stallSeconds = 1, .minBytesPerSecond = 100}).error, "");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(HttpRequest, ReportsProgressAndIsCancelledWithItsOwner) {
  LoopbackServer server;
  server.Serve("/file", "01234567");
  server.Break("/file", {.kind = Stall, .bytes = 2});
  // The huge stall limit keeps the request from failing by itself, so it is still under way when
  // the test ends. Its destructor then has to cancel it rather than wait.
  const HttpRequest request({.url = server.url("/file"), .stallSeconds = 1e6});
  while (request.receivedBytes() < 2) std::this_thread::yield();
  EXPECT_EQ(request.status(), 200);
  // 2 of 8 bytes, a fraction that a float holds exactly.
  EXPECT_EQ(request.progress(), 0.25f);
  EXPECT_FALSE(request.isDone());
}

TEST(HttpRequest, CountsThoseUnderWayUntilTheyEndOrAreCancelled) {
  LoopbackServer server;
  server.Serve("/file", "01234567");
  server.Serve("/other", "89");
  server.Break("/file", {.kind = Stall, .bytes = 2});
  {
    const HttpRequest stalled({.url = server.url("/file"), .stallSeconds = 1e6});
    EXPECT_EQ(HttpRequest::running(), 1);
    // A finished request may be counted a moment longer, hence the wait below before the count is
    // compared.
    EXPECT_EQ(Fetch({.url = server.url("/other")}).body, "89");
    while (HttpRequest::running() > 1) std::this_thread::yield();
    EXPECT_EQ(HttpRequest::running(), 1);
  }
  // Leaving the block destroyed the stalled request, which has to lower the count at once.
  EXPECT_EQ(HttpRequest::running(), 0);
}

TEST(HttpRequest, RefusesUntrustedCertificatesOtherHostsAndDowngrades) {
  LoopbackServer secure(LoopbackServer::Scheme::Https), plain;
  secure.Serve("/file", "safe");
  plain.Serve("/file", "unsafe");
  secure.Break("/moved", {.kind = Redirect, .location = plain.url("/file")});
  const test::TemporaryFolder folder;
  const std::string trusted = folder / "trusted.pem";
  ReplaceFile(trusted, secure.certificate());

  EXPECT_THAT(Fetch({.url = secure.url("/file")}).error, HasSubstr("certificate"));
  // Same server and an accepted authority, but a host name the certificate does not cover.
  const std::string otherHost = ReplaceAll(secure.url("/file"), "127.0.0.1", "localhost");
  EXPECT_THAT(Fetch({.url = otherHost, .authorities = trusted}).error, HasSubstr("certificate"));
  // Both connections were refused before any request was sent.
  EXPECT_TRUE(secure.requests().empty());

  EXPECT_EQ(Fetch({.url = secure.url("/file"), .authorities = trusted}).body, "safe");
  EXPECT_NE(Fetch({.url = secure.url("/moved"), .authorities = trusted}).error, "");
  // The redirect from HTTPS to plain HTTP must not be followed at all, not merely have its reply
  // discarded.
  EXPECT_TRUE(plain.requests().empty());
}

}  // namespace
}  // namespace engine
