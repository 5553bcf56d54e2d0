#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/Errors.h"

/// Writes `texts` and CR LF to standard output, through a buffer of 128 bytes that a character
/// device receives after every line. Throws `EInOutError` if a write fails; the bytes of that write
/// and the rest of the line are dropped.
void WriteLine(std::initializer_list<std::u16string_view> texts = {});

/// Writes what the buffer still holds, and throws `EInOutError` if that fails.
void CloseOutput();

/// Ends the output with the line "type name: message", on standard error if standard output does
/// not take it. Neither throws nor allocates.
void ReportError(const Exception& error);
