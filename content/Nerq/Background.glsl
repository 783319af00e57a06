// Lays a picture over the viewport: all of it in the first pass, and in the second only where the camera's depth
// texture, if it has one, shows nothing opaque.
#pragma pass blend no-depth two-sided
#pragma pass blend no-depth two-sided
#include "shaders/include/blit.inc"

#if !VERTEX
uniform sampler2D g_DepthTexture;

void main() {
  o_Color = texture(_Texture, v_Uv);
#if PASS == 1
  ivec2 pixel = min(ivec2(gl_FragCoord.xy), textureSize(g_DepthTexture, 0) - 1);
  o_Color *= step(1.0, texelFetch(g_DepthTexture, pixel, 0).r);
#endif
}
#endif
