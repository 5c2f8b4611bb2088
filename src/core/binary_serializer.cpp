/*
 * Turns an Any into bytes and back by walking its reflected type. Writer::Value and Reader::Value
 * are recursive and branch over the same kinds of type, so a change to the layout in one needs the
 * same change in the other. A nested value carries no type name unless it sits in a Variant;
 * otherwise the Reader knows what comes next from the declared type. Both keep a table of shared
 * pointers that lasts for one call. Numbers are copied from memory in the machine's own byte
 * order.
 */
#include "core/binary_serializer.h"

#include <cstring>
#include <string>
#include <unordered_map>

namespace Core::BinarySerializer {

namespace {

constexpr char Magic[4] = {'S', 'I', 'B', '1'};
// The outermost value has depth 0, so depth 512 still passes and 513 fails. Following a shared
// pointer counts too: in a chain of records linked by a pointer field, each record takes two
// levels, so a chain that starts with a pointer at depth 0 can have 256 records, the last at depth
// 511.
constexpr int MaxDepth = 512;

[[noreturn]] void Fail(const std::string& message) { throw SerializationError(message); }

// A String type whose container table has `get` may hold no text at all. It is written with a
// presence byte in front, which plain text does not have.
bool IsOptionalText(const Type& type) { return type.Kind() == TypeKind::String && type.Container().get; }

// The name under which a value's type is written: a shared pointer as "*" and its target's name.
std::string NameOf(const Type& type) {
  return type.Kind() == TypeKind::Pointer ? "*" + type.ElementType()->FullName() : type.FullName();
}

class Writer {
 public:
  std::vector<uint8_t> bytes;

  void Raw(const void* data, size_t size) {
    const auto* from = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), from, from + size);
  }
  void U32(uint32_t value) { Raw(&value, sizeof value); }
  // The length comes first and there is no terminator, so "abc" takes 4 + 3 = 7 bytes and an empty
  // text takes 4.
  void Text(const std::string& text) {
    U32(static_cast<uint32_t>(text.size()));
    Raw(text.data(), text.size());
  }

