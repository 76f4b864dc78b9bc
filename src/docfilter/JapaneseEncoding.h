#pragma once

#include <string_view>

namespace OVEX {

/// ISO-2022-JP, Shift-JIS or EUC-JP, by the first bytes that only one of them allows; EUC-JP when the
/// bytes suit both of the last two, and 0 when none is Japanese. A zero byte ends the text.
int detectJapaneseEncoding(std::string_view text);

}  // namespace OVEX
