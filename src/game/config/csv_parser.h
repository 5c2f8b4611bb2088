#pragma once

// The CSV table format: line 0 names the columns, line 1 gives each column's type, line 2 is a comment, every later
// line is data. Lines end at a line feed outside double quotes (a carriage return before it is dropped) or at the end
// of the text; cells end at the separator outside quotes or at the end of the line, and one leading and one trailing
// quote of a cell are dropped while quotes inside stay as they are. A separator that ends a line starts no further
// cell.
//
// Type names are the program's described types by full name, and, in any letter case, int, uint, long, float,
// double, bool and string. Data cells convert by their column's type in the invariant number format: an empty cell is
// 0, false or empty text; a flag is true only for "1"; an enumeration takes a member name or number; any other type
// converts from the cell's text. Run raises FormatError for an unknown type name ("error type:" and the name), a
// cell that does not convert, or a data line with more cells than the type line.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/any.h"
#include "core/errors.h"

namespace CSV {

/// One cell.
class Item {
 public:
  Core::Any m_Object;

  const Core::Any& Value() const { return m_Object; }
  /// The cell as T; none when the cell holds nothing; InvalidCastError when it holds another type.
  template <class T>
  std::optional<T> To() const {
    if (!m_Object.HasValue()) return std::nullopt;
    const T* value = m_Object.TryGet<T>();
    if (!value) throw Core::InvalidCastError();
    return *value;
  }
};

/// One line of cells; data lines know the header line.
class Collection {
 public:
  std::vector<Item> m_Items;
  std::shared_ptr<const Collection> m_Header;

  int Length() const { return int(m_Items.size()); }
  /// ArgumentOutOfRangeError outside the cells.
  const Item& operator[](int index) const;
  /// The cell under the header named `name`; null when no header has that name or the line is shorter.
  const Item* operator[](std::string_view name) const;
  /// The header texts in column order (this line's own texts for the header line).
  std::vector<std::string> GetHeaders() const;
};

/// A parsed text.
class Content {
 public:
  std::vector<Collection> m_Collections;
  std::shared_ptr<const Collection> _headerCollection;
  std::shared_ptr<const Collection> _typeCollection;
  std::shared_ptr<const Collection> _explainCollection;

  int Length() const { return int(m_Collections.size()); }
  /// ArgumentOutOfRangeError outside the data lines.
  const Collection& operator[](int index) const;
};

class Parser {
 public:
  enum class CollectionType { Data = 0, Header = 1, Type = 2, Explain = 3 };

  static std::shared_ptr<Content> Run(std::string_view text, char separator = ',');
};

}  // namespace CSV
