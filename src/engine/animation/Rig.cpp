/*
 * Mixes sampled clips into channels, one for each animated member, and writes the outcome back.
 * Sample adds weighted values to a channel's sums, EndLayer folds these into the blended result
 * and clears them, and Apply writes that result or, without one, the rest value.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Rig::Sample(SceneObject& root, const AnimationClip& clip, float time, float weight) {
  std::vector<int>& binding = bindings_[&clip];
  for (std::size_t i = 0; i < clip.tracks().size(); ++i) {
    const AnimationTrack& track = clip.tracks()[i];
    // Bindings are filled in track order at the first sample, and missing targets are stored too,
    // so they are searched for and reported once.
    if (i == binding.size()) binding.push_back(Bind(root, track));
    if (binding[i] == kUnbound) continue;
    Channel& channel = channels_[binding[i]];
    channel.sum += track.Evaluate(clip.Wrap(time)) * track.mask * weight;
    channel.weight += track.mask * weight;
  }
}

int Rig::Bind(SceneObject& root, const AnimationTrack& track) {
  const std::optional<AnimatedMember> member = AnimatedMember::Find(root, track.target);
  if (!member) {
    if (logWarnings) LogWarning("{} has no {} to animate", root.name(), track.target);
    return kUnbound;
  }
  auto channel = std::ranges::find(channels_, *member, &Channel::member);
  if (channel == channels_.end()) channel = channels_.insert(channel, {*member, member->Read()});
  channel->mask = glm::max(channel->mask, track.mask);
  // An index stays valid when channels_ grows, where a pointer would not.
  return channel - channels_.begin();
}

void Rig::EndLayer(float weight) {
  for (Channel& channel : channels_) {
    if (channel.weight == glm::vec4(0)) continue;
    // Values 2 and 6 at weights 0.25 and 0.75 sum to 5. The tiny floor avoids dividing by 0 for
    // components that no clip moved.
    const glm::vec4 sampled = channel.sum / glm::max(channel.weight, 1e-20f);
    const glm::vec4 below = channel.blended.value_or(channel.rest.value_or(sampled));
    if (weight > 0) channel.blended = glm::mix(below, sampled, glm::min(channel.weight, 1.0f) * weight);
    channel.sum = channel.weight = {};
  }
}

void Rig::Apply() {
  // Writing runs other people's code, which may release the rig.
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    Channel& channel = channels_[i];
    const std::optional<glm::vec4> value = channel.blended ? channel.blended : channel.rest;
    channel.blended.reset();
    if (!value || value == channel.written) continue;

    channel.written = value;
    // Copied because the write may clear channels_, and channel must not be touched after it.
    const AnimatedMember member = channel.member;
    // When clips move only some components, the others are read back and kept.
    const bool isShared = channel.mask != glm::vec4(1) && member.readsBackAsWritten();
    member.Write(isShared ? glm::mix(member.Read().value_or(*value), *value, channel.mask) : *value);
  }
}

void Rig::Invalidate() {
  for (Channel& channel : channels_) channel.written.reset();
}

void Rig::Release() {
  // Without blended values, Apply falls back to the rest values, so it has to run before the
  // channels are cleared.
  for (Channel& channel : channels_) channel.blended.reset();
  Apply();
  channels_.clear();
  bindings_.clear();
}

}  // namespace engine
