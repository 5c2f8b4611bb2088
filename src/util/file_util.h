#pragma once

// File-type checks by extension and a test for empty directories. The extension lists hold lower-case extensions
// without the dot and are made on first use.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zyn::Util {

enum class FileType : int32_t { Picture = 0, Code = 1, Script = 2, Temp = 3 };

namespace FileUtil {

const std::vector<std::string>& FileFormatPicture();  // jpg jpeg bmp png tga psd gif tiff
const std::vector<std::string>& FileFormatCode();     // cs js shader cginc
const std::vector<std::string>& FileFormatScript();   // lua
const std::vector<std::string>& FileFormatTemp();     // meta

/// Whether the text after the last "." of the path (the whole path when it has none) is, case included, one of the
/// type's extensions. A type outside the enumeration has none.
bool FileFormatCheck(std::string_view filePath, FileType type);
/// True for an empty path, a path where no directory exists, and a directory without files or subdirectories.
bool IsDirectoryEmpty(std::string_view path);

}  // namespace FileUtil
}  // namespace Zyn::Util
