#pragma once

// The type-keyed pool of the tween package: tweeners and animations made by code are taken from here and given back
// when the tween manager drops them, one list per exact class. The pool never resets, trims or frees: resetting is the
// taker's business, and everything it ever made stays alive for the rest of the process, so a reference to a pooled
// object never dangles (it may name the object's next use; compare use counts).
//
// Taking and giving back are constant-time and allocate nothing once a class has free objects. Main thread only.

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "tween/fwd.h"

namespace Zyn::Movrakit {

class PoolList;

/// The base of what the pool keeps: it remembers its list and whether it is handed out.
class Pooled {
 public:
  Pooled() = default;
  Pooled(const Pooled&) {}
  Pooled& operator=(const Pooled&) { return *this; }

  /// Whether the pool handed this object out and has not taken it back.
  bool IsSpawned() const { return spawned_; }
  /// The list that made this object; null for an object made elsewhere.
  PoolList* List() const { return list_; }

 protected:
  // Objects are destroyed as their own class (the pool holds them by what `make_shared` made).
  ~Pooled() = default;

 private:
  friend class PoolList;
  PoolList* list_ = nullptr;
  bool spawned_ = false;
};

/// The objects of one class.
class PoolList {
 public:
  PoolList(const std::type_info& type, std::shared_ptr<Pooled> (*make)()) : type_(type), make_(make) {}
  PoolList(const PoolList&) = delete;
  PoolList& operator=(const PoolList&) = delete;

  const std::type_info& Type() const { return type_; }
  /// Objects handed out and not given back; objects free for reuse; both.
  int ActiveCount() const { return static_cast<int>(all_.size() - free_.size()); }
  int DeActiveCount() const { return static_cast<int>(free_.size()); }
  int Count() const { return static_cast<int>(all_.size()); }

  /// A free object (the one given back last), or a new one; marked handed out, and not reset.
  Pooled& Spawn();
  /// Takes the object back when this list handed it out; ignores anything else, so giving back twice is once.
  void DeSpawn(Pooled& object);

 private:
  const std::type_info& type_;
  std::shared_ptr<Pooled> (*make_)();
  std::vector<std::shared_ptr<Pooled>> all_;
  std::vector<Pooled*> free_;
};

namespace Pool {

/// The list of a class, made on first use.
PoolList& GetPoolList(const std::type_info& type, std::shared_ptr<Pooled> (*make)());
/// The list of a class, or null when none was made.
PoolList* FindPoolList(const std::type_info& type);

template <class T>
PoolList& GetPoolList() {
  return GetPoolList(typeid(T), []() -> std::shared_ptr<Pooled> { return std::make_shared<T>(); });
}

/// An object of class T: one given back earlier, or a new one made with T's default constructor.
template <class T>
T& Spawn() {
  return static_cast<T&>(GetPoolList<T>().Spawn());
}

/// Gives an object back to the list of its exact class; nothing for null or for what the pool did not hand out.
void DeSpawn(Pooled* object);
inline void DeSpawn(Pooled& object) { DeSpawn(&object); }

}  // namespace Pool

}  // namespace Zyn::Movrakit
