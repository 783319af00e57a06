/*
 * Keeps message parameters as pairs of id and value in one global table, searched from the front,
 * where Set overwrites an id that is present, so no id occurs twice.
 */
#include "presentation/events/Parameters.h"

#include "engine/core/Engine.h"
#include "framework/ContainerError.h"

namespace Kestrova {

void Parameters::Set(int id, int value) {
  if (Entry* entry = Find(id)) {
    entry->value = value;
  } else {
    table().push_back({id, value});
  }
}

std::vector<Parameters::Entry>& Parameters::table() { return engine::Global<std::vector<Entry>>(); }

// The pointer holds only until Set adds an id or Clear empties the table.
Parameters::Entry* Parameters::Find(int id) {
  const auto found = std::ranges::find(table(), id, &Entry::id);
  return found == table().end() ? nullptr : &*found;
}

int Parameters::At(int id) {
  if (const Entry* entry = Find(id)) return entry->value;
  throw Nerq::ContainerError(Nerq::ContainerError::Kind::KeyNotFound,
                             fmt::format("The message has no parameter {}", id));
}

}  // namespace Kestrova
