/*
 * Sorts paths into file types by comparing their extension with fixed lists, and tests directories
 * for content.
 */
#include "util/file_util.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "extensions/file_access.h"

namespace Zyn::Util::FileUtil {

const std::vector<std::string>& FileFormatPicture() {
  static const std::vector<std::string> list = {"jpg", "jpeg", "bmp", "png", "tga", "psd", "gif", "tiff"};
  return list;
}

const std::vector<std::string>& FileFormatCode() {
  static const std::vector<std::string> list = {"cs", "js", "shader", "cginc"};
  return list;
}

const std::vector<std::string>& FileFormatScript() {
  static const std::vector<std::string> list = {"lua"};
  return list;
}

const std::vector<std::string>& FileFormatTemp() {
  static const std::vector<std::string> list = {"meta"};
  return list;
}

// Compares exactly: "a.png" is a picture, "a.PNG" is not, and a bare "png" is one. Only the last
// dot counts, so "x.lua/readme" gives "lua/readme", which fits nothing.
bool FileFormatCheck(std::string_view filePath, FileType type) {
  // A named vector, so that each branch below is an lvalue and `list` binds to it without a copy.
  static const std::vector<std::string> none;
  const std::vector<std::string>& list = type == FileType::Picture  ? FileFormatPicture()
                                         : type == FileType::Code   ? FileFormatCode()
                                         : type == FileType::Script ? FileFormatScript()
                                         : type == FileType::Temp   ? FileFormatTemp()
                                                                    : none;
  const size_t dot = filePath.rfind('.');
  const std::string_view extension = dot == std::string_view::npos ? filePath : filePath.substr(dot + 1);
  return std::find(list.begin(), list.end(), extension) != list.end();
}

bool IsDirectoryEmpty(std::string_view path) {
  if (path.empty()) return true;
  std::error_code error;
  // This overload reports failure through `error` and returns false, so a path that can't be
  // queried counts as empty.
  if (!std::filesystem::is_directory(path, error)) return true;
  return Extension::FileAccess::Guard([&] { return std::filesystem::is_empty(path); });
}

}  // namespace Zyn::Util::FileUtil
