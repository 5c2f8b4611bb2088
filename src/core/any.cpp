/*
 * Runs the lifetime of one dynamically typed value through its type's function table, with the
 * value in the inline buffer or in an aligned heap block. A null type_ means that nothing is
 * owned, so the factories set it only after construction has succeeded. Copies are built in a
 * temporary and then moved in, which leaves the target untouched when copying throws.
 */
#include "core/any.h"

namespace Core {

void Any::Reset() noexcept {
  if (!type_) return;
  if (IsInline()) {
    type_->Ops().destroy(inline_);
  } else {
    type_->Ops().destroy(heap_);
    ::operator delete(heap_, std::align_val_t(type_->Ops().align));
  }
  type_ = nullptr;
}

namespace {

// Storage for a value of `type` inside `any`: its inline buffer or a new heap block.
void* Allocate(const Type& type, unsigned char* inlineBuffer, void*& heap) {
  if (type.Ops().fitsInline) return inlineBuffer;
  heap = ::operator new(type.Ops().size, std::align_val_t(type.Ops().align));
  return heap;
}

}  // namespace

Any Any::Default(const Type& type) {
  Any any;
  if (!type.Ops().construct || type.Kind() == TypeKind::Void) return any;
  void* at = Allocate(type, any.inline_, any.heap_);
  try {
    type.Ops().construct(at);
  } catch (...) {
    // The destructor of `any` sees a null type_ and frees nothing, so the block has to be given
    // back here.
    if (!type.Ops().fitsInline) ::operator delete(at, std::align_val_t(type.Ops().align));
    throw;
  }
  any.type_ = &type;
  return any;
}

Any Any::FromAddress(const Type& type, const void* value) {
  Any any;
  if (!type.Ops().copy) throw InvalidOperationError("values of " + type.FullName() + " cannot be copied");
  void* at = Allocate(type, any.inline_, any.heap_);
  try {
    type.Ops().copy(at, value);
  } catch (...) {
    if (!type.Ops().fitsInline) ::operator delete(at, std::align_val_t(type.Ops().align));
    throw;
  }
  any.type_ = &type;
  return any;
}

void Any::CopyFrom(const Any& other) {
  if (!other.type_) return;
  Any copy = FromAddress(*other.type_, other.Data());
  MoveFrom(copy);
}

// Expects this Any to be empty: type_ is overwritten without destroying a held value, which is why
// the assignments call Reset first. An inline value is moved and its source destroyed; a heap
// block only changes owner.
void Any::MoveFrom(Any& other) noexcept {
  if (!other.type_) return;
  type_ = other.type_;
  if (other.IsInline()) {
    type_->Ops().move(inline_, other.inline_);
    type_->Ops().destroy(other.inline_);
  } else {
    heap_ = other.heap_;
  }
  other.type_ = nullptr;
}

void Any::ThrowCast(const Type& wanted) const {
  if (!type_) throw NullReferenceError("the value is null, not " + wanted.FullName());
  throw InvalidCastError("the value is " + type_->FullName() + ", not " + wanted.FullName());
}

bool Any::operator==(const Any& other) const {
  if (this == &other) return true;
  if (type_ != other.type_) return false;
  if (!type_) return true;
  return type_->Ops().equals && type_->Ops().equals(Data(), other.Data());
}

size_t Any::Hash() const {
  if (!type_) return 0;
  if (type_->Ops().hash) return type_->Ops().hash(Data());
  // Without a hash function the address of the value serves, so the result depends on where the
  // value is stored.
  return std::hash<const void*>()(Data());
}

}  // namespace Core