  void Value(const Type& type, const void* value, int depth) {
    if (depth > MaxDepth) Fail("the value is nested more than " + std::to_string(MaxDepth) + " levels deep");
    const ContainerOps& ops = type.Container();
    if (type.IsPrimitive()) {
      Raw(value, type.Ops().size);
      return;
    }
    switch (type.Kind()) {
      case TypeKind::String:
        if (IsOptionalText(type)) {
          const void* text = ops.get(value);
          bytes.push_back(text ? 1 : 0);
          if (text) Text(*static_cast<const std::string*>(text));
        } else {
          Text(*static_cast<const std::string*>(value));
        }
        return;
      case TypeKind::Enum: {
        // Every enumeration takes eight bytes here, whatever the size of its underlying type.
        const int64_t number = type.EnumToInteger(value);
        Raw(&number, sizeof number);
        return;
      }
      case TypeKind::List:
      case TypeKind::Array: {
        if (!ops.at) Fail("a list of " + type.ElementType()->FullName() + " cannot be written");
        const size_t size = ops.size(value);
        U32(static_cast<uint32_t>(size));
        // `at` takes a mutable pointer, hence the cast; the element is only read.
        for (size_t i = 0; i < size; ++i) Value(*type.ElementType(), ops.at(const_cast<void*>(value), i), depth + 1);
        return;
      }
      case TypeKind::Dictionary: {
        U32(static_cast<uint32_t>(ops.size(value)));
        // The callback is a lambda without captures that gets its state through a void pointer, so
        // everything it needs travels in this struct.
        struct Context {
          Writer* writer;
          const Type* key;
          const Type* value;
          int depth;
        } context{this, type.KeyType(), type.ElementType(), depth + 1};
        ops.forEach(value, &context, [](void* c, const void* key, const void* entry) {
          auto& ctx = *static_cast<Context*>(c);
          ctx.writer->Value(*ctx.key, key, ctx.depth);
          ctx.writer->Value(*ctx.value, entry, ctx.depth);
        });
        return;
      }
      case TypeKind::Optional: {
        const void* held = ops.get(value);
        bytes.push_back(held ? 1 : 0);
        if (held) Value(*type.ElementType(), held, depth + 1);
        return;
      }
      case TypeKind::Pointer: {
        const void* target = ops.get(value);
        if (!target) {
          U32(0);
          return;
        }
        // Ids count up from 1 in the order in which targets are first met, and 0 is kept for null.
        // The target is registered before its contents are written, so a cycle back to it finds
        // the id and writes only that. With two targets known, a new one gets id 3 and is followed
        // by its value; meeting it again writes just 3.
        auto [found, added] = pointers_.try_emplace(target, static_cast<uint32_t>(pointers_.size() + 1));
        U32(found->second);
        if (added) Value(*type.ElementType(), target, depth + 1);
        return;
      }
      case TypeKind::Handle: return;  // handles do not outlive a run
      case TypeKind::Variant: {
        const Any& any = *static_cast<const Any*>(value);
        bytes.push_back(any.HasValue() ? 1 : 0);
        if (!any.HasValue()) return;
        Text(NameOf(*any.GetType()));
        Value(*any.GetType(), any.Data(), depth + 1);
        return;
      }
      default: break;
    }
    // Described fields are tried before the plain copy below, so a trivial type that has fields is
    // still written by name. Reader::Value has to test in the same order.
    const std::vector<const FieldInfo*> fields =
        type.Fields(MemberFlags::Instance | MemberFlags::Public | MemberFlags::NonPublic);
    if (!fields.empty()) {
      U32(static_cast<uint32_t>(fields.size()));
      for (const FieldInfo* field : fields) {
        Text(field->Name());
        // The length is not known until the field has been written, so a zero holds its place and
        // is patched afterwards. The place is kept as an index because `bytes` may reallocate
        // meanwhile. With lengthAt at 20 and a four-byte field, the size ends at 28, and 28 - 20 -
        // 4 gives 4.
        const size_t lengthAt = bytes.size();
        U32(0);
        const void* instance = type.Upcast(const_cast<void*>(value), field->DeclaringType());
        Value(field->FieldType(), field->Address(instance), depth + 1);
        const uint32_t length = static_cast<uint32_t>(bytes.size() - lengthAt - 4);
        std::memcpy(bytes.data() + lengthAt, &length, sizeof length);
      }
      return;
    }
    // A class is refused even when it is trivial; other trivial types are copied whole behind
    // their size.
    if (type.Ops().trivial && type.Kind() != TypeKind::Class) {
      U32(static_cast<uint32_t>(type.Ops().size));
      Raw(value, type.Ops().size);
      return;
    }
    Fail("values of " + type.FullName() + " cannot be written");
  }

