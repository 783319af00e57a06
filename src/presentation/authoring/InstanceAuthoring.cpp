/*
 * Bakes the request for a scene object, the buffers for its messages and the templates to spawn at
 * its end, and prepares the message parent, if there is one, to take messages as well.
 */
#include "presentation/authoring/InstanceAuthoring.h"

#include "engine/core/Type.h"
#include "engine/ecs/ComponentRegistry.h"
#include "presentation/components/Message.h"

namespace Kestrova {
namespace {

// PostMessage drops what is sent to an entity without a Message buffer, so both buffers are added
// even though nothing is in them yet.
void TakeMessages(const ecs::Baker& baker) {
  baker.Add<Message>();
  baker.Add<MessageParameter>();
}

}  // namespace

void InstanceAuthoring::Describe(engine::Type<InstanceAuthoring>& type) {
  type.Required("name", &InstanceAuthoring::name)
      .Asks("prefab")
      .Field("prefabs", &InstanceAuthoring::prefabs)
      .Field("messageParent", &InstanceAuthoring::messageParent)
      .Shorthand("name");
}

void InstanceAuthoring::Bake(ecs::Baker& baker) const {
  baker.Add(Instance{name});
  TakeMessages(baker);
  for (const ecs::TemplateRef prefab : prefabs) {
    if (!prefab) throw engine::Error("a prefab needs a name");
    baker.Add<InstancePrefab>().push_back({prefab});
  }
  if (messageParent) {
    baker.Add(MessageParent{messageParent});
    TakeMessages(baker.For(messageParent));
  }
}

}  // namespace Kestrova
