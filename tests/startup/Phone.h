#pragma once

#include <optional>

#include "tests/startup/Probe.h"
#include "tests/support/files/TemporaryFolder.h"
#include "tests/support/http/LoopbackServer.h"

namespace Kestrova {

/// A small game that the real packer packs, on a device where it can be launched again and again.
class Phone : public testing::Test {
 protected:
  Phone();

  /// Packs `content` as the app that is installed.
  void Install();
  /// Packs `content` as a later version than the app's, and serves that. It ends the running game.
  void Publish();
  /// Has the installed app use the server.
  void Connect();
  /// Starts a new run, in the start-up scene; the first installs the app if need be.
  void Launch();
  /// Steps in real time, since a server answers in it. False after a minute.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
  /// Runs until this scene is in and the overlay is gone.
  [[nodiscard]] bool Reaches(std::string_view scene);
  /// The files of the store and of the unpacked content.
  test::Files StoredFiles() const;
  /// The name of the root of the streamed template "streamed/Wave".
  static std::string StreamedName();

  test::Files content;
  // In memory, since these tests would otherwise spend their time waiting for the disk to sync.
  test::TemporaryFolder folder{"/dev/shm"};
  std::optional<test::LoopbackServer> server;
  std::optional<test::TestEngine> game;

 private:
  void Pack(const std::string& output);
};

}  // namespace Kestrova
