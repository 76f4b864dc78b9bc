/*
 * Checks the byte-to-byte map that folds text: case and accents go as the flags and the code page
 * ask, and separators become blanks.
 */
#include <gtest/gtest.h>

#include "ksift/KsiftCharMap.h"
#include "ksift/ksift.h"

namespace KSIFT {
namespace {

TEST(KsiftCharMap, FoldsAsTheFlagsAndTheEncodingSay) {
    // Flags 0 and 7 fold these texts just as 2 does, lowering A but leaving \xC9 alone. Under 4 an
    // accent goes while a plain A keeps its case, yet \xC8 in iso-8859-2 still gives a small c.
    const struct {
        int flags;
        const char* encoding;
        std::string text;
        std::string folded;
    } cases[] = {
        {1, "windows-1252", "Aa\xC9-'", "Aa\xC9  "},
        {2, "windows-1252", "Aa\xC9\xE9", "aa\xC9\xE9"},
        {0, "windows-1252", "A\xC9", "a\xC9"},
        {7, "windows-1252", "A\xC9", "a\xC9"},
        {4, "windows-1252", "A\xC0\xE0\xF8\xFF\xC6", "AAa0Y\xC6"},
        {6, "windows-1252", "A\xC9\xE9\xD8\xFF", "aee0y"},
        {6, "windows-1250", "\xC8\xE8\xA3", "ccl"},
        {4, "iso-8859-2", "A\xC8", "Ac"},
        {6, "Windows-1250", "\xC8\xA3", "cl"},  // any name that opens the converter
        {6, "cp1250", "\xC8\xA3", "cl"},
        {6, "latin2", "\xC8", "c"},
    };
    for (const auto& c : cases) {
        const KsiftCharMap map(c.flags, c.encoding);
        std::string text = c.text;
        // A byte above 0x7F is negative where char is signed, and the lookup has to cope with
        // that.
        for (char& byte : text) byte = map[byte];
        EXPECT_EQ(text, c.folded) << c.flags << ' ' << c.encoding;
    }
}

TEST(KsiftCharMap, TurnsExactlyTheThirtySeparatorsIntoBlanks) {
    const std::string_view blanks = ksiftblanks();
    ASSERT_EQ(blanks.size(), 30u);
    const KsiftCharMap map(kKsiftFoldAccentsAndCase, "windows-1252");
    for (int byte = 0; byte < 256; ++byte) {
        // The equality works both ways: a separator that stays as it is fails, and so does another
        // byte that turns blank.
        EXPECT_EQ(map[byte] == ' ', blanks.find(static_cast<char>(byte)) != blanks.npos) << byte;
    }
}

}  // namespace
}  // namespace KSIFT
