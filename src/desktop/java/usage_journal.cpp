#include "desktop/java/usage_journal.h"

#include <fstream>
#include <sstream>

#include "engine/system/data_folder.h"
#include "engine/system/log.h"
#include "storage/json/j_object.h"

namespace Desktop::Java {

namespace Json = Zyn::Data::Json;

std::string UsageRecord::Value(const std::string& key) const {
  for (const auto& [name, value] : values) {
    if (name == key) return value;
  }
  return {};
}

void UsageJournal::Load(const std::string& file) {
  std::ifstream in(file);
  std::deque<UsageRecord> loaded;
  std::string line;
  while (std::getline(in, line)) {
    const std::shared_ptr<Json::JObject> object = Json::JObject::OptParse(line);
    UsageRecord record;
    record.path = (*object)["path"]->OptString();
    for (const Json::JTokenPtr& member : *(*object)["values"]->OptObject()) {
      record.values.emplace_back(member->Name.value_or(""), member->OptString());
    }
    if (record.path.empty()) continue;
    loaded.push_back(std::move(record));
    if (loaded.size() > Capacity) loaded.pop_front();
  }
  std::lock_guard hold(mutex_);
  for (UsageRecord& record : records_) loaded.push_back(std::move(record));
  while (loaded.size() > Capacity) loaded.pop_front();
  records_ = std::move(loaded);
}

bool UsageJournal::Add(UsageRecord record) {
  std::lock_guard hold(mutex_);
  records_.push_back(std::move(record));
  if (records_.size() > Capacity) records_.pop_front();
  return !std::exchange(dirty_, true);
}

std::vector<UsageRecord> UsageJournal::Records() const {
  std::lock_guard hold(mutex_);
  return {records_.begin(), records_.end()};
}

void UsageJournal::Save(const std::string& file) {
  std::ostringstream text;
  {
    std::lock_guard hold(mutex_);
    if (!dirty_) return;
    dirty_ = false;
    for (const UsageRecord& record : records_) {
      auto line = std::make_shared<Json::JObject>();
      line->Set("path", Json::JToken::From(record.path));
      auto values = std::make_shared<Json::JObject>();
      for (const auto& [key, value] : record.values) values->Set(key, Json::JToken::From(value));
      line->Set("values", values);
      text << line->ToString() << '\n';
    }
  }
  try {
    Engine::DataFolder::ReplaceFile(file, text.str());
  } catch (const std::exception& error) {
    Engine::Log::Warning(std::string("Java: the usage records could not be kept: ") + error.what());
  }
}

}  // namespace Desktop::Java
