#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "playerdata/IUserData.h"
#include "playerdata/stored/Stored.h"

namespace Kestrova {

/// The run in play, from its start until the lobby collects it.
struct LevelCache {
  std::string name;
  std::uint32_t id = 0;
  int stage = 0;
  int gold = 0;
};

/// The day's shop: the seed of its list, and a bit for each position that is sold out.
struct ProductSeed {
  std::uint32_t value = 0;
  int bits = 0;
};

/// The day's quick travels.
struct TipUsed {
  int timesFromAd = 0;
  int timesFromEnergy = 0;
};

template <>
struct TextForm<int> {
  static std::optional<int> Read(std::span<const std::string> parts);
  static TextParts Write(int value);
};

template <>
struct TextForm<LevelCache> {
  static std::optional<LevelCache> Read(std::span<const std::string> parts);
  static TextParts Write(const LevelCache& cache);
};

template <>
struct TextForm<IUserData::StageCache> {
  static std::optional<IUserData::StageCache> Read(std::span<const std::string> parts);
  static TextParts Write(const IUserData::StageCache& cache);
};

template <>
struct TextForm<ProductSeed> {
  static std::optional<ProductSeed> Read(std::span<const std::string> parts);
  static TextParts Write(const ProductSeed& seed);
};

template <>
struct TextForm<TipUsed> {
  static std::optional<TipUsed> Read(std::span<const std::string> parts);
  static TextParts Write(const TipUsed& used);
};

}  // namespace Kestrova
