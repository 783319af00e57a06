// A lit surface that bends in the wind, the more the higher it is above its origin. With the keyword GRASS it also
// gives way to obstacles, and sinks into the ground far from the camera.
#pragma pass
#include "shaders/include/surface.inc"

#if VERTEX
uniform float g_Windspeed;
// The direction along x and z, radians a second, and metres between gusts.
uniform vec4 g_WindParams;

vec3 Sway(vec3 position) {
  float phase = g_Time * g_WindParams.z - 6.2832 * dot(position.xz, g_WindParams.xy) / max(g_WindParams.w, 0.01);
  float gust = 0.5 + 0.4 * sin(phase) + 0.1 * sin(2.3 * phase + position.x + position.z);
  return vec3(g_WindParams.x, 0, g_WindParams.y) * g_Windspeed * gust;
}

#ifdef GRASS
uniform float g_GrassMinDistance;
uniform float g_GrassMaxDistance;
uniform int g_GrassObstacleCount;
uniform vec4 g_GrassObstacles[32];

vec3 Trample(vec3 position) {
  vec3 bend = vec3(0);
  for (int i = 0; i < min(g_GrassObstacleCount, g_GrassObstacles.length()); ++i) {
    vec3 away = position - g_GrassObstacles[i].xyz;
    float depth = clamp(2.0 - 2.0 * length(away) / max(g_GrassObstacles[i].w, 0.001), 0.0, 1.0);
    bend += vec3(away.xz / max(length(away.xz), 0.001), -0.8).xzy * depth;
  }
  return bend / max(0.75 * length(bend), 1.0);
}

float Standing(vec3 position) {
  if (g_GrassMaxDistance <= g_GrassMinDistance) return 1.0;
  return 1.0 - smoothstep(g_GrassMinDistance, g_GrassMaxDistance, distance(position, g_CameraPosition));
}
#endif

void main() {
  vec3 world = (a_LocalToWorld * vec4(a_Position, 1)).xyz;
  vec3 bend = Sway(world);
#ifdef GRASS
  bend = mix(vec3(0, -1.05, 0), bend + Trample(world), Standing(world));
#endif
  float height = max(world.y - a_LocalToWorld[3].y, 0.0);
  Surface(a_Position + inverse(mat3(a_LocalToWorld)) * bend * height, a_Normal, _Flash);
}
#endif
