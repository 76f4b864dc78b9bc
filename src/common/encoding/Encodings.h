#pragma once

#include <string>
#include <string_view>

namespace OVEX {

/// A character set, numbered from 1 to 283. Only those that the code refers to have a name here.
enum EncodingId : int {
    kEncodingAuto = -2,
    kEncodingUnsupported = -1,
    kEncodingUnknown = 0,
    kEncodingAscii = 4,
    kEncodingEucJp = 40,
    kEncodingCp850 = 91,
    kEncodingUcs4 = 120,
    kEncodingIso2022Jp = 126,
    kEncodingLatin1 = 153,
    kEncodingLatin2 = 154,
    kEncodingShiftJis = 213,
    kEncodingUtf16 = 222,
    kEncodingUtf16Be = 223,
    kEncodingUtf16Le = 224,
    kEncodingUtf8 = 229,
    kEncodingWindows1250 = 236,
    kEncodingWindows1252 = 238,
};

/// The id of a name or alias in any case; `kEncodingUnsupported` for a character set that is known but
/// not supported, `kEncodingUnknown` for any other text.
EncodingId encodingNameToId(std::string_view name);

/// The principal name of a supported id, else "unsupported" or "unknown".
std::string encodingIdToName(int id);

}  // namespace OVEX
