#include "platform/Errors.h"

#include "platform/Numbers.h"

namespace {

std::u16string Describe(ErrorCode code) {
  switch (code) {
    case 2:
      return u"The specified file was not found";
    case 3:
      return u"Invalid file name - %s";  // Printed as it stands: there is no name to fill in.
    case 4:
      return u"Too many open files";
    case AccessDenied:
      return u"File access denied";
    case 100:
      return u"Read beyond end of file";
    case DiskFull:
      return u"Disk full";
    case 106:
      return u"Invalid numeric input";
    default:
      return u"I/O error " + FormatDecimal(code);
  }
}

}  // namespace

EInOutError::EInOutError(ErrorCode code) : code_(code), message_(Describe(code)) {}
