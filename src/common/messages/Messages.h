#pragma once

#include <string>
#include <string_view>

#include "common/CException.h"

namespace OVEX {

/// Exception codes that borrow the texts of messages 1000 and 1001.
inline constexpr int kCancelledCode = 0;
inline constexpr int kOutOfMemoryCode = 1;

/// The text of an engine message; empty for a code that has none.
std::string getEngineMessage(int code);

/// An exception with a text of the thrower's own, in the default encoding.
/// `source` is the name under which the throwing file reports; the line is the caller's.
CException makeError(int code, const std::string& text, const char* source, int line = __builtin_LINE());

/// An exception whose text is the engine message of its code, followed by `detail`:
/// `throw engineError(1101, kSource);`
CException engineError(int code, const char* source, std::string_view detail = {},
                       int line = __builtin_LINE());

void appendMemoryUsage(std::string& text);

}  // namespace OVEX
