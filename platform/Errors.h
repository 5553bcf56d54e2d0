#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Why a write failed, as a Windows error number or one of our own; 0 means that it did not.
using ErrorCode = std::uint32_t;

inline constexpr ErrorCode AccessDenied = 5;
inline constexpr ErrorCode DiskFull = 101;
inline constexpr ErrorCode NotOpenForOutput = 105;

/// The base of every error that the entry point reports. Reading one allocates nothing.
class Exception {
 public:
  virtual ~Exception() = default;

  /// The unqualified name of the error's own type.
  virtual std::u16string_view ClassName() const = 0;
  virtual std::u16string_view Message() const = 0;
};

/// A write to standard output failed.
class EInOutError final : public Exception {
 public:
  explicit EInOutError(ErrorCode code);

  std::u16string_view ClassName() const override { return u"EInOutError"; }
  std::u16string_view Message() const override { return message_; }
  ErrorCode Code() const { return code_; }

 private:
  ErrorCode code_;
  std::u16string message_;
};

/// The base of the errors of memory management.
class EHeapError : public Exception {};

/// Memory ran out: what the standard library's `std::bad_alloc` is reported as.
class EOutOfMemory final : public EHeapError {
 public:
  std::u16string_view ClassName() const override { return u"EOutOfMemory"; }
  std::u16string_view Message() const override { return u"Out of memory"; }
};
