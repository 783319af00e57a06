// An animated mesh on a scene object.
#pragma pass
#include "shaders/include/surface.inc"
#include "shaders/include/skin.inc"

#if VERTEX
void main() {
  Pose pose = SkinPose();
  Surface(pose.position, pose.normal, mix(pose.flash, vec4(_Flash.rgb, 1), _Flash.a));
}
#endif
