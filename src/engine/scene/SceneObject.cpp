/*
 * Builds, moves, copies, searches and tears down the tree of objects and the behaviours on them.
 * Own and Release only relink the tree; MarkActivity then works out who is active, and Reconcile
 * runs the callbacks. A parentless object is active only if it is a root holder, so a template or
 * a fresh copy sleeps until it is adopted. Destroy merely queues in Scenes, which calls DestroyNow
 * later.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Scenes.h"

namespace engine {

void SceneObject::Describe(Type<SceneObject>& type) { type.Method("SetActive", &SceneObject::SetActive); }

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() { Expire(); }

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  return HolderFor(parent).Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  RefreshActivity();
  if (parent_) parent_->NotifyChildrenChanged();
}

// The whole subtree's flags change before the first callback, so that a callback sees its children as active.
void SceneObject::RefreshActivity() {
  std::vector<Behaviour*> changed;
  MarkActivity(changed);
  for (Behaviour* behaviour : changed) behaviour->Reconcile();
}

// Stops where the flag stays the same, since everything below depends on it: waking a parent
// leaves out a switched-off child and its whole subtree.
void SceneObject::MarkActivity(std::vector<Behaviour*>& changed) {
  const bool active = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : isRootHolder_);
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& behaviour : behaviours_) changed.push_back(behaviour.get());
  for (const auto& child : children_) child->MarkActivity(changed);
}

void SceneObject::NotifyChildrenChanged() {
  // Walked by index with a fresh size, because a callback may add a behaviour here.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    if (behaviours_[i]->isActiveAndEnabled()) behaviours_[i]->Run(&Behaviour::OnChildrenChanged);
  }
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  SceneObject& holder = HolderFor(parent);
  if (&holder == parent_) return;
  if (!parent_) throw Error("the template {} cannot be moved", name_);
  if (holder.IsWithin(*this)) throw Error("{} cannot become its own descendant", name_);

  const glm::vec3 position = transform_.position(), scale = transform_.scale();
  const glm::quat rotation = transform_.rotation();
  SceneObject& oldParent = *parent_;
  holder.Own(Release());
  if (keep == Keep::WorldPose) {
    transform_.SetPose(position, rotation);
    transform_.set_scale(scale);
  }

  // Release leaves the activity flags as they were, so a move between two active parents neither
  // disables nor enables anything.
  RefreshActivity();
  for (Behaviour* behaviour : GetAllInChildren<Behaviour>()) {
    if (behaviour->isActiveAndEnabled()) behaviour->Run(&Behaviour::OnParentChanged);
  }
  oldParent.NotifyChildrenChanged();
  holder.NotifyChildrenChanged();
}

void SceneObject::KeepAcrossScenes() { SetParent(engine::Get<Scenes>().kept_.get()); }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::set_siblingIndex(int index) {
  if (!parent_ || index == siblingIndex()) return;
  SceneObject& parent = *parent_;
  auto self = Release();
  parent_ = &parent;
  // The index counts places after the removal: of four siblings three are left, so 3 or more means
  // last and a negative index first.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.childCount()), std::move(self));
  parent.NotifyChildrenChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A miss goes on to the next sibling: for "Arm/Hand", a first "Arm" without a "Hand" does not
    // hide a second one that has it.
    if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Behaviour& SceneObject::Add(const TypeInfo& type) {
  auto created = type.Create<Behaviour>();
  if (!created) throw Error("{} is no behaviour", type.name);
  Behaviour& behaviour = Own(std::move(created));
  behaviour.Reconcile();
  return behaviour;
}

Behaviour* SceneObject::Get(std::string_view typeName) const {
  for (Behaviour& behaviour : behaviours()) {
    if (behaviour.type().name == typeName) return &behaviour;
  }
  return nullptr;
}

Object* SceneObject::Select(const Filter& accepts) {
  if (accepts(*this)) return this;
  for (Behaviour& behaviour : behaviours()) {
    if (accepts(behaviour)) return &behaviour;
  }
  return nullptr;
}

bool SceneObject::Search(Reach reach, Inactive inactive, Visitor visit, void* result) const {
  // Tests the object's own switch, so searches also work in templates. The starting object is not
  // tested. Going down, a switched-off child hides its subtree; going up, a switched-off ancestor
  // is merely stepped over.
  const auto isSearched = [inactive](const SceneObject& object) {
    return inactive == Inactive::Include || object.activeSelf_;
  };
  for (Behaviour& behaviour : behaviours()) {
    if (visit(behaviour, result)) return true;
  }
  if (reach == Reach::Down) {
    for (const auto& child : children_) {
      if (isSearched(*child) && child->Search(reach, inactive, visit, result)) return true;
    }
  } else if (reach == Reach::Up) {
    const SceneObject* next = parent_;
    while (next && !isSearched(*next)) next = next->parent_;
    return next && next->Search(reach, inactive, visit, result);
  }
  return false;
}

void SceneObject::Broadcast(std::string_view method, Object* argument) {
  const Argument packed = Handle(argument);
  bool isReceived = false;
  // The list is complete before the first call, so a receiver may change the tree. Disabled
  // receivers are called too.
  for (MessageReceiver* behaviour : GetAllInChildren<MessageReceiver>()) {
    if (const MethodInfo* receiver = behaviour->type().FindMethod(method, packed)) {
      isReceived = true;
      Guard(behaviour, [&] { receiver->invoke(*behaviour, packed); });
    }
  }
  if (!isReceived) LogError("{}: the call {} has no receiver", name_, method);
}

Behaviour& SceneObject::Own(std::unique_ptr<Behaviour> behaviour) {
  behaviour->object_ = this;
  return *behaviours_.emplace_back(std::move(behaviour));
}

// Links the child without updating activity or running callbacks, which is left to the caller.
SceneObject& SceneObject::Own(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  SceneObject& adopted = Own(std::move(child));
  adopted.RefreshActivity();
  NotifyChildrenChanged();
  return adopted;
}

// Needs a parent. The result owns the subtree, so dropping it frees the subtree at once.
std::unique_ptr<SceneObject> SceneObject::Release() {
  const auto place = parent_->children_.begin() + siblingIndex();
  auto self = std::move(*place);
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

SceneObject& SceneObject::HolderFor(SceneObject* parent) { return parent ? *parent : *engine::Get<Scenes>().current_; }

SceneObject& SceneObject::Clone(SceneObject* parent) const { return HolderFor(parent).Adopt(Copy()); }

SceneObject& SceneObject::Clone(const glm::vec3& position, const glm::quat& rotation, SceneObject* parent) const {
  // It is posed below its parent, which an observer of its transform may ask for, but before it wakes.
  SceneObject& copy = HolderFor(parent).Own(Copy());
  copy.transform_.SetPose(position, rotation);
  return HolderFor(parent).Adopt(copy.Release());
}

std::unique_ptr<SceneObject> SceneObject::Copy() const {
  Remap remap;
  // All pairs of original and copy must be known before any field is copied, since a field may
  // refer to something later in the tree.
  auto copy = CopyStructure(remap);
  const auto originals = GetAllInChildren<Behaviour>(Inactive::Include);
  const auto copies = copy->GetAllInChildren<Behaviour>(Inactive::Include);
  for (std::size_t i = 0; i < copies.size(); ++i) {
    // Both lists come from the same depth-first walk, so equal indexes match. The cast yields the
    // address of the complete object, which may differ from that of its Behaviour base.
    copies[i]->type().CopyFields(dynamic_cast<void*>(originals[i]), dynamic_cast<void*>(copies[i]), remap);
  }
  // A separate pass, so that each hook finds the fields of the whole copy filled in.
  for (Behaviour* behaviour : copies) {
    Guard(behaviour, [&] { behaviour->type().AfterLoad(dynamic_cast<void*>(behaviour)); });
  }
  return copy;
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(Remap& remap) const {
  std::unique_ptr<SceneObject> copy(new SceneObject(name_));
  copy->transform_.SetLocal(transform_.localPosition(), transform_.localRotation(), transform_.localScale());
  copy->pins_ = pins_;
  copy->layer_ = layer_;
  // The doomed flag is not copied, so the clone of a doomed object lives on.
  copy->activeSelf_ = activeSelf_;
  copy->isKept_ = isKept_;
  remap.Add(*this, *copy);
  for (const Behaviour& behaviour : behaviours()) remap.Add(behaviour, copy->Own(behaviour.type().Create<Behaviour>()));
  for (const auto& child : children_) copy->Own(child->CopyStructure(remap));
  return copy;
}

void SceneObject::Destroy(float delaySeconds) {
  if (!parent_) throw Error("the template {} cannot be destroyed", name_);
  const bool isDelayed = delaySeconds > 0;
  isDoomed_ |= !isDelayed;
  // At time 10, a delay of 2 is due at 12, and zero or less at 10, which the next DestroyDue
  // handles. A delayed call neither dooms the object nor clears an earlier mark.
  engine::Get<Scenes>().destructions_.push_back({this, Time::now() + (isDelayed ? delaySeconds : 0)});
}

void SceneObject::DestroyNow() {
  isDoomed_ = true;
  SetActive(false);
  // A destroy callback may add to the subtree, or move something out of it.
  for (bool isAnyLeft = true; std::exchange(isAnyLeft, false);) {
    for (Behaviour* behaviour : GetAllInChildren<Behaviour>(Inactive::Include)) {
      // Passes repeat until one ends nothing: if ending three behaviours adds a fourth, the second
      // pass ends it and the third stops. This relies on End setting isEnded_.
      if (behaviour->isEnded_ || !behaviour->object().IsWithin(*this)) continue;
      behaviour->End();
      isAnyLeft = true;
    }
  }
  // Read after the callbacks, which may have moved the object. Dropping the result of Release
  // deletes this object, so only the local reference may be used afterwards.
  SceneObject& parent = *parent_;
  Release();
  parent.NotifyChildrenChanged();
}

void SceneObject::DestroyNow(Behaviour& behaviour) {
  behaviour.End();
  // Looked up after End, whose callback may change the list. The behaviour is freed on return,
  // when the list no longer holds it.
  const auto place = std::ranges::find(behaviours_, &behaviour, &std::unique_ptr<Behaviour>::get);
  const auto ended = std::move(*place);
  behaviours_.erase(place);
}

}  // namespace engine
