// An animated mesh on entities, each at a frame of its own.
#pragma pass
#include "shaders/include/surface.inc"
#include "shaders/include/frames.inc"

#if VERTEX
// Two RenderSkinnedData to an element. All frames of a mesh lie in one texture, so the layer is not read.
layout(std140) uniform SkinnedData { uvec4 records[512]; };

void main() {
  uvec4 pair = records[gl_InstanceID >> 1];
  Pose pose = PoseAt(int((gl_InstanceID & 1) == 0 ? pair.x : pair.z));
  Surface(pose.position, pose.normal, pose.flash);
}
#endif
