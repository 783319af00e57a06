/*
 * SetTag binds a pooled heading to a tag, a heading pool and a shop; OnDisable uses that stored
 * shop to give the heading back.
 */
#include "screens/economy/shop/MiniStoreLoginDetialParentStyle.h"

#include "engine/core/Type.h"
#include "screens/economy/shop/MiniStoreLoginManager.h"

namespace Kestrova {

void MiniStoreLoginDetialParentStyle::Describe(engine::Type<MiniStoreLoginDetialParentStyle>& type) {
  type.Field("text", &MiniStoreLoginDetialParentStyle::text);
}

void MiniStoreLoginDetialParentStyle::SetTag(const std::string& tag, int poolIndex, MiniStoreLoginManager* shop,
                                             const std::string& title) {
  if (text) text->set_text(title);
  targetTag = tag;
  manager = shop;
  index = poolIndex;
}

// Until SetTag has run with a shop, manager is null and hiding the heading tells nobody.
void MiniStoreLoginDetialParentStyle::OnDisable() {
  if (manager) manager->ReverDetialParent(this);
}

}  // namespace Kestrova
