/*
 * Plays the clips of a mesh and bakes each frame into pixels, then gives a node that describes the
 * finished animated mesh. `ImportAnimatedMesh` reads the rest shape and hands one clip after
 * another to a single `Recorder`, which binds tracks to parts, poses a copy of the vertices for
 * each frame and appends the result. Pixels and bounds build up over all clips, so `FramesNode`
 * and `BoundsNode` are to be called after the last `Record`. A clip's entry finds its frames by
 * their start in that shared table.
 */
#include "tools/packer/importers/AnimatedMeshes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Shape.h"
#include "tools/packer/importers/TextureNodes.h"

namespace packer {
namespace {

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::ContentError;
using engine::MeshPart;
using engine::Node;
using engine::Vertex;

constexpr int kDefaultFrameRate = 30;
constexpr int kHighestFrameRate = 120;
/// Pixels in a row, as shaders/include/frames.inc expects.
constexpr int kWidth = 1024;

/// How far a part is from its rest, in its own axes. Only the whole mesh flashes.
struct Motion {
  // The defaults are the rest: a part without tracks keeps them, and its matrix comes out as the
  // identity.
  glm::vec4 position{0};
  glm::vec4 rotation{0};
  glm::vec4 scale{1};
  glm::vec4 flash{1, 1, 1, 0};
};

/// A track at work on one part.
struct Binding {
  const AnimationTrack* track;
  int part;
  // A pointer to a member lets `RecordFrame` write any of the four in the same way.
  glm::vec4 Motion::*member;
};

// Gives null for an unknown name, and for `flash` on a single part, which `Bind` then refuses.
glm::vec4 Motion::*MemberNamed(std::string_view name, bool isWholeMesh) {
  if (name == "position") return &Motion::position;
  if (name == "rotation") return &Motion::rotation;
  if (name == "scale") return &Motion::scale;
  return name == "flash" && isWholeMesh ? &Motion::flash : nullptr;
}

/// "leg" means every copy of that part, and "leg#2" the second.
bool IsNamed(const MeshPart& part, std::string_view name) {
  // Copies count from 0 in the mesh but from 1 in names, so the copy with index 1 is "leg#2".
  return name == part.name || name == fmt::format("{}#{}", part.name, part.copy + 1);
}

void Move(std::span<Vertex> vertices, const MeshPart& part, const Motion& motion) {
  // Without the part's own scale, a turn does not shear it and a position stays in metres.
  glm::mat4 pivot = part.pose;
  for (int axis = 0; axis < 3; ++axis) pivot[axis] = engine::NormalizeSafe(pivot[axis]);
  const glm::mat4 local =
      engine::ComposeMatrix(motion.position, engine::FromEulerDegrees(motion.rotation), motion.scale);
  // Parts at rest are common and need no work; leaving early also spares their vertices the
  // rounding of a trip through the pivot.
  if (local == glm::mat4(1)) return;

  // Read from right to left: into the part's axes, through the motion, and back to the mesh.
  const glm::mat4 matrix = pivot * local * glm::inverse(pivot);
  // The inverse transpose keeps normals at right angles to the surface when the scale differs
  // between axes.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Vertex& vertex : vertices.subspan(part.firstVertex, part.vertexCount)) {
    vertex.position = engine::TransformPoint(matrix, vertex.position);
    vertex.normal = engine::NormalizeSafe(normalMatrix * vertex.normal, vertex.normal);
  }
}

/// A byte for each axis, in a whole number that a float holds exactly.
float PackNormal(glm::vec3 normal) { return static_cast<float>(glm::packUnorm4x8({normal * 0.5f + 0.5f, 0})); }

Node MapNode(std::initializer_list<std::pair<const char*, Node>> entries) {
  Node map(Node::Kind::Map);
  for (const auto& [key, value] : entries) map.Set(key, value);
  return map;
}

Node NumberNode(int number) { return Node(fmt::to_string(number)); }

/// Records frames one after another: a pixel of flash, then one of position and normal for each vertex.
class Recorder {
 public:
  Recorder(engine::Model model, int frameRate) : model_(std::move(model)), frameRate_(frameRate) {
    // Adds a part that spans all vertices, for tracks that move the whole mesh. It has to stay
    // last: parts move in order, and `RecordFrame` takes the flash from the last one.
    model_.parts.push_back({.name = "this", .vertexCount = static_cast<int>(model_.geometry.vertices.size())});
  }

  /// Gives the clip's entry in the table of frames.
  Node Record(const AnimationClip& clip, const Node& written) {
    // A loop's end is its start again; any other clip comes to rest on its end.
    const int steps = std::max(engine::RoundToInt(clip.length() * frameRate_), 1);
    // At 30 frames a second, a loop of one second has 30 frames, the last at 29/30, and any other
    // clip has 31, the last at 1. A clip of no length still has one step.
    const std::size_t count = std::size_t(steps) + (clip.loop ? 0 : 1);
    // All clips share one texture, so the limit counts the pixels so far as well. The test comes
    // before anything is added.
    if (pixels_.size() + count * pixelsPerFrame() > kWidth * engine::Texture::kMaxSize) {
      throw ContentError(written, "there are too many frames for so many vertices");
    }

    const std::vector<Binding> bindings = Bind(clip, written);
    // Frames are all of one size, so this divides evenly: with 99 vertices a frame takes 100
    // pixels, and after 300 pixels the next clip starts at frame 3.
    const auto start = static_cast<int>(pixels_.size() / pixelsPerFrame());
    for (std::size_t frame = 0; frame < count; ++frame) RecordFrame(bindings, clip.length() * frame / steps);
    return MapNode({{"name", Node(written.key, written.location)},
                    {"wrapMode", Node(clip.loop ? "Loop" : "Normal")},
                    {"startFrame", NumberNode(start)},
                    {"frameCount", NumberNode(static_cast<int>(count))}});
  }

