/*
 * Gathers the locks and anchors of all given assets in one pass, then reports the locks that have
 * no partner. An anchor may stand in a later asset than its lock, so nothing is judged until the
 * survey is complete. Enemy locks are matched by tag, while one anchor anywhere serves all line
 * locks, and one all hero locks.
 */
#include "tools/packer/importers/Anchors.h"

#include <set>
#include <string>

#include "engine/core/Text.h"

namespace packer {
namespace {

using engine::Node;

/// What the pack holds of locks and their anchors, wherever they are written.
struct Survey {
  /// The tag of a lock or an anchor, 0 where it gives none.
  static int TagOf(const Node& component) {
    // A component that is not a map is taken as the tag itself, so `3` and `{_tagIndex: 3}` both
    // give 3.
    const Node* tag = component.isMap() ? component.Find("_tagIndex") : &component;
    return tag && tag->isText() ? engine::Parse<int>(tag->text()) : 0;
  }

  void Walk(const Node& node) {
    if (node.key == "Mini_LockEnemyStaticAuthoring") tags.insert(TagOf(node));
    if (node.key == "Mini_LockLineStaticAuthoring") hasCentre = true;
    if (node.key == "Mini_LockPlayerTargetAuthoring") hasTarget = true;
    if (node.key == "Mini_LockEnemyAuthoring") enemyLocks.push_back(&node);
    if (node.key == "Mini_LockLineAuthoring") lineLocks.push_back(&node);
    if (node.key == "Mini_LockPlayerComponent") heroLocks.push_back(&node);
    for (const Node& child : node.children()) Walk(child);
  }

  // Holds 0 once an anchor without a tag is met, which then matches locks without one.
  std::set<int> tags;
  bool hasCentre = false, hasTarget = false;
  // These point into the surveyed assets, which must outlive the survey.
  std::vector<const Node*> enemyLocks, lineLocks, heroLocks;
};

}  // namespace

std::vector<engine::ContentError> SurveyAnchors(std::span<const Node* const> assets) {
  Survey survey;
  for (const Node* asset : assets) survey.Walk(*asset);

  std::vector<engine::ContentError> mistakes;
  for (const Node* lock : survey.enemyLocks) {
    if (const int tag = Survey::TagOf(*lock); !survey.tags.contains(tag)) {
      mistakes.push_back(
          engine::ContentError(*lock, "no Mini_LockEnemyStaticAuthoring anywhere bears the tag {} of this lock", tag));
    }
  }
  if (!survey.hasCentre) {
    for (const Node* lock : survey.lineLocks) {
      mistakes.push_back(
          engine::ContentError(*lock, "no level marks a centre for this line with Mini_LockLineStaticAuthoring"));
    }
  }
  if (!survey.hasTarget) {
    for (const Node* lock : survey.heroLocks) {
      mistakes.push_back(
          engine::ContentError(*lock, "no level marks a target for this lock with Mini_LockPlayerTargetAuthoring"));
    }
  }
  return mistakes;
}

}  // namespace packer