 private:
  std::unordered_map<const void*, uint32_t> pointers_;
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  void Raw(void* to, size_t size) {
    // at_ never passes the end, so the subtraction cannot wrap, whereas at_ + size could overflow
    // for a huge size. Text, Skip and the count checks compare in the same way.
    if (size > bytes_.size() - at_) Fail("the data ends too early");
    std::memcpy(to, bytes_.data() + at_, size);
    at_ += size;
  }
  uint32_t U32() {
    uint32_t value;
    Raw(&value, sizeof value);
    return value;
  }
  uint8_t Byte() {
    uint8_t value;
    Raw(&value, 1);
    return value;
  }
  std::string Text() {
    const uint32_t size = U32();
    if (size > bytes_.size() - at_) Fail("a text is longer than the data");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), size);
    at_ += size;
    return text;
  }
  size_t Position() const { return at_; }
  void Skip(size_t size) {
    if (size > bytes_.size() - at_) Fail("the data ends too early");
    at_ += size;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

  // Undoes NameOf: a leading "*" is cut off, the target type is looked up, and its pointer type is
  // taken from there.
  const Type& TypeNamed(const std::string& name) {
    const bool pointer = name.starts_with('*');
    const Type* type = Type::Find(pointer ? std::string_view(name).substr(1) : std::string_view(name));
    if (type && pointer) type = type->PointerType();
    if (!type) Fail("the type " + name + " is unknown");
    return *type;
  }

  // `value` must point to a live object of `type`, because text is assigned to it and containers
  // are cleared and refilled in place.
  void Value(const Type& type, void* value, int depth) {
    if (depth > MaxDepth) Fail("the data is nested more than " + std::to_string(MaxDepth) + " levels deep");
    const ContainerOps& ops = type.Container();
    // Handled ahead of the other primitives so that a byte other than 0 or 1 is never copied into
    // a bool.
    if (type.Kind() == TypeKind::Boolean) {
      const uint8_t flag = Byte();
      if (flag > 1) Fail("a flag is neither 0 nor 1");
      *static_cast<bool*>(value) = flag == 1;
      return;
    }
    if (type.IsPrimitive()) {
      Raw(value, type.Ops().size);
      return;
    }
    switch (type.Kind()) {
      case TypeKind::String:
        if (IsOptionalText(type)) {
          if (Byte()) {
            *static_cast<std::string*>(ops.emplace(value)) = Text();
          } else {
            ops.reset(value);
          }
        } else {
          *static_cast<std::string*>(value) = Text();
        }
        return;
      case TypeKind::Enum: {
        int64_t number;
        Raw(&number, sizeof number);
        type.EnumFromInteger(value, number);
        return;
      }
      case TypeKind::List: {
        if (!ops.append) Fail("a list of " + type.ElementType()->FullName() + " cannot be read");
        const uint32_t size = U32();
        // Refuses an absurd count before the old contents are dropped and the list starts to grow.
        if (size > bytes_.size() - at_) Fail("a list is longer than the data");
        ops.clear(value);
        for (uint32_t i = 0; i < size; ++i) Value(*type.ElementType(), ops.append(value), depth + 1);
        return;
      }
      case TypeKind::Array: {
        const uint32_t size = U32();
        // An array cannot be resized, so the stored count must match its own; the elements are
        // then overwritten in place.
        if (size != ops.size(value))
          Fail("an array of " + std::to_string(ops.size(value)) + " holds " + std::to_string(size) + " elements");
        for (uint32_t i = 0; i < size; ++i) Value(*type.ElementType(), ops.at(value, i), depth + 1);
        return;
      }
      case TypeKind::Dictionary: {
        const uint32_t size = U32();
        if (size > bytes_.size() - at_) Fail("a dictionary is longer than the data");
        ops.clear(value);
        for (uint32_t i = 0; i < size; ++i) {
          // The key is read into a temporary first, because the slot for the entry can only be
          // asked for once the key is complete.
          Any key = Any::Default(*type.KeyType());
          if (!key.HasValue()) Fail("keys of " + type.KeyType()->FullName() + " cannot be made");
          Value(*type.KeyType(), key.Data(), depth + 1);
          Value(*type.ElementType(), ops.insert(value, key.Data()), depth + 1);
        }
        return;
      }
      case TypeKind::Optional:
        if (Byte()) {
          Value(*type.ElementType(), ops.emplace(value), depth + 1);
        } else {
          ops.reset(value);
        }
        return;
      case TypeKind::Pointer: {
        const uint32_t id = U32();
        if (id == 0) {
          ops.reset(value);
          return;
        }
        if (auto found = pointers_.find(id); found != pointers_.end()) {
          // Types are compared by address. The check comes before the copy below, which would
          // otherwise treat the stored pointer as one of another type.
          if (found->second.GetType() != &type) Fail("a shared value is read as two types");
          // `copy` constructs into raw storage, as in Any::FromAddress, so the old pointer must be
          // destroyed first.
          type.Ops().destroy(value);
          type.Ops().copy(value, found->second.Data());
          return;
        }
        // New ids have to arrive in the Writer's order. After two targets the only new id accepted
        // is 3; a 5 is refused.
        if (id != pointers_.size() + 1) Fail("a shared value refers to one not yet read");
        if (!ops.emplace) Fail("values of " + type.ElementType()->FullName() + " cannot be made");
        void* target = ops.emplace(value);
        pointers_.emplace(id, Any::FromAddress(type, value));  // registered first, so that cycles close
        Value(*type.ElementType(), target, depth + 1);
        return;
      }
      // Consumes no bytes, as the Writer puts none down for a handle.
      case TypeKind::Handle:
        if (ops.reset) ops.reset(value);
        return;
      case TypeKind::Variant: {
        Any& any = *static_cast<Any*>(value);
        if (!Byte()) {
          any.Reset();
          return;
        }
        const Type& held = TypeNamed(Text());
        // The value is read into a separate Any and moved over at the end, so a failure midway
        // leaves the old contents of `any` in place.
        Any made = Any::Default(held);
        if (!made.HasValue()) Fail("values of " + held.FullName() + " cannot be made");
        Value(held, made.Data(), depth + 1);
        any = std::move(made);
        return;
      }
      default: break;
    }
    const std::vector<const FieldInfo*> fields =
        type.Fields(MemberFlags::Instance | MemberFlags::Public | MemberFlags::NonPublic);
    if (!fields.empty()) {
      const uint32_t count = U32();
      // Fields are matched by name, so their order does not matter, and one that the data lacks
      // keeps the value it already has.
      for (uint32_t i = 0; i < count; ++i) {
        const std::string name = Text();
        const uint32_t length = U32();
        if (length > bytes_.size() - at_) Fail("the field " + name + " is longer than the data");
        const FieldInfo* field = nullptr;
        for (const FieldInfo* candidate : fields) {
          if (candidate->Name() == name) field = candidate;
        }
        if (!field) {
          Skip(length);  // a field this build no longer has
          continue;
        }
        // The stored length also checks the field that was read: if its type now takes more or
        // fewer bytes than were written, reading stops here instead of carrying on out of step.
        const size_t end = at_ + length;
        void* instance = type.Upcast(value, field->DeclaringType());
        Value(field->FieldType(), field->Address(instance), depth + 1);
        if (at_ != end) Fail("the field " + name + " does not fill its length");
      }
      return;
    }
    if (type.Ops().trivial && type.Kind() != TypeKind::Class) {
      // The bytes have no description of their own, so the size is the one check that the layout
      // still matches.
      if (U32() != type.Ops().size) Fail("a " + type.FullName() + " was written with another size");
      Raw(value, type.Ops().size);
      return;
    }
    Fail("values of " + type.FullName() + " cannot be read");
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
  std::unordered_map<uint32_t, Any> pointers_;
};

}  // namespace

