/*
 * Translates encoding names to numeric ids and back. A name is lower-cased and looked up in a
 * fixed table first, then in an index of ICU's aliases that is built on the first miss and kept
 * for the process. The public functions then narrow the result to the supported encodings, so that
 * a recognized but unsupported one is reported as such and not by its number. Both directions
 * depend on the order of the table's rows.
 */
#include "common/encoding/Encodings.h"

#include <algorithm>
#include <unordered_map>

#include <unicode/ucnv.h>

#include "common/strings/Strings.h"

namespace OVEX {
namespace {

// One spelling of an encoding. The name must be in lower case, since findId() compares it exactly
// with a name that has been lower-cased.
struct EncodingName {
    int id;
    const char* name;
};

// The first row of an id holds its principal name. The ids left out are vendor code pages, none of them
// supported; their names, like most aliases, come from ICU.
// clang-format off
constexpr EncodingName kEncodingAliasTable[] = {
    {1, "adobe-standard-encoding"}, {2, "adobe-symbol-encoding"}, {3, "iso-ir-99"}, {4, "us-ascii"},
    {5, "iso-ir-89"}, {6, "big5"}, {7, "big5-hkscs"}, {8, "bocu-1"}, {9, "iso-ir-4"}, {10, "iso-ir-47"},
    {11, "cesu-8"}, {12, "iso-ir-121"}, {13, "iso-ir-122"}, {14, "iso-ir-123"}, {15, "iso-ir-139"},
    {16, "dec-mcs"}, {17, "iso-ir-21"}, {18, "dk-us"}, {19, "ds_2089"}, {20, "ebcdic-at-de"},
    {21, "ebcdic-at-de-a"}, {22, "ebcdic-ca-fr"}, {23, "ebcdic-dk-no"}, {24, "ebcdic-dk-no-a"},
    {25, "ebcdic-es"}, {26, "ebcdic-es-a"}, {27, "ebcdic-es-s"}, {28, "ebcdic-fi-se"},
    {29, "ebcdic-fi-se-a"}, {30, "ebcdic-fr"}, {31, "ebcdic-it"}, {32, "ebcdic-pt"}, {33, "ebcdic-uk"},
    {34, "ebcdic-us"}, {35, "iso-ir-111"}, {36, "iso-ir-17"}, {37, "iso-ir-85"}, {38, "euc-kr"},
    {39, "extended_unix_code_fixed_width_for_japanese"}, {40, "euc-jp"}, {41, "gb18030"}, {42, "gb2312"},
    {43, "iso-ir-57"}, {44, "iso-ir-58"}, {45, "gbk"}, {46, "iso-ir-153"}, {47, "iso-ir-150"},
    {48, "iso-ir-88"}, {49, "iso-ir-18"}, {50, "hp-desktop"}, {51, "hp-legal"}, {52, "hp-math8"},
    {53, "hp-pi-font"}, {54, "hp-roman8"}, {55, "hz-gb-2312"}, {91, "cp850"}, {113, "iso-ir-143"},
    {114, "iso-ir-49"}, {115, "iso-ir-50"}, {116, "iso-ir-51"}, {117, "invariant"}, {118, "iso-10646-j-1"},
    {119, "iso-10646-ucs-2"}, {120, "iso-10646-ucs-4"}, {121, "iso-10646-ucs-basic"},
    {122, "iso-10646-unicode-latin1"}, {123, "iso-10646-utf-1"}, {124, "iso-2022-cn"},
    {125, "iso-2022-cn-ext"}, {126, "iso-2022-jp"}, {127, "iso-2022-jp-2"}, {128, "iso-2022-kr"},
    {129, "iso-8859-1-windows-3.0-latin-1"}, {130, "iso-8859-1-windows-3.1-latin-1"}, {131, "iso-8859-10"},
    {132, "iso-8859-13"}, {133, "iso-8859-14"}, {134, "iso-8859-15"}, {135, "iso-8859-16"},
    {136, "iso-8859-2-windows-latin-2"}, {137, "iso-8859-9-windows-latin-5"}, {138, "iso-ir-90"},
    {144, "iso-ir-155"}, {145, "iso-ir-98"}, {146, "iso-ir-37"}, {147, "iso-ir-54"}, {148, "iso-ir-55"},
    {149, "iso_646.basic:1983"}, {150, "iso-ir-2"}, {151, "iso-ir-152"}, {152, "iso-ir-142"},
    {153, "iso-8859-1"}, {154, "iso-8859-2"}, {155, "iso-8859-3"}, {156, "iso-8859-4"}, {157, "iso-8859-5"},
    {158, "iso-8859-6-e"}, {159, "iso-8859-6-i"}, {160, "iso-8859-6"}, {161, "iso-8859-7"},
    {162, "iso-8859-8-e"}, {163, "iso-8859-8-i"}, {164, "iso-8859-8"}, {165, "iso-8859-9"},
    {166, "iso-ir-154"}, {167, "iso-ir-15"}, {168, "iso-ir-13"}, {169, "iso-ir-14"}, {170, "iso-ir-42"},
    {171, "iso-ir-87"}, {172, "iso-ir-91"}, {173, "iso-ir-92"}, {174, "iso-ir-93"}, {175, "iso-ir-94"},
    {176, "iso-ir-95"}, {177, "iso-ir-96"}, {178, "jis_encoding"}, {179, "jis_x0201"}, {180, "iso-ir-159"},
    {181, "iso-ir-141"}, {182, "iso-ir-147"}, {183, "iso-ir-146"}, {184, "koi8-r"}, {185, "koi8-u"},
    {186, "iso-ir-149"}, {187, "ksc5636"}, {188, "iso-ir-19"}, {189, "iso-ir-27"}, {190, "iso-ir-158"},
    {191, "macintosh"}, {192, "microsoft-publishing"}, {193, "mnem"}, {194, "mnemonic"}, {195, "iso-ir-86"},
    {196, "iso-ir-9-1"}, {197, "iso-ir-9-2"}, {198, "iso-ir-8-1"}, {199, "iso-ir-8-2"}, {200, "iso-ir-151"},
    {201, "iso-ir-69"}, {202, "iso-ir-25"}, {203, "iso-ir-60"}, {204, "iso-ir-61"},
    {205, "pc8-danish-norwegian"}, {206, "pc8-turkish"}, {207, "iso-ir-16"}, {208, "iso-ir-84"},
    {209, "ptcp154"}, {210, "scsu"}, {211, "iso-ir-10"}, {212, "iso-ir-11"}, {213, "shift_jis"},
    {214, "iso-ir-128"}, {215, "iso-ir-102"}, {216, "iso-ir-103"}, {217, "tis-620"}, {218, "unicode-1-1"},
    {219, "unicode-1-1-utf-7"}, {220, "unknown-8bit"}, {221, "us-dk"}, {222, "utf-16"}, {223, "utf-16be"},
    {224, "utf-16le"}, {225, "utf-32"}, {226, "utf-32be"}, {227, "utf-32le"}, {228, "utf-7"},
    {229, "utf-8"}, {230, "ventura-international"}, {231, "ventura-math"}, {232, "ventura-us"},
    {233, "iso-ir-70"}, {234, "viqr"}, {235, "viscii"}, {236, "windows-1250"}, {237, "windows-1251"},
    {238, "windows-1252"}, {239, "windows-1253"}, {240, "windows-1254"}, {241, "windows-1255"},
    {242, "windows-1256"}, {243, "windows-1257"}, {244, "windows-1258"}, {245, "windows-31j"},
    {246, "dos-720"}, {247, "euc-cn"}, {249, "johab"}, {250, "x-chinese-cns"}, {251, "x-chinese-eten"},
    {252, "x-ebcdic-cyrillicserbianbulgarian"}, {253, "x-ebcdic-greekmodern"},
    {254, "x-ebcdic-japaneseandjapaneselatin"}, {255, "x-ebcdic-japaneseandkana"},
    {256, "x-ebcdic-japaneseanduscanada"}, {257, "x-ebcdic-koreanandkoreanextended"},
    {258, "x-ebcdic-koreanextended"}, {259, "x-ebcdic-simplifiedchinese"},
    {260, "x-ebcdic-traditionalchinese"}, {261, "x-euc-cn"}, {262, "x-europa"}, {263, "x-iscii-as"},
    {264, "x-iscii-be"}, {265, "x-iscii-de"}, {266, "x-iscii-gu"}, {267, "x-iscii-ka"}, {268, "x-iscii-ma"},
    {269, "x-iscii-or"}, {270, "x-iscii-pa"}, {271, "x-iscii-ta"}, {272, "x-iscii-te"},
    {273, "x-mac-arabic"}, {274, "x-mac-ce"}, {275, "x-mac-chinesesimp"}, {276, "x-mac-chinesetrad"},
    {277, "x-mac-cyrillic"}, {278, "x-mac-greek"}, {279, "x-mac-hebrew"}, {280, "x-mac-icelandic"},
    {281, "x-mac-japanese"}, {282, "x-mac-korean"}, {283, "x-mac-turkish"},

    {-2, "auto"}, {6, "cn-big5"}, {119, "unicode"}, {213, "ms_kanji"}, {213, "csshiftjis"},
    {213, "shift-jis"}, {213, "x-ms-cp932"}, {213, "x-sjis"}, {219, "x-unicode-2-0-utf-7"},
};
// clang-format on

constexpr int kLastEncodingId = 283;

// The ids that the public functions let through. Each needs a row in kEncodingAliasTable, because
// encodingIdToName() uses the row that it finds without checking for a miss. An id with a table
// row but no place here, such as 224 for "utf-16le", is recognized and then reported as
// unsupported.
constexpr EncodingId kSupportedEncodings[] = {
    kEncodingAscii,       kEncodingEucJp,       kEncodingCp850,    kEncodingIso2022Jp,
    kEncodingLatin1,      kEncodingLatin2,      kEncodingUtf16,    kEncodingUtf8,
    kEncodingWindows1250, kEncodingWindows1252, kEncodingShiftJis, kEncodingAuto,
};

// True for kEncodingAuto too, although its id is negative. Both kEncodingUnsupported and
// kEncodingUnknown give false.
bool isSupported(int id) { return std::ranges::count(kSupportedEncodings, id) != 0; }

using IdsByName = std::unordered_map<std::string, int>;

// Enters every name that ICU lists for the same converter as `name`. When ICU does not know the
// name the count is zero and nothing is added, which does no harm for a table row, as findId()
// compares with the rows themselves first.
void addIcuAliases(IdsByName& ids, const char* name, int id) {
    UErrorCode status = U_ZERO_ERROR;
    const std::uint16_t count = ucnv_countAliases(name, &status);
    for (std::uint16_t i = 0; i < count; ++i) {
        // The keys are lower-cased to match what findId() is given. emplace() leaves an existing
        // entry alone, and indexNames() relies on that.
        if (const char* alias = ucnv_getAlias(name, i, &status)) ids.emplace(toLowerCopy(alias), id);
    }
}

// A name keeps the first id that it is given.
IdsByName indexNames() {
    IdsByName ids;
    // The table must go in before ICU's full list. That way "latin1", an alias of "iso-8859-1",
    // gets 153 from the table, and the second loop cannot overwrite it. In the reverse order every
    // alias that ICU knows would end up as unsupported.
    for (const auto& [id, name] : kEncodingAliasTable) addIcuAliases(ids, name, id);
    // What remains are converters without a row in the table, such as "ibm-37". They are entered
    // as unsupported so that their names can be told from text that is no encoding at all.
    for (int i = 0; i < ucnv_countAvailable(); ++i)
        addIcuAliases(ids, ucnv_getAvailableName(i), kEncodingUnsupported);
    return ids;
}

// Expects a name in lower case. The result is the raw id, which may belong to an encoding that is
// not supported; encodingNameToId() sorts that out.
int findId(const std::string& name) {
    // The usual names are answered without opening ICU's tables.
    for (const EncodingName& row : kEncodingAliasTable) {
        // A row's own name wins over ICU's aliases, so the table can settle a name that ICU would
        // file under another converter.
        if (name == row.name) return row.id;
    }
    // Built by the first name that no row matches, then shared by all later calls. Its cost is one
    // pass over all of ICU's converters and their aliases.
    static const IdsByName ids = indexNames();
    const auto found = ids.find(name);
    return found != ids.end() ? found->second : kEncodingUnknown;
}

}  // namespace

EncodingId encodingNameToId(std::string_view name) {
    const int id = findId(toLowerCopy(name));
    // Unknown needs its own test: its id, 0, is not among the supported ones and would otherwise
    // turn into unsupported. "Latin1" gives 153, "UTF-16LE" is found as 224 but comes back as -1,
    // and a name found nowhere gives 0.
    return id == kEncodingUnknown || isSupported(id) ? static_cast<EncodingId>(id) : kEncodingUnsupported;
}

std::string encodingIdToName(int id) {
    // The search stops at the first row of the id, so 213 gives "shift_jis" and not "ms_kanji"
    // from the end of the table. Extra aliases must therefore stay below the principal name.
    if (isSupported(id)) return std::ranges::find(kEncodingAliasTable, id, &EncodingName::id)->name;
    // The range is tested, not the table, so an id in one of its gaps, such as 60, also counts as
    // unsupported. Zero, and negative ids other than that of "auto", give "unknown".
    return id >= 1 && id <= kLastEncodingId ? "unsupported" : "unknown";
}

}  // namespace OVEX
