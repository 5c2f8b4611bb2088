#pragma once

// The mapper's shared state, made on first use and kept for the process. Only the mapper's own files include this.

#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "storage/json/json_mapper.h"

namespace Zyn::Data::Json::Detail {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// What reading an object into a struct or class needs: its members by exact name, and the same in the order they are
/// written, so that text written by the mapper finds each name where the last one left off.
struct ObjectMetadata {
  std::unordered_map<std::string, PropertyMetadata, NameHash, std::equal_to<>> Properties;
  std::vector<std::pair<std::string_view, const PropertyMetadata*>> Ordered;  // names held by Properties' keys
};

/// What writing an object of a struct or class needs, made once per type: its members in order, each name quoted.
struct WritePlan {
  struct Member {
    const PropertyMetadata* metadata;
    std::string quoted;  // as JsonWriter::QuotedName makes it
    bool declaredHere;   // declared by the type itself, so that no upcast is needed
    bool plain;          // a field of a kind that WriteValue writes as it is (no optional, pointer, Any)
  };
  std::vector<Member> members;
};

struct TypePairHash {
  size_t operator()(const std::pair<const Core::Type*, const Core::Type*>& pair) const {
    return std::hash<const void*>()(pair.first) * 31 + std::hash<const void*>()(pair.second);
  }
};

/// A table that conversions read while registration may change it: readers copy the entry out under a shared lock.
template <class Key, class Value, class Hash = std::hash<Key>>
class LockedTable {
 public:
  bool Find(const Key& key, Value& found) const {
    if (size_.load(std::memory_order_acquire) == 0) return false;
    std::shared_lock lock(mutex_);
    auto at = entries_.find(key);
    if (at == entries_.end()) return false;
    found = at->second;
    return true;
  }
  void Set(const Key& key, Value value) {
    std::unique_lock lock(mutex_);
    entries_.insert_or_assign(key, std::move(value));
    size_.store(entries_.size(), std::memory_order_release);
  }
  void Clear() {
    std::unique_lock lock(mutex_);
    entries_.clear();
    size_.store(0, std::memory_order_release);
  }

 private:
  mutable std::shared_mutex mutex_;
  std::unordered_map<Key, Value, Hash> entries_;
  std::atomic<size_t> size_{0};
};

/// A cache of one record per type: looked up and inserted under its lock, built outside it; the first insertion wins.
template <class Record>
class TypeCache {
 public:
  template <class Build>
  const Record& Get(const Core::Type& type, Build build) {
    {
      std::lock_guard lock(mutex_);
      if (auto at = records_.find(&type); at != records_.end()) return *at->second;
    }
    auto made = std::make_unique<Record>(build(type));
    std::lock_guard lock(mutex_);
    return *records_.try_emplace(&type, std::move(made)).first->second;
  }

 private:
  std::mutex mutex_;
  std::unordered_map<const Core::Type*, std::unique_ptr<Record>> records_;
};

struct MapperState {
  TypeCache<std::vector<PropertyMetadata>> typeProperties;
  TypeCache<ObjectMetadata> objectMetadata;
  TypeCache<WritePlan> writePlans;
  std::mutex staticWriterLock;
  JsonWriter staticWriter;
  LockedTable<const Core::Type*, ExporterFunc> CustomExportersTable;
  LockedTable<std::pair<const Core::Type*, const Core::Type*>, ImporterFunc, TypePairHash> CustomImportersTable;
};

MapperState& State();

/// Writes the value at `value`, an object of exactly `type`, at nesting `depth`.
void WriteValue(const Core::Type& type, const void* value, JsonWriter& writer, int depth);

}  // namespace Zyn::Data::Json::Detail
