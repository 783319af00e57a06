// Draws a whole canvas. a_Uv.w is 1 for a picture; otherwise a_Uv.z is the level of a glyph's edge in its distance
// field, or 0 for a plain colour.
#pragma pass blend no-depth two-sided

VARYING vec4 v_Color;
VARYING vec4 v_Uv;

#if VERTEX

void main() {
  v_Color = vec4(a_Color.rgb * a_Color.a, a_Color.a);
  v_Uv = a_Uv;
  gl_Position = g_ViewProjection * (a_LocalToWorld * vec4(a_Position, 1.0));
}

#else

uniform sampler2D _Texture;
uniform sampler2D _Glyphs;

void main() {
  o_Color = v_Color;
  if (v_Uv.w > 0.5) {
    o_Color *= texture(_Texture, v_Uv.xy);
  } else if (v_Uv.z > 0.0) {
    // The field rises by 1/16 a texel. The ramp is a pixel wide at any size, but never outreaches the field.
    float texelsPerPixel = length(dFdx(v_Uv.xy)) * float(textureSize(_Glyphs, 0).x);
    float ramp = clamp(texelsPerPixel / 16.0, 0.001, 2.0 * v_Uv.z);
    o_Color *= clamp((textureLod(_Glyphs, v_Uv.xy, 0.0).r - v_Uv.z) / ramp + 0.5, 0.0, 1.0);
  }
}

#endif
