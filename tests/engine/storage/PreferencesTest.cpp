/*
 * Puts the preferences store through restarts, kills, a full disk, damaged files and foreign
 * databases, and checks what a later launch would read. Changes are made in memory and reach the
 * SQLite file on Commit, at the end of an engine frame or when the object is destroyed. Survivors
 * opens a copy of the folder to see what is on disk at that moment, while several tests close the
 * store with an inner scope before they touch its file.
 */
#include "engine/storage/Preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mman.h>

#include "engine/core/Error.h"
#include "engine/storage/Files.h"
#include "engine/storage/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/files/Faults.h"
#include "tests/support/files/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Changes a store behind the game's back, as another program could.
void Sql(const std::string& path, const char* sql) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

class PreferencesTest : public testing::Test {
 protected:
  /// What a launch would find if the process died now.
  Preferences::Values Survivors() const {
    // The original cannot be opened a second time while it is in use, hence the copy. It takes the
    // whole folder because committed data may still lie in the write-ahead log beside the
    // database.
    const test::TemporaryFolder copy;
    std::filesystem::copy(folder.path(), copy.path());
    Preferences preferences;
    preferences.Open(copy / "save.db");
    return preferences.values();
  }

  test::TemporaryFolder folder;
  // Built from folder, which therefore has to be declared first.
  std::string path = folder / "save.db";
};

TEST_F(PreferencesTest, KeepsTypedValuesAcrossRuns) {
  // Quotes, SQL, a zero byte and a byte that is not UTF-8 must survive as key and as value. The s
  // suffix keeps the length, which would otherwise end at the zero byte.
  const std::string odd = "头饰槽'); DROP TABLE preferences; --\0\xff"s;
  {
    Preferences preferences;
    preferences.Open(path);
    preferences.SetInt("wiped", 1);
    preferences.Commit();
    preferences.DeleteAll();
    preferences.SetInt("gold", INT_MIN);
    preferences.SetString("Gold", "007");
    preferences.SetString("empty", "");
    preferences.SetString(odd, odd);
    preferences.SetInt("deleted", 1);
    preferences.Commit();
    // Not followed by a Commit, so it is the destructor that has to write this deletion.
    preferences.DeleteKey("deleted");
  }
  Preferences preferences;
  preferences.Open(path);
  EXPECT_EQ(preferences.values(), (Preferences::Values{{"gold", INT_MIN}, {"Gold", "007"}, {"empty", ""}, {odd, odd}}));
  // A value of the other type counts as absent: "007" is not converted, and the default is
  // returned.
  EXPECT_EQ(preferences.GetInt("Gold", 5), 5);
  EXPECT_EQ(preferences.GetString("gold", "none"), "none");
}

TEST_F(PreferencesTest, NothingReachesTheDiskBeforeTheFrameEnds) {
  test::TestEngine engine(RegisterStorage);
  Preferences& preferences = Get<Preferences>();
  preferences.Open(path);
  preferences.SetInt("gold", 90);
  // Save only asks for a write; the disk stays untouched until the frame ends.
  preferences.Save();
  preferences.SetInt("swords", 1);
  EXPECT_TRUE(Survivors().empty());
  engine.Step();
  EXPECT_EQ(Survivors(), preferences.values());
}

