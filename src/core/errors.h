#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Core {

/// The base of every error that this code base raises.
class Error : public std::exception {
 public:
  explicit Error(std::string message = {});

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  /// The name of the error's class, as it appears in the log.
  virtual const char* Kind() const { return "Error"; }

 private:
  std::string message_;
};

/// Declares an error class with the constructors of its base.
#define DECLARE_ERROR(Name, Base)                       \
  class Name : public Base {                            \
   public:                                              \
    using Base::Base;                                   \
    const char* Kind() const override { return #Name; } \
  }

class ArgumentError : public Error {
 public:
  explicit ArgumentError(std::string message = {}, std::string parameter = {});

  /// The name of the parameter at fault; may be empty.
  const std::string& Parameter() const { return parameter_; }
  const char* Kind() const override { return "ArgumentError"; }

 private:
  std::string parameter_;
};

DECLARE_ERROR(ArgumentNullError, ArgumentError);
DECLARE_ERROR(ArgumentOutOfRangeError, ArgumentError);
DECLARE_ERROR(DuplicateKeyError, ArgumentError);
DECLARE_ERROR(AmbiguousMatchError, Error);
DECLARE_ERROR(CryptographicError, Error);
DECLARE_ERROR(DivideByZeroError, Error);
DECLARE_ERROR(FormatError, Error);
DECLARE_ERROR(IndexOutOfRangeError, Error);
DECLARE_ERROR(InvalidCastError, Error);
DECLARE_ERROR(InvalidDataError, Error);
DECLARE_ERROR(InvalidOperationError, Error);
DECLARE_ERROR(IoError, Error);
/// An exception that the Java side raised, passed on by the Java bridge.
DECLARE_ERROR(JavaError, Error);
DECLARE_ERROR(FileNotFoundError, IoError);
DECLARE_ERROR(KeyNotFoundError, Error);
DECLARE_ERROR(MissingMemberError, Error);
DECLARE_ERROR(NotImplementedError, Error);
DECLARE_ERROR(NotSupportedError, Error);
DECLARE_ERROR(NullReferenceError, Error);
DECLARE_ERROR(OverflowError, Error);
DECLARE_ERROR(SerializationError, Error);

/// "Kind: message", the text under which an error is logged.
std::string ToString(const std::exception& error);

[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowIndexOutOfRange(long long index, size_t size);

/// `*pointer`, or a NullReferenceError.
template <class T>
T& Require(T* pointer) {
  if (!pointer) ThrowNullReference();
  return *pointer;
}

/// `list[index]`, or an IndexOutOfRangeError.
template <class List>
decltype(auto) At(List&& list, long long index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) ThrowIndexOutOfRange(index, list.size());
  return list[static_cast<size_t>(index)];
}

/// The size of a collection as the signed number that indexes and counts have here.
template <class List>
int Count(const List& list) {
  return static_cast<int>(list.size());
}

}  // namespace Core
