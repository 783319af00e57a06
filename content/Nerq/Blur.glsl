// Blurs up and down in the first pass, and across in the second. Sizes are fractions of the image's height.
#pragma pass no-depth two-sided
#pragma pass no-depth two-sided
#include "shaders/include/blit.inc"

#if !VERTEX
#if defined(_SAMPLES_HIGH)
const int kSamples = 25;
#elif defined(_SAMPLES_MEDIUM)
const int kSamples = 15;
#else
const int kSamples = 9;
#endif

uniform float _BlurSize;
uniform float _StandardDeviation;

void main() {
  vec2 size = vec2(textureSize(_Texture, 0));
  vec2 axis = PASS == 0 ? vec2(0, 1) : vec2(size.y / size.x, 0);
  vec4 sum = vec4(0);
  float total = 0.0;
  for (int i = 0; i < kSamples; ++i) {
    float offset = (float(i - kSamples / 2) / float(kSamples - 1)) * _BlurSize;
#ifdef GAUSS
    float weight = exp(-offset * offset / max(2.0 * _StandardDeviation * _StandardDeviation, 1e-12));
#else
    float weight = 1.0;
#endif
    sum += textureLod(_Texture, v_Uv + axis * offset, 0.0) * weight;
    total += weight;
  }
  o_Color = sum / total;
}
#endif
