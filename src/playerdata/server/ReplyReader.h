#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bytes.h"
#include "playerdata/IUserData.h"

namespace Kestrova {

/// Decodes the player-data server's little-endian replies. Throws on one that ends early or holds a count that cannot
/// be true; bytes after the last field are ignored.
class ReplyReader {
 public:
  explicit ReplyReader(std::string_view bytes) : bytes_(bytes) {}

  int Int() { return bytes_.Read<std::int32_t>(); }
  bool Bool() { return bytes_.Read<bool>(); }
  /// The server sends no `groups`.
  IUserData::Roles Roles();
  UserRole Role();
  UserAccessory Accessory();

 private:
  std::uint32_t ID() { return bytes_.Read<std::uint32_t>(); }
  float Float() { return bytes_.Read<float>(); }
  std::size_t Count();
  std::string GetDataString();
  template <class Entry>
  std::vector<Entry> ListOf(Entry (ReplyReader::*read)());

  /// An attribute type; `None` for a number that names none.
  UserAttributeType GetDataConvert();
  UserAccessory::Opcode Opcode();
  UserAttributeData Attribute() { return {GetDataConvert(), Float()}; }
  UserAccessory::Skill SkillModifier();
  UserAccessory::Attribute AttributeModifier();
  UserAccessory::Property Property();
  UserAccessory::Group Place() { return {ID(), ID()}; }
  UserItem Item();
  UserAccessorySlot Slot();
  UserAccessoryStyle Style();
  UserAccessoryStyle::Level StyleLevel() { return {GetDataString(), GetDataString(), Int(), Float()}; }

  engine::ByteReader bytes_;
};

}  // namespace Kestrova
