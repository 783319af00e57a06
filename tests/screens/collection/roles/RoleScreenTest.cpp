#include "engine/scene/SceneObject.h"
#include "screens/collection/roles/Mini_URole.h"
#include "tests/screens/collection/roles/RoleScreen.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kDesign[] =
    "_role: [{name: Knight}, {name: Mage}, {name: Rogue}],"
    "      _roleSkills: [{groupName: Knight, skillName: Slash1}, {groupName: Knight, skillName: Guard1},"
    "                    {groupName: Mage, skillName: Spark1}],"
    "      _roleItmes: [{name: Knight, entryIndexs: [1]}, {name: Mage, entryIndexs: [2]},"
    "                   {name: Cap, entryIndexs: [0, 1], item: [{item: [{titleName: Shade, detail: plain}]},"
    "                     {item: [{titleName: Brim, detail: '<style=gold>+3</style>'}, {titleName: Band, detail: later}]}]},"
    "                   {name: Scroll, detail: Old paper}],"
    "      _gameObjectItem: [{name: Knight, gameObject: Prefabs/KnightView}, {name: Mage, gameObject: Prefabs/MageView}]";

class RoleScreenTest : public RoleScreen {
 protected:
  RoleScreenTest() : RoleScreen("", kDesign) {}
};

TEST_F(RoleScreenTest, Smoke) {
  Open();
  for (const char* slot : {"Head", "Belt", "Shoes", "Pack", "Weapon1", "Weapon2"})
    std::cout << slot << ": " << Cell(std::string("Screen/Slots/") + slot) << "\n";
  for (const auto& c : Inventory()) std::cout << "inv " << c << "\n";
  for (const auto& h : Heard::Take()) std::cout << "heard " << h << "\n";
  for (const auto& h : menu->pages) std::cout << "page " << h << "\n";
  std::cout << TextOf("Screen/Attack") << " " << TextOf("Screen/Hp") << "\n";
}

}  // namespace
}  // namespace Kestrova