  Node BoundsNode() const { return MapNode({{"min", VectorNode(bounds_.min)}, {"max", VectorNode(bounds_.max)}}); }

  Node FramesNode() const {
    // Rounds up to whole rows: 1500 pixels need (1500 + 1023) / 1024 = 2 rows.
    const glm::ivec2 size(kWidth, (pixels_.size() + kWidth - 1) / kWidth);
    std::string bytes(reinterpret_cast<const char*>(pixels_.data()), std::span(pixels_).size_bytes());
    // Fills the rest of the last row with zeros, so that the bytes match the size given below.
    bytes.resize(size.x * size.y * sizeof(glm::vec4));
    return MapNode({{"size", VectorNode(size)},
                    {"format", Node("Rgba32Float")},
                    {"filter", Node("Point")},
                    {"pixels", Node(std::move(bytes))}});
  }

 private:
  // One more than the vertices, for the flash pixel that leads each frame.
  std::size_t pixelsPerFrame() const { return model_.geometry.vertices.size() + 1; }

  std::vector<Binding> Bind(const AnimationClip& clip, const Node& written) const {
    std::vector<Binding> bindings;
    for (const AnimationTrack& track : clip.tracks()) {
      // "leg.rotation" turns a part, and "rotation" alone turns the whole mesh. A target with more
      // than one dot is refused.
      const std::vector<std::string> words = engine::Split(track.target, '.');
      const std::string name = words.size() > 1 ? words.front() : "this";
      const auto member = words.size() <= 2 ? MemberNamed(words.back(), name == "this") : nullptr;
      if (!member) throw ContentError(written, "{} is no position, rotation, scale or flash of the mesh", track.target);

      const std::size_t before = bindings.size();
      for (int part = 0; part < std::ssize(model_.parts); ++part) {
        // A track may bind to several parts, since a plain name means every copy.
        if (IsNamed(model_.parts[part], name)) bindings.push_back({&track, part, member});
      }
      if (bindings.size() == before) throw ContentError(written, "the mesh has no part named {}", name);
    }
    return bindings;
  }

  void RecordFrame(std::span<const Binding> bindings, float time) {
    std::vector<Motion> motions(model_.parts.size());
    for (const auto& [track, part, member] : bindings) {
      // Where the mask is 0, the value so far stays, so separate tracks can drive separate axes of
      // one member. Where it is 1, a later track replaces an earlier one.
      motions[part].*member = glm::mix(motions[part].*member, track->Evaluate(time), track->mask);
    }
    // Inner parts come first, so those around them carry them along.
    std::vector<Vertex> vertices = model_.geometry.vertices;
    // Each frame starts again from the rest vertices, so no error builds up from frame to frame.
    for (std::size_t part = 0; part < motions.size(); ++part) Move(vertices, model_.parts[part], motions[part]);

    pixels_.push_back(motions.back().flash);
    for (const Vertex& vertex : vertices) {
      // The normal travels in the fourth component, which keeps a vertex to one pixel.
      pixels_.emplace_back(vertex.position, PackNormal(vertex.normal));
      // The bounds cover every recorded frame, not the rest shape as such.
      bounds_.Encapsulate(vertex.position);
    }
  }

  /// Its last part is the whole mesh.
  engine::Model model_;
  int frameRate_;
  std::vector<glm::vec4> pixels_;
  engine::Bounds bounds_ = engine::Bounds::Empty();
};

int ReadFrameRate(const Node& written, engine::Reader& reader) {
  const Node* node = written.Find("frameRate");
  const int rate = node ? engine::ReadAs<int>(*node, reader) : kDefaultFrameRate;
  // The default lies within the range, so `node` is not null whenever this throws.
  if (rate < 1 || rate > kHighestFrameRate) throw ContentError(*node, "expected 1 to {} frames", kHighestFrameRate);
  return rate;
}

}  // namespace

Node ImportAnimatedMesh(const Node& written, Content&) {
  const Node* clips = written.Find("clips");
  if (!clips || clips->entries().empty()) throw ContentError(written, "an animated mesh needs clips");
  // Without the keys for animation, what remains describes a plain mesh. It is read here for its
  // vertices and also written out as `rest`, so the two agree.
  Node shape = written;
  for (const char* key : {"type", "clips", "frameRate"}) shape.Remove(key);

  engine::Reader reader;
  const auto rest = engine::ReadAs<std::shared_ptr<engine::Mesh>>(shape, reader);
  if (rest->geometry().vertices.empty()) throw ContentError(written, "an animated mesh needs a shape");
  const int frameRate = ReadFrameRate(written, reader);
  // The vertex order of this geometry is the pixel order within a frame.
  Recorder recorder({rest->geometry(), rest->parts()}, frameRate);
  Node table(Node::Kind::List);
  for (const Node& clip : clips->entries()) {
    if (clip.isNull()) throw ContentError(clip, "expected a clip");
    // The clip's key in the map becomes its name in the table, and the table keeps the written
    // order.
    table.children().push_back(recorder.Record(*engine::ReadAs<std::shared_ptr<AnimationClip>>(clip, reader), clip));
  }

  return MapNode({{"type", Node("AnimatedMesh")},
                  {"rest", shape},
                  {"frames", recorder.FramesNode()},
                  {"bounds", recorder.BoundsNode()},
                  {"frameCountPerSecond", NumberNode(frameRate)},
                  {"clips", table}});
}

}  // namespace packer
