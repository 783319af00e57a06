/*
 * Moves saved values between the typed handles and the preference store, where each is an int or a
 * string. Handles cache nothing, so Add, RaiseBelow and Append read the current value and write
 * the changed one back.
 */
#include "playerdata/stored/Stored.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"

namespace Kestrova {
namespace {

engine::Preferences& Store() { return engine::Get<engine::Preferences>(); }

}  // namespace

void StoredKey::Delete() const { Store().DeleteKey(key_); }

void StoredKey::ReportMalformed() const { engine::LogError("Cannot use the saved {}: \"{}\"", key_, ReadText()); }

int StoredKey::ReadInt(int fallback) const { return Store().GetInt(key_, fallback); }

void StoredKey::WriteInt(int value) const { Store().SetInt(key_, value); }

std::string StoredKey::ReadText() const { return Store().GetString(key_); }

void StoredKey::WriteText(const std::string& text) const { Store().SetString(key_, text); }

TextParts StoredKey::ReadParts() const {
  const std::string text = ReadText();
  // Empty text must give no parts: StoredRecord then reports it as absent and never calls a Read,
  // some of which use `front`, with an empty span.
  return text.empty() ? TextParts() : engine::Split(text, SEPARATOR);
}

void StoredKey::WriteParts(const TextParts& parts) const { WriteText(engine::Join(parts, {&SEPARATOR, 1})); }

// The sum is formed in 64 bits before it is clamped: 2147483000 plus 1000 is stored as 2147483647.
void StoredInt::Add(std::int64_t amount) const { set_value(engine::SaturateToInt(value() + amount)); }

bool StoredInt::RaiseBelow(int limit) const {
  if (value() >= limit) return false;
  Add(1);
  return true;
}

void StoredList::set_value(const TextParts& entries) const {
  if (entries.empty()) {
    Delete();
  } else {
    WriteParts(entries);
  }
}

// Rewrites the whole list. An entry must not contain SEPARATOR, or it reads back as two.
void StoredList::Append(std::string entry) const {
  TextParts entries = value();
  entries.push_back(std::move(entry));
  set_value(entries);
}

}  // namespace Kestrova
