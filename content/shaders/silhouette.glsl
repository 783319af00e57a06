// One solid colour, in the shape of a still mesh or of a skin's current frame.
#pragma pass no-depth two-sided
#include "shaders/include/skin.inc"

#if VERTEX
void main() { gl_Position = g_ViewProjection * (a_LocalToWorld * vec4(SkinPose().position, 1)); }
#else
uniform vec4 _SolidColor;

void main() { o_Color = vec4(_SolidColor.rgb * _SolidColor.a, _SolidColor.a); }
#endif
