/*
 * Decides whether a frame must be drawn by comparing a hash of its draw list with that of the list
 * before. Digest walks the commands once and feeds two hashers, one for the whole picture and one
 * for the layer of solids. Decide remembers the newest digest and reports both whether to draw and
 * whether that layer can be kept.
 */
#include "engine/draw/redraw.h"

#include <bit>
#include <cstring>
#include <span>
#include <utility>

namespace hexpour {
namespace {

// A word at a time: the vertices of a screen are hashed in a small part of a millisecond.
class Hasher {
 public:
  template <class T>
  Hasher& Add(std::span<const T> items) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    const size_t size = items.size_bytes();
    size_t at = 0;
    for (uint64_t word; at + sizeof word <= size; at += sizeof word) {
      // Copying avoids an unaligned read, since the items need not start on a word boundary.
      std::memcpy(&word, bytes + at, sizeof word);
      Mix(word);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, bytes + at, size - at);
    // Up to seven bytes remain, padded with zeros. The size is mixed in so that three zero bytes
    // and four do not hash alike.
    Mix(tail ^ size);
    return *this;
  }
  // Only for types without padding, whose bytes are all their value.
  template <class T>
  Hasher& Add(const T& value) {
    return Add(std::span<const T>(&value, 1));
  }

  uint64_t Value() const { return state_; }

 private:
  // Multiplying carries bits upwards only, so the rotation brings the high ones back down. Each
  // step builds on the last, which makes the order of the words count.
  void Mix(uint64_t word) { state_ = std::rotl((state_ ^ word) * 0x9e3779b97f4a7c15, 29); }

  uint64_t state_ = 0x243f6a8885a308d3;
};

// Padding bytes have no fixed value and could make equal lists hash differently. These checks stop
// the build if a field changes the size.
static_assert(sizeof(SpriteVertex) == 8 * sizeof(float));
static_assert(sizeof(MeshInstance) == 18 * sizeof(float));
static_assert(sizeof(Rect) == 4 * sizeof(float) && sizeof(Mat4) == 16 * sizeof(float));

void Add(Hasher& hash, const DrawList& list, const SpriteBatch& batch) {
  hash.Add(batch.page).Add(batch.clip).Add(batch.depthTest).Add(batch.opaque);
  // The index values are hashed but firstIndex is not, so a batch may shift within the index list
  // without changing this part.
  hash.Add(std::span(list.indices).subspan(batch.firstIndex, batch.indexCount));
}

void Add(Hasher& hash, const DrawList& list, const MeshBatch& batch) {
  hash.Add(batch.mesh).Add(batch.worldToScreen).Add(batch.viewDirection).Add(batch.transparent);
  hash.Add(std::span(list.instances).subspan(batch.firstInstance, batch.instanceCount));
}

// Widens the stretch of vertices that the solids take theirs from.
void Widen(const DrawList& list, const SpriteBatch& batch, uint32_t& low, uint32_t& high) {
  for (const uint32_t index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount)) {
    low = std::min(low, index);
    // `high` is one past the last vertex: indices 4 to 7 and 12 to 15 give the stretch from 4 up
    // to 16, including the vertices between.
    high = std::max(high, index + 1);
  }
}

}  // namespace

DrawDigest Digest(const DrawList& list) {
  Hasher whole, solids;
  whole.Add(list.windowSize).Add(list.screen);
  whole.Add(std::span(list.vertices));  // the batches add the indices and instances that they use
  solids.Add(list.windowSize).Add(list.screen);

  int runs = 0;
  bool inSolids = false;
  // Starting with low above high marks an empty stretch, which is skipped below if no sprite is
  // drawn among the solids.
  uint32_t low = UINT32_MAX, high = 0;
  for (const auto& command : list.commands) {
    whole.Add(command.index());
    if (const auto* batch = std::get_if<SpriteBatch>(&command)) {
      Add(whole, list, *batch);
      if (!inSolids) continue;
      Add(solids, list, *batch);
      Widen(list, *batch, low, high);
    } else if (const auto* batch = std::get_if<MeshBatch>(&command)) {
      Add(whole, list, *batch);
      Add(solids, list, *batch);
    } else if (const auto* begin = std::get_if<BeginSolids>(&command)) {
      inSolids = true;
      ++runs;
      whole.Add(begin->bounds);
      solids.Add(begin->bounds);
    } else {
      inSolids = false;
    }
  }
  if (low < high) solids.Add(std::span(list.vertices).subspan(low, high - low));

  DrawDigest digest{.whole = whole.Value()};
  // With no run, or several, `solids` stays empty and the layer is not kept.
  if (runs == 1) digest.solids = solids.Value();
  return digest;
}

Redraw RedrawDecision::Decide(const DrawList& list) {
  const DrawDigest digest = Digest(list);
  // The digest is stored before the early return, so a list with uploads also becomes the one to
  // compare with next.
  const std::optional<DrawDigest> last = std::exchange(last_, digest);
  if (!list.uploads.empty() || !last) return {};
  // The first test is needed because two empty optionals compare equal.
  return {.needed = digest != *last, .keepSolids = digest.solids && digest.solids == last->solids};
}

}  // namespace hexpour