TEST_F(PreferencesTest, AKillAtAnyInstantLeavesACompletedFrame) {
  constexpr int kKeys = 20;
  const auto valueOf = [](int frame) { return std::string(900, static_cast<char>('a' + frame % 26)); };
  // An ordinary variable would be lost with a killed process. The shared mapping keeps the last
  // number written to it.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& lastCompleted = *new (shared) std::atomic<int>(0);
  std::mt19937 random(1);

  // Goes on past 40 rounds until some frame has been completed, as otherwise every kill might have
  // come before the first commit.
  for (int round = 0; round < 40 || lastCompleted == 0; ++round) {
    test::KillAfter(random() % 30'000 * 1us, [&] {
      Preferences preferences;
      preferences.Open(path);
      for (int frame = preferences.GetInt("frame") + 1;; ++frame) {
        preferences.SetInt("frame", frame);
        // All keys get the letter of their frame, so a store mixed from two frames is noticed
        // below.
        for (int key = 0; key < kKeys; ++key) preferences.SetString(std::to_string(key), valueOf(frame));
        if (frame % 16 == 0) preferences.Save();
        preferences.Commit();
        // Set only after Commit has returned. A kill in between leaves the store one frame ahead
        // of this counter, which the check allows, but never behind it.
        lastCompleted = frame;
      }
    });
    Preferences preferences;
    preferences.Open(path);
    const int frame = preferences.GetInt("frame");
    ASSERT_GE(frame, lastCompleted);
    for (int key = 0; key < kKeys; ++key) {
      ASSERT_EQ(preferences.GetString(std::to_string(key)), frame == 0 ? "" : valueOf(frame));
    }
  }
  munmap(shared, sizeof(int));
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndLosesNothing) {
  Preferences preferences;
  preferences.Open(path);
  preferences.SetInt("gold", 100);
  preferences.Commit();
  {
    // Leaves 5000 bytes beyond the present log, too few for the value of 50,000, so the commit
    // fails. The second failure must not be reported again.
    const test::FullDisk full(std::filesystem::file_size(path + "-wal") + 5000);
    preferences.SetInt("gold", 0);
    preferences.SetString("goods", std::string(50'000, 'x'));
    preferences.Commit();
    preferences.Commit();
  }
  EXPECT_EQ(test::TakeErrors("not being saved").size(), 1u);
  EXPECT_EQ(Survivors(), (Preferences::Values{{"gold", 100}}));
  // Nothing is set anew: the changes that failed are still pending and go out as soon as there is
  // room.
  preferences.Commit();
  EXPECT_EQ(Survivors(), preferences.values());
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
  {
    Preferences preferences;
    preferences.Open(path);
    for (int key = 0; key < 2000; ++key) preferences.SetInt(std::to_string(key), key);
  }
  // Read after the store is closed, when SQLite has merged its log into the main file.
  const std::string sound = test::ReadFile(path);
  // The versions added below are 2, SQLite's mark for write-ahead logging, with one bit flipped: 3
  // differs in the lowest bit, 130 in the highest.
  std::vector<std::string> damaged = {test::Noise(9000, 1), sound.substr(0, sound.size() / 2),
                                      std::string(sound).replace(8192, 64, 64, '\xff'), sound.substr(0, 1)};
  // Byte 18 is the version a writer must know; a flipped bit there leaves a store that reads but never writes.
  for (const int version : {3, 6, 10, 18, 34, 66, 130})
    damaged.push_back(std::string(sound).replace(18, 1, 1, static_cast<char>(version)));
  for (const std::string& bytes : damaged) {
    ReplaceFile(path, bytes);
    Preferences preferences;
    preferences.Open(path);
    EXPECT_EQ(test::TakeErrors("damaged").size(), 1u) << bytes.size();
    EXPECT_TRUE(preferences.values().empty());
    preferences.SetInt("gold", 1);
    preferences.Commit();
    EXPECT_EQ(Survivors(), preferences.values());
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    // Each damaged file gets the next free number, so none replaces an earlier one. Comparing
    // inside EXPECT_TRUE keeps the raw bytes out of a failure message.
    EXPECT_TRUE(test::ReadFile(fmt::format("{}.damaged-{}", path, i + 1)) == damaged[i]) << i;
  }
}

TEST_F(PreferencesTest, AnEmptyFileIsReportedAndStartsAfresh) {
  ReplaceFile(path, "");
  Preferences preferences;
  preferences.Open(path);
  // SQLite takes a file without content for a new database, so this case gets a warning and not
  // the error for damage.
  EXPECT_EQ(test::TakeWarnings("empty").size(), 1u);
  preferences.SetInt("gold", 1);
  preferences.Commit();
  EXPECT_EQ(Survivors(), (Preferences::Values{{"gold", 1}}));
}

TEST_F(PreferencesTest, KeepsOnlyValuesItCouldHaveWritten) {
  {
    Preferences preferences;
    preferences.Open(path);
    preferences.SetInt("gold", 5);
  }
  // 4294967296 is 2 to the 32nd and would turn into 0 if cut down to an int. The three bad rows
  // are dropped with one error, and gold stays.
  Sql(path, "INSERT INTO preferences VALUES ('wide', 4294967296), ('bytes', x'00ff'), ('fraction', 0.5)");
  Preferences preferences;
  preferences.Open(path);
  EXPECT_THAT(test::TakeErrors("neither"), ElementsAre(HasSubstr("3 values")));
  EXPECT_EQ(preferences.values(), (Preferences::Values{{"gold", 5}}));
}

TEST_F(PreferencesTest, AnotherProgramsDatabaseIsMovedAside) {
  Sql(path, "CREATE TABLE scores (name TEXT, points INT); INSERT INTO scores VALUES ('a', 1)");
  const std::string foreign = test::ReadFile(path);
  Preferences preferences;
  preferences.Open(path);
  EXPECT_EQ(test::TakeErrors("no preferences table").size(), 1u);
  EXPECT_TRUE(preferences.values().empty());
  // A sound database without the expected table is moved like a damaged one, with its bytes
  // unchanged.
  EXPECT_TRUE(test::ReadFile(path + ".damaged-1") == foreign);
}

TEST_F(PreferencesTest, RefusesAStoreInUseOrOutOfReach) {
  // The first pass creates the file and the second finds it there; both stores are closed between
  // the passes.
  for (const char* run : {"new store", "existing store"}) {
    Preferences first, second;
    first.Open(path);
    EXPECT_THAT([&] { second.Open(path); }, ThrowsMessage<Error>(HasSubstr("in use"))) << run;
  }
  EXPECT_THROW(Preferences().Open(folder / "missing/save.db"), Error);
}

}  // namespace
}  // namespace engine
