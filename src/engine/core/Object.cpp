/*
 * Keeps a table of slots through which handles learn whether an object still lives. Construction
 * claims a slot and writes the object's id there, Expire empties it, and destruction offers its
 * index for reuse.
 */
#include "engine/core/Object.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace engine {
namespace {

std::int32_t lastId = 0;

/// The slot tables are never freed, because handles in statics may be tested until the process ends.
template <class T>
std::vector<T>& Table() {
  static auto& table = *new std::vector<T>;
  return table;
}

}  // namespace

Object::Object() : id_(++lastId) {
  auto& slots = Table<HandleBase::Slot>();
  auto& freeSlots = Table<std::uint32_t>();
  if (freeSlots.empty()) {
    slot_ = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
    // Growing the vector may move its storage, so the pointer that handles read through is
    // refreshed after each append.
    HandleBase::slots_ = slots.data();
  } else {
    // A handle with id 7 stays absent when its slot passes to id 12, since the ids differ.
    slot_ = freeSlots.back();
    freeSlots.pop_back();
  }
  slots[slot_] = {id_, this};
}

Object::~Object() {
  // Clearing twice is harmless, so a derived destructor may expire the object first.
  Expire();
  Table<std::uint32_t>().push_back(slot_);
}

void Object::Expire() { HandleBase::slots_[slot_] = {}; }

const std::string& Object::name() const { return type().name; }

const TypeInfo& Object::type() const { return TypeInfo::Of(typeid(*this)); }

Object* Object::Select(const Filter& accepts) { return accepts(*this) ? this : nullptr; }

void HandleBase::ThrowAbsent() const {
  throw isSet() ? Error("used an object that has been destroyed") : Error("used a reference that was never set");
}

void ReportError(const Object* owner, const std::exception& error) {
  if (owner) {
    LogError("{} ({}): {}", owner->name(), owner->type().name, error.what());
  } else {
    LogError("{}", error.what());
  }
}

}  // namespace engine
