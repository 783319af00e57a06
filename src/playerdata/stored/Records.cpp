/*
 * Converts saved records to and from the text parts that StoredRecord keeps. Each Write lists the
 * members in the order in which the matching Read expects them, so the two must change together. A
 * Read returns nullopt when a number is missing or does not parse, and StoredRecord then logs the
 * text and reads it as absent.
 */
#include "playerdata/stored/Records.h"

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace Kestrova {
namespace {

template <class Number>
bool ReadNumber(const std::string& part, Number& number) {
  const std::optional<Number> parsed = engine::TryParse<Number>(part);
  if (parsed) number = *parsed;
  return parsed.has_value();
}

/// Reads the leading parts into the numbers; further parts are ignored.
bool ReadNumbers(std::span<const std::string> parts, auto&... numbers) {
  auto part = parts.begin();
  // The size test comes first because `*part++` must not pass the end. The fold runs left to right
  // and stops at the first failure, perhaps after filling earlier numbers, so callers drop the
  // record on false.
  return parts.size() >= sizeof...(numbers) && (ReadNumber(*part++, numbers) && ...);
}

TextParts ToParts(const auto&... values) { return {fmt::to_string(values)...}; }

}  // namespace

std::optional<int> TextForm<int>::Read(std::span<const std::string> parts) {
  int value = 0;
  if (!ReadNumbers(parts, value)) return std::nullopt;
  return value;
}

TextParts TextForm<int>::Write(int value) { return ToParts(value); }

std::optional<LevelCache> TextForm<LevelCache>::Read(std::span<const std::string> parts) {
  // `front` needs at least one part, which StoredRecord::value ensures. The text "Forest,7,2,150"
  // gives name Forest, id 7, stage 2 and gold 150.
  LevelCache cache{.name = parts.front()};
  if (!ReadNumbers(parts.subspan(1), cache.id, cache.stage, cache.gold)) return std::nullopt;
  return cache;
}

TextParts TextForm<LevelCache>::Write(const LevelCache& cache) {
  return ToParts(cache.name, cache.id, cache.stage, cache.gold);
}

std::optional<IUserData::StageCache> TextForm<IUserData::StageCache>::Read(std::span<const std::string> parts) {
  constexpr std::size_t kNumbers = 3;
  IUserData::StageCache cache;
  if (parts.size() < kNumbers || !ReadNumbers(parts.last(kNumbers), cache.expMax, cache.exp, cache.rage)) {
    return std::nullopt;
  }
  // The skills vary in number, so the numbers are taken from the end: "a,b,100,40,5" gives skills
  // a and b, expMax 100, exp 40 and rage 5. Exactly three parts give a list that is present but
  // empty.
  cache.skills.emplace(parts.begin(), parts.end() - kNumbers);
  return cache;
}

TextParts TextForm<IUserData::StageCache>::Write(const IUserData::StageCache& cache) {
  TextParts parts = ToParts(cache.expMax, cache.exp, cache.rage);
  if (cache.skills) parts.insert(parts.begin(), cache.skills->begin(), cache.skills->end());
  return parts;
}

std::optional<ProductSeed> TextForm<ProductSeed>::Read(std::span<const std::string> parts) {
  ProductSeed seed;
  if (!ReadNumbers(parts, seed.value, seed.bits)) return std::nullopt;
  return seed;
}

TextParts TextForm<ProductSeed>::Write(const ProductSeed& seed) { return ToParts(seed.value, seed.bits); }

std::optional<TipUsed> TextForm<TipUsed>::Read(std::span<const std::string> parts) {
  TipUsed used;
  if (!ReadNumbers(parts, used.timesFromAd, used.timesFromEnergy)) return std::nullopt;
  return used;
}

TextParts TextForm<TipUsed>::Write(const TipUsed& used) { return ToParts(used.timesFromAd, used.timesFromEnergy); }

}  // namespace Kestrova
