// Vertex colours as they are, blended. Keywords: TEXTURED multiplies them by _Texture, ROUND fades them out toward the
// circle that fills the texture square, and ADDITIVE adds them as light.
#pragma pass blend two-sided
#pragma default _Color 1 1 1 1
#pragma default _Tint 1 1 1 1
#pragma default _Tiling 1 1 0 0
#pragma default _Hardness 1
#include "shaders/include/lighting.inc"

VARYING vec4 v_Color;
// The fog is in z.
VARYING vec3 v_Uv;

#if VERTEX
uniform vec4 _Color;
uniform vec4 _Tint;
uniform vec4 _Tiling;

void main() {
  vec4 world = a_LocalToWorld * vec4(a_Position, 1);
  vec4 color = a_Color * _Color * _Tint;
#ifdef ADDITIVE
  v_Color = vec4(color.rgb * color.a, 0);
#else
  v_Color = vec4(color.rgb * color.a, color.a);
#endif
  v_Uv = vec3(a_Uv.xy * _Tiling.xy + _Tiling.zw, FogAt(world.xyz));
  gl_Position = g_ViewProjection * world;
}
#else
uniform sampler2D _Texture;
uniform float _Hardness;

void main() {
  o_Color = v_Color * (1.0 - FogThickness(v_Uv.z));
#ifdef TEXTURED
  o_Color *= texture(_Texture, v_Uv.xy);
#endif
#ifdef ROUND
  vec2 fromCenter = v_Uv.xy * 2.0 - 1.0;
  float cover = clamp((1.0 - dot(fromCenter, fromCenter)) * _Hardness, 0.0, 1.0);
  o_Color *= cover * cover;
#endif
}
#endif
