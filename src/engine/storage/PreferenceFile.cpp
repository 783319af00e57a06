#include "engine/storage/PreferenceFile.h"

#include <sqlite3.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Every store begins with a header of this size.
constexpr std::uint64_t kHeaderSize = 100;

}  // namespace

class PreferenceFile::Statement {
 public:
  Statement(PreferenceFile& file, const char* sql) : file_(file) {
    file_.Check(sqlite3_prepare_v2(file_.database_.get(), sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Run(const auto&... arguments) {
    int index = 0;
    (file_.Check(Bind(++index, arguments)), ...);
    file_.Check(sqlite3_step(statement_));
    sqlite3_reset(statement_);
  }

  bool NextRow() {
    const int result = sqlite3_step(statement_);
    file_.Check(result);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
  }

  /// None for a value that the store never writes: a wider number, a fraction or bytes.
  std::optional<Preferences::Value> Value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(statement_, column);
        if (number < INT_MIN || number > INT_MAX) return std::nullopt;
        return static_cast<int>(number);
      }
      case SQLITE_TEXT:
        return Text(column);
      default:
        return std::nullopt;
    }
  }

 private:
  int Bind(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
  int Bind(int index, const std::string& text) {
    return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  PreferenceFile& file_;
  sqlite3_stmt* statement_ = nullptr;
};

std::filesystem::path PreferenceFile::MoveAside(const std::filesystem::path& path) {
  std::string spare;
  for (int number = 1; spare.empty() || FileExists(spare); ++number) {
    spare = fmt::format("{}.damaged-{}", path.string(), number);
  }
  // The log goes first: left beside a new store, it would be thrown away.
  for (const char* suffix : {"-wal", ""}) {
    const std::string from = path.string() + suffix;
    std::error_code error;
    if (FileExists(from)) std::filesystem::rename(from, spare + suffix, error);
    if (error) throw Error("Cannot move the damaged save file {} aside: {}", from, error.message());
  }
  return spare;
}

PreferenceFile::PreferenceFile(std::filesystem::path path, Preferences::Values& values)
    : path_(std::move(path)), database_(nullptr, sqlite3_close) {
  CheckSize();
  sqlite3* database = nullptr;
  const int result = sqlite3_open(path_.c_str(), &database);
  database_.reset(database);
  Check(result);
  if (sqlite3_db_readonly(database, "main")) Check(SQLITE_READONLY);

  // Closing must not write to a file that turns out to be damaged.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Execute("PRAGMA locking_mode = EXCLUSIVE");
  CheckIntegrity();
  // The header has only now been read, and its version may forbid writing: such a store would never keep progress.
  if (sqlite3_db_readonly(database, "main")) throw Damaged("The save file {} cannot take a write", path_.string());
  CheckTables();
  // With a write-ahead log a commit is atomic without waiting for the disk, which keeps it within a frame.
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN EXCLUSIVE;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID; COMMIT");
  Read(values);
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PreferenceFile::Write(const std::set<std::string>& keys, const Preferences::Values& values) {
  // What a failed write began may still be open.
  if (!sqlite3_get_autocommit(database_.get())) Execute("ROLLBACK");

  Statement store(*this, "REPLACE INTO preferences VALUES (?, ?)");
  Statement remove(*this, "DELETE FROM preferences WHERE key = ?");
  Execute("BEGIN");
  for (const std::string& key : keys) {
    if (const auto found = values.find(key); found != values.end()) {
      std::visit([&](const auto& value) { store.Run(key, value); }, found->second);
    } else {
      remove.Run(key);
    }
  }
  Execute("COMMIT");
}

void PreferenceFile::Sync() { Check(sqlite3_wal_checkpoint(database_.get(), nullptr)); }

void PreferenceFile::CheckSize() {
  if (!FileExists(path_)) return;
  const std::uint64_t size = InputFile(path_).size();
  // SQLite takes a file too short for its header for a new store, and would write over it.
  if (size > 0 && size < kHeaderSize) throw Damaged("The save file {} is cut short", path_.string());
  if (size == 0) LogWarning("The save file {} is empty, so play starts afresh", path_.string());
}

void PreferenceFile::CheckIntegrity() {
  Statement check(*this, "PRAGMA integrity_check(1)");
  if (!check.NextRow() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);
}

void PreferenceFile::CheckTables() {
  // A store without tables is new; one with tables but not ours is some other program's file.
  Statement tables(*this,
                   "SELECT NOT EXISTS (SELECT 1 FROM sqlite_schema) OR "
                   "EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'preferences')");
  if (!tables.NextRow() || tables.Text(0) != "1") {
    throw Damaged("The save file {} holds no preferences table", path_.string());
  }
}

void PreferenceFile::Read(Preferences::Values& values) {
  Statement rows(*this, "SELECT key, value FROM preferences");
  std::size_t unreadable = 0;
  std::string firstUnreadable;
  while (rows.NextRow()) {
    if (auto value = rows.Value(1)) {
      values.emplace(rows.Text(0), std::move(*value));
    } else if (unreadable++ == 0) {
      firstUnreadable = rows.Text(0);
    }
  }
  if (unreadable > 0) {
    LogError("The save file {} holds {} values that are neither 32-bit numbers nor texts, which are left out: \"{}\"{}",
             path_.string(), unreadable, firstUnreadable, unreadable > 1 ? " and others" : "");
  }
}

void PreferenceFile::Execute(const char* sql) { Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

void PreferenceFile::Check(int result) const {
  switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return;
    case SQLITE_BUSY:
      throw Error("The save file {} is in use by another running game", path_.string());
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // Our statements are fixed, so they can only fail to fit a damaged schema.
      throw Damaged("The save file {} is damaged", path_.string());
    default:
      throw Error("Cannot use the save file {}: {}", path_.string(), sqlite3_errstr(result));
  }
}

}  // namespace engine
