#pragma once

// The config text table format: comma-separated lines, the first naming public fields of the row class, each later
// non-empty line one row. Lines are trimmed; cells are not. An empty cell keeps the row's initial value. Cells convert
// by the field's type: 32-bit int and float in the invariant number format (a cell that does not read leaves the
// field alone), text as it is, an enumeration by its number, a colour as "#RRGGBB[AA]" or "#RGB[A]" (else all zero), a
// vector as three numbers between blanks with or without parentheses (a piece that does not read gives 0); cells of
// other types, booleans among them, are ignored.
//
// Raises FormatError for a header name that no field has (when a cell under it is not empty), a repeated header name,
// a row shorter than the header or a vector of fewer than three pieces.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/type.h"
#include "game/config/upgrade_data.h"

namespace ConfigTable {

/// The rows of `text`, each made by `make` and filled through the description of `rowType`.
std::vector<std::shared_ptr<UpgradeData>> Parse(const Core::Type& rowType, std::string_view text,
                                                const std::function<std::shared_ptr<UpgradeData>()>& make);

}  // namespace ConfigTable
