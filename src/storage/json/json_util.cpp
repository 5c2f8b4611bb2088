#include "storage/json/json_util.h"

#include "engine/system/log.h"

namespace Zyn::Data::Json {

namespace {

// Walks text and tells, per character, whether it stands outside strings: a double quote counts unless an odd
// number of backslashes precede it.
class QuoteCounter {
 public:
  /// Counts `c`; true when the quotes counted so far are even, that is, outside a string after `c`.
  bool Count(char c) {
    if (c == '"' && backslashes_ % 2 == 0) ++quotes_;
    backslashes_ = c == '\\' ? backslashes_ + 1 : 0;
    return quotes_ % 2 == 0;
  }

 private:
  size_t quotes_ = 0;
  size_t backslashes_ = 0;
};

void NewLine(std::string& out, size_t tabs) {
  out += '\n';
  out.append(tabs, '\t');
}

}  // namespace

Core::Any JsonUtil::ToObject(const Core::Type& type, std::string_view jsonString, Core::Any defaultObj) {
  try {
    return JsonMapper::ToObject(type, jsonString);
  } catch (const std::exception& error) {
    LogError(error);
    return defaultObj;
  }
}

void JsonUtil::LogError(const std::exception& error) { Engine::Log::Exception(error); }

std::string JsonUtil::Format(std::string_view jsonString) {
  std::string out;
  out.reserve(jsonString.size() + jsonString.size() / 4);
  QuoteCounter counter;
  size_t tabs = 0;
  char previous = 0;
  for (size_t i = 0; i < jsonString.size(); ++i) {
    const char c = jsonString[i];
    const bool outside = counter.Count(c);
    if (c == '"' && !outside) {
      // A quote that opens a string (or an escaped one inside, after which nothing moves).
      if (i > 0 && previous == '{') {
        NewLine(out, ++tabs);
      } else if (i > 0 && previous == ',') {
        NewLine(out, tabs);
      }
    } else if (outside && c == '}' && tabs > 0) {
      NewLine(out, --tabs);
    }
    out += c;
    previous = c;
  }
  return out;
}

std::string JsonUtil::MergeOneLine(std::string_view jsonString) {
  std::string out;
  out.reserve(jsonString.size());
  QuoteCounter counter;
  for (char c : jsonString) {
    const bool outside = counter.Count(c);
    if (outside && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) continue;
    out += c;
  }
  return out;
}

}  // namespace Zyn::Data::Json
