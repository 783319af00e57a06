#include "engine/core/Enum.h"

#include <algorithm>

namespace engine {

// The spelling reads "... = {Colour::Red, (Colour)1, Colour::Blue}...": a value without a name shows as a cast.
std::vector<Enumerator> detail::ParseEnumerators(std::string_view spelling, std::span<const std::int64_t> values) {
  spelling = spelling.substr(0, spelling.rfind('}'));
  std::vector<Enumerator> enumerators;
  for (const std::int64_t value : values) {
    const std::string_view item = spelling.substr(0, spelling.find(", "));
    spelling.remove_prefix(std::min(item.size() + 2, spelling.size()));
    const std::size_t end = item.find_last_of(":)");
    const bool isNew = std::ranges::find(enumerators, value, &Enumerator::value) == enumerators.end();
    if (item[end] == ':' && isNew) enumerators.push_back({item.substr(end + 1), value});
  }
  return enumerators;
}

}  // namespace engine
