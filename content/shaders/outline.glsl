// The passes of RenderBlurOutline: shrink the silhouettes, blur them one way, cut the sharp ones out of the blurred to
// leave a halo, and lay that over the image.
#pragma pass no-depth two-sided
#pragma pass no-depth two-sided
#pragma pass no-depth two-sided
#pragma pass no-depth two-sided
#include "shaders/include/blit.inc"

#if !VERTEX
uniform sampler2D _BlurTex;
uniform float _BlurOffsetX;
uniform float _BlurOffsetY;
uniform float _Strength;

void main() {
  o_Color = texture(_Texture, v_Uv);
#if PASS == 1
  // Nine pixels of a bell curve in five reads, since a read between two pixels weighs both.
  vec2 pixel = vec2(_BlurOffsetX, _BlurOffsetY) / vec2(textureSize(_Texture, 0));
  o_Color *= 0.227;
  o_Color += (texture(_Texture, v_Uv + pixel * 1.385) + texture(_Texture, v_Uv - pixel * 1.385)) * 0.316;
  o_Color += (texture(_Texture, v_Uv + pixel * 3.231) + texture(_Texture, v_Uv - pixel * 3.231)) * 0.0705;
#elif PASS == 2
  // A blurred edge is half covered; doubled, the halo starts out solid.
  o_Color = texture(_BlurTex, v_Uv) * 2.0 * (1.0 - min(o_Color.a * 2.0, 1.0));
#elif PASS == 3
  vec4 halo = texture(_BlurTex, v_Uv) * _Strength;
  halo /= max(halo.a, 1.0);
  o_Color = halo + o_Color * (1.0 - halo.a);
#endif
}
#endif
