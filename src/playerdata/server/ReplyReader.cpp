/*
 * Decodes replies field by field, each read moving one shared position forward, so the order of
 * reads is the wire format. Braced initializers evaluate from left to right, which lets most
 * records be read in place. Lists are a count followed by that many entries, and nested records go
 * through the same list reader.
 */
#include "playerdata/server/ReplyReader.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace Kestrova {

template <class Entry>
std::vector<Entry> ReplyReader::ListOf(Entry (ReplyReader::*read)()) {
  std::vector<Entry> list;
  // The count is read and checked once, before the first entry; zero gives an empty list.
  for (std::size_t left = bytes_.CheckCount(Count()); left > 0; --left) list.push_back((this->*read)());
  return list;
}

IUserData::Roles ReplyReader::Roles() {
  return {.flag = Int() == 0 ? IUserData::Roles::Flag::UnlockFirst : IUserData::Roles::Flag::Unlock,
          .selectedGroupID = ID(),
          .items = ListOf(&ReplyReader::Item),
          .roles = ListOf(&ReplyReader::Role),
          .accessories = ListOf(&ReplyReader::Accessory),
          .accessorySlots = ListOf(&ReplyReader::Slot),
          .accessoryStyles = ListOf(&ReplyReader::Style)};
}

UserRole ReplyReader::Role() {
  // The id precedes the name on the wire but follows it in the struct, so it is read ahead of the
  // initializer.
  const std::uint32_t id = ID();
  return {.name = GetDataString(),
          .id = id,
          .skillGroupDamage = Float(),
          .attributes = ListOf(&ReplyReader::Attribute),
          .skillNames = ListOf(&ReplyReader::GetDataString),
          .groupIDs = ListOf(&ReplyReader::ID)};
}

UserAccessory ReplyReader::Accessory() {
  UserAccessory accessory;
  accessory.id = ID();
  accessory.name = GetDataString();
  accessory.styleID = ID();
  accessory.attributeValue = Float();
  accessory.skillNames = ListOf(&ReplyReader::GetDataString);
  accessory.property = Property();
  // The value is unused, but it must be read to keep the following fields aligned.
  Int();  // Reserved.
  accessory.stageDesc = {GetDataString(), Int(), Property()};
  accessory.stage = Int();
  accessory.groups = ListOf(&ReplyReader::Place);
  return accessory;
}

std::size_t ReplyReader::Count() {
  const int count = Int();
  // Checked while still signed; converted to std::size_t, -1 would become a huge count.
  if (count < 0) throw engine::Error("A count is negative before byte {}", bytes_.position());
  return count;
}

// A text that runs past the end takes what is left, and the next read fails.
std::string ReplyReader::GetDataString() {
  const std::size_t length = Count();
  return std::string(bytes_.ReadBytes(std::min(length, bytes_.remaining())));
}

UserAttributeType ReplyReader::GetDataConvert() {
  // The enum's underlying type sets how many bytes are read, so changing it changes the format. An
  // unknown number is consumed all the same, and the next field stays in place.
  const auto type = bytes_.Read<UserAttributeType>();
  return type >= UserAttributeType::Hp && type <= UserAttributeType::Recovery ? type : UserAttributeType::None;
}

UserAccessory::Opcode ReplyReader::Opcode() {
  // Zero adds; any other number multiplies.
  return Int() == 0 ? UserAccessory::Opcode::Add : UserAccessory::Opcode::Mul;
}

UserAccessory::Skill ReplyReader::SkillModifier() {
  // The skill arrives as a number and its decimal text serves as the name, so 17 becomes "17". The
  // damage is sent as an integer too, unlike the float in a role.
  return {.name = fmt::to_string(ID()),
          .type = Int() == 0 ? UserSkillType::Individual : UserSkillType::Group,
          .opcode = Opcode(),
          .damage = static_cast<float>(Int())};
}

UserAccessory::Attribute ReplyReader::AttributeModifier() {
  return {GetDataConvert(), Opcode(), static_cast<float>(Int())};
}

UserAccessory::Property ReplyReader::Property() {
  return {ListOf(&ReplyReader::SkillModifier), ListOf(&ReplyReader::AttributeModifier)};
}

UserItem ReplyReader::Item() {
  const std::uint32_t id = ID();
  return {.name = GetDataString(), .id = id, .count = Int()};
}

UserAccessorySlot ReplyReader::Slot() {
  const std::uint32_t id = ID();
  return {.name = GetDataString(), .id = id, .styleID = ID(), .level = Int()};
}

UserAccessoryStyle ReplyReader::Style() {
  const std::uint32_t id = ID();
  return {
      .name = GetDataString(), .id = id, .attributeType = GetDataConvert(), .levels = ListOf(&ReplyReader::StyleLevel)};
}

}  // namespace Kestrova