// Writes the four magic bytes, a presence byte, then the type name and the value. An empty Any
// therefore gives five bytes in all.
std::vector<uint8_t> Serialize(const Any& value) {
  Writer writer;
  writer.Raw(Magic, sizeof Magic);
  writer.bytes.push_back(value.HasValue() ? 1 : 0);
  if (value.HasValue()) {
    writer.Text(NameOf(*value.GetType()));
    writer.Value(*value.GetType(), value.Data(), 0);
  }
  // A member of a local is not moved on return by itself; without std::move the whole buffer would
  // be copied.
  return std::move(writer.bytes);
}

Any Deserialize(std::span<const uint8_t> bytes) {
  Reader reader(bytes);
  char magic[4];
  reader.Raw(magic, sizeof magic);
  if (std::memcmp(magic, Magic, sizeof magic) != 0) Fail("the data is not a serialised value");
  if (!reader.Byte()) return {};
  const Type& type = reader.TypeNamed(reader.Text());
  // Reading fills an existing object, so the type must be able to make a default value.
  Any value = Any::Default(type);
  if (!value.HasValue()) Fail("values of " + type.FullName() + " cannot be made");
  reader.Value(type, value.Data(), 0);
  if (!reader.AtEnd()) Fail("the data goes on after the value");
  return value;
}

}  // namespace Core::BinarySerializer
