#pragma once

#include <span>

#include "engine/ecs/Archetype.h"

namespace engine::ecs {

/// Up to 128 entities with the same components and shared values, as a query sees them. It is a cheap view, valid until
/// the next structural change.
class Chunk {
 public:
  Chunk() = default;
  Chunk(Block& block, RowMask matches, int index, int firstMatchIndex)
      : matches_(matches), block_(&block), index_(index), firstMatchIndex_(firstMatchIndex) {}

  /// Among the chunks of the query's archetypes, whatever toggles and change filters leave out; good for seeding.
  int index() const { return index_; }
  /// How many entities the query matched in earlier chunks.
  int firstMatchIndex() const { return firstMatchIndex_; }
  /// The rows whose toggles satisfy the query.
  RowMask matches() const { return matches_; }
  int matchCount() const;
  /// The same chunk with only its matches in [begin, end).
  Chunk Slice(int begin, int end) const;

  /// All rows, matching or not. The spans below run parallel to it.
  std::span<const Entity> entities() const { return {block_->entities, static_cast<std::size_t>(block_->count)}; }

  /// A component's values; empty when it is absent.
  template <class T>
  std::span<Access<T>> Values() const {
    static_assert(kRowStep<T> == 1, "Use Find for what a chunk stores only once.");
    Access<T>* values = block_->FindValues<T>();
    return {values, values ? entities().size() : 0};
  }
  std::span<const std::byte> Bytes(const ComponentType& type) const;

  /// A shared or per-chunk component or a tag; null when it is absent.
  template <class T>
  Access<T>* Find() const {
    static_assert(kRowStep<T> == 0, "Use Values for what each entity has of its own.");
    return block_->FindValues<T>();
  }

  /// Calls `body` for each matching entity, with whatever its parameters ask for, in any order:
  /// `Entity`; `T&` or `const T&` for a component that must be there; `T*` or `const T*` for one that may be, switched
  /// on or off. A buffer is `Buffer<T>`.
  template <class Body>
  void ForEach(const Body& body) const {
    Bind(body, &Body::operator());
  }

 private:
  template <class Parameter>
  struct Argument;

  struct Run {
    int begin = 0, end = 0;
  };
  /// The next unbroken stretch of matches at or after `row`; empty when there is none.
  Run RunFrom(int row) const;
  [[noreturn]] static void ThrowMissing(const ComponentType& type);

  template <class Body, class Result, class... Parameters>
  void Bind(const Body& body, Result (Body::*)(Parameters...) const) const {
    Loop(body, Argument<Parameters>(*block_)...);
  }

  template <class Body, class... Arguments>
  void Loop(const Body& body, const Arguments... arguments) const {
    for (Run run = RunFrom(0); run.begin < run.end; run = RunFrom(run.end)) {
      for (int row = run.begin; row < run.end; ++row) body(arguments[row]...);
    }
  }

  RowMask matches_ = 0;
  Block* block_ = nullptr;
  int index_ = 0;
  int firstMatchIndex_ = 0;
};

template <>
struct Chunk::Argument<Entity> {
  explicit Argument(Block& block) : entities(block.entities) {}
  Entity operator[](int row) const { return entities[row]; }
  const Entity* entities;
};

template <class T>
struct Chunk::Argument<T*> {
  explicit Argument(Block& block) : values(block.FindValues<T>()) {}
  T* operator[](int row) const { return values ? values + row * kRowStep<T> : nullptr; }
  T* values;
};

template <class T>
struct Chunk::Argument<T&> {
  explicit Argument(Block& block) : values(block.FindValues<T>()) {
    if (!values) ThrowMissing(ComponentTypeOf<T>());
  }
  T& operator[](int row) const { return values[row * kRowStep<T>]; }
  T* values;
};

}  // namespace engine::ecs
