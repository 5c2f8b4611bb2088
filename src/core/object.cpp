/*
 * Gives each live object a handle made of slot index and generation, and turns handles back into
 * pointers. Constructors, the copying one included, take a slot and the destructor gives it back;
 * both work under the mutex of the table, while Find reads atomics without it. Raising the
 * generation on release is what makes old handles miss. Type descriptions are looked up by dynamic
 * class, and GetType caches the one it finds.
 */
#include "core/object.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "core/type.h"

namespace Core {

namespace {

// The handle table: fixed chunks that never move, so that a lookup needs no lock.
constexpr size_t ChunkBits = 12;
constexpr size_t ChunkSize = size_t{1} << ChunkBits;
// 4096 chunks of 4096 slots cap the table at 16777216 indices, with index 0 unused.
constexpr size_t MaxChunks = 4096;

struct Slot {
  std::atomic<Object*> object{nullptr};
  std::atomic<uint32_t> generation{1};
  uint32_t nextFree = 0;
};

struct Table {
  std::mutex mutex;
  std::array<std::atomic<Slot*>, MaxChunks> chunks{};
  uint32_t used = 1;  // slot 0 stays empty: index 0 is no object
  uint32_t freeHead = 0;
  std::atomic<size_t> live{0};

  // Index 5000 is chunk 1, slot 904. The index must have been handed out already, since a missing
  // chunk is not checked for.
  Slot& At(uint32_t index) {
    return chunks[index >> ChunkBits].load(std::memory_order_acquire)[index & (ChunkSize - 1)];
  }

  ObjectId Take(Object* object) {
    std::lock_guard lock(mutex);
    uint32_t index = freeHead;
    if (index != 0) {
      freeHead = At(index).nextFree;
    } else {
      index = used++;
      const size_t chunk = index >> ChunkBits;
      if (chunk >= MaxChunks) throw InvalidOperationError("too many live objects");
      if (!chunks[chunk].load(std::memory_order_relaxed)) {
        // The release pairs with the acquire load in Find, so a reader that sees the chunk also
        // sees its initialised slots.
        chunks[chunk].store(new Slot[ChunkSize], std::memory_order_release);
      }
    }
    Slot& slot = At(index);
    slot.object.store(object, std::memory_order_release);
    live.fetch_add(1, std::memory_order_relaxed);
    return {index, slot.generation.load(std::memory_order_relaxed)};
  }

  void Give(ObjectId id) {
    std::lock_guard lock(mutex);
    Slot& slot = At(id.index);
    slot.object.store(nullptr, std::memory_order_release);
    // Generation 0 is never handed out, so that a zeroed handle matches nothing.
    uint32_t next = slot.generation.load(std::memory_order_relaxed) + 1;
    slot.generation.store(next == 0 ? 1 : next, std::memory_order_release);
    // Freed slots form a stack threaded through nextFree, with 0 as its end, so the last one freed
    // is reused first.
    slot.nextFree = freeHead;
    freeHead = id.index;
    live.fetch_sub(1, std::memory_order_relaxed);
  }
};

Table& Handles() {
  static Table* table = new Table;  // lives for the process: objects may die during static destruction
  return *table;
}

}  // namespace

Object::Object() : id_(Handles().Take(this)) {}
Object::Object(const Object&) : id_(Handles().Take(this)) {}
Object::~Object() { Handles().Give(id_); }

Object* Object::Find(ObjectId id) {
  if (id.index == 0) return nullptr;
  Table& table = Handles();
  if ((id.index >> ChunkBits) >= MaxChunks) return nullptr;
  Slot* chunk = table.chunks[id.index >> ChunkBits].load(std::memory_order_acquire);
  if (!chunk) return nullptr;
  Slot& slot = chunk[id.index & (ChunkSize - 1)];
  if (slot.generation.load(std::memory_order_acquire) != id.generation) return nullptr;
  return slot.object.load(std::memory_order_acquire);
}

size_t Object::LiveCount() { return Handles().live.load(std::memory_order_relaxed); }

const Type& Object::GetType() const {
  if (!type_) {
    const Type* found = Type::Find(typeid(*this));
    if (!found) throw MissingMemberError(std::string("the class ") + typeid(*this).name() + " is not described");
    type_ = found;
  }
  return *type_;
}

std::string Object::ToString() const {
  // Unlike GetType, an undescribed class falls back to a fixed name instead of throwing, and
  // nothing is cached.
  const Type* found = Type::Find(typeid(*this));
  return found ? found->Name() : "Object";
}

}  // namespace Core
