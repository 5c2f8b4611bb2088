#pragma once

// One tag of the rich-text labels: a pair of opening and closing marks, or one single mark. Any thread.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/any.h"
#include "extensions/zyn.h"

namespace Zyn::UI::Markup {

class MarkupAdapter {
 public:
  explicit MarkupAdapter(std::string singleMark);
  MarkupAdapter(std::string leftMark, std::string rightMark);
  virtual ~MarkupAdapter() = default;

  const std::string& LeftMark() const { return leftMark_; }
  const std::string& RightMark() const { return rightMark_; }
  /// When not empty, the adapter is this one mark and the other two are not used.
  const std::string& SingleMark() const { return singleMark_; }

  /// A single mark alone (the text is not part of it); else the left mark, the text and the right mark.
  virtual std::string ToString(std::string_view str) const;

  /// The texts of the arguments, in order; an empty argument adds nothing.
  static std::string BuildAdapter(std::initializer_list<Any> args);

 private:
  std::string leftMark_, rightMark_, singleMark_;
};

}  // namespace Zyn::UI::Markup
