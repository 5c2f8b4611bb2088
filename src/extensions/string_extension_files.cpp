// The file helpers of StringExtension.
#include <filesystem>

#include "extensions/file_access.h"
#include "extensions/string_extension.h"

namespace Zyn::Extension::StringExtension {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(std::string_view text) { return fs::path(std::string(text)); }

/// The text of file bytes: a byte-order mark picks its encoding, UTF-8 otherwise.
std::string DecodeFile(const std::vector<uint8_t>& bytes) {
  const std::span<const uint8_t> all(bytes);
  for (const Encoding* encoding :
       {&Encoding::UTF32(), &Encoding::UTF8(), &Encoding::Unicode(), &Encoding::BigEndianUnicode()}) {
    const auto mark = encoding->Preamble();
    if (all.size() >= mark.size() && std::equal(mark.begin(), mark.end(), all.begin())) {
      return encoding->GetString(all.subspan(mark.size()));
    }
  }
  return Encoding::UTF8().GetString(all);
}

}  // namespace

bool ExistDirectory(std::string_view directoryPath) {
  std::error_code error;
  return fs::is_directory(PathOf(directoryPath), error);
}

bool ExistFile(std::string_view filePath) {
  std::error_code error;
  return fs::is_regular_file(PathOf(filePath), error);
}

std::string CreateDirectory(std::string_view directoryPath) {
  FileAccess::Guard([&] { fs::create_directories(PathOf(directoryPath)); });
  return std::string(directoryPath);
}

std::string DeleteDirectory(std::string_view directoryPath) {
  FileAccess::Guard([&] {
    if (fs::is_directory(PathOf(directoryPath))) fs::remove(PathOf(directoryPath));
  });
  return std::string(directoryPath);
}

std::string DeleteFile(std::string_view filePath) {
  FileAccess::Guard([&] {
    if (fs::is_regular_file(PathOf(filePath))) fs::remove(PathOf(filePath));
  });
  return std::string(filePath);
}

std::string WriteAllText(std::string_view text, std::string_view saveFilePath) {
  FileAccess::WriteAllBytes(PathOf(saveFilePath), Encoding::UTF8().GetBytes(text));
  return std::string(text);
}

std::string ReadAllText(std::string_view filePath) { return DecodeFile(FileAccess::ReadAllBytes(PathOf(filePath))); }

std::vector<uint8_t> ReadAllBytes(std::string_view filePath) { return FileAccess::ReadAllBytes(PathOf(filePath)); }

std::vector<std::string> ReadAllLines(std::string_view filePath) {
  const std::string text = ReadAllText(filePath);
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string CombinePath(std::string_view path, std::string_view nextPath) {
  if (nextPath.empty()) return std::string(path);
  if (path.empty() || nextPath.front() == '/') return std::string(nextPath);
  std::string joined(path);
  if (joined.back() != '/') joined += '/';
  return joined + std::string(nextPath);
}

std::string CombinePaths(std::string_view path, const TextList& paths) {
  std::string joined(path);
  for (const std::string_view next : paths) joined = CombinePath(joined, next);
  return joined;
}

}  // namespace Zyn::Extension::StringExtension
