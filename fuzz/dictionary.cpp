// Input: a dictionary file, read as each of the three kinds.

#include "Extractor/vyrmDocumentProcessor/NormalizationContext.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnary.h"
#include "Extractor/vyrmExtractComponent/store/types/CType.h"
#include "Fuzzer.h"
#include "support/TempFolder.h"

// Both names hold their value across runs, and each input goes to the same file name in the one
// folder.
void OVEX::fuzz::readInput(std::string_view input) {
    static const test::TempFolder folder;
    static const NormalizationContext context;
    const std::string path = folder.write("dictionary", input);

    // The same bytes are loaded twice, each time into a new object, so the second load starts
    // without entries from the first.
    for (const bool compiled : {true, false}) {
        LanguageDictionnary dictionary;
        dictionary.borrow(&context, nullptr);
        dictionary.loadDictionary(path, compiled);
        dictionary.replacePartOfSpeech('v', 'n');
        // The results are dropped: the lookups only have to get through whatever was loaded.
        for (const char* text : {"cat", "New York", "running"}) dictionary.find(text);
    }
    CType().readCompiledDictionary(path);
}
