// Input: a byte for the language, one for the kind of entity, its text, and the content of nonlingnorm.ini.

#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizers.h"
#include "Fuzzer.h"
#include "support/NativeResourceBuilder.h"

void OVEX::fuzz::readInput(std::string_view input) {
    constexpr const char* kEntities[] = {"Currency",
                                         "Date",
                                         "Time",
                                         "Digit",
                                         "Percent",
                                         "Delay",
                                         "Units",
                                         "Weights-Measures",
                                         "url",
                                         "PhoneNumber",
                                         "SocialSecurityNumber"};
    // The builder serves all runs, so the messages of the previous one are cleared first.
    static test::NativeResourceBuilder resources;
    resources.callback.messages.clear();

    const eLang language = takeLanguage(input);
    // There are eleven names, so byte 13 gives 13 % 11 = 2, "Time".
    const char* entity = kEntities[takeChoice(input, std::size(kEntities))];
    // The text has to be taken before `input` can serve as the file's content. Without a separator
    // the text is all that remains, and the file is empty.
    std::string text = takeUntil(input, kNextPart);
    const auto resource = resources.file("nonlingnorm.ini", input).open();

    const NonLingEntityNormalizers normalizers(*resource);
    // The result is dereferenced untested, so kEntities may list only names for which
    // getNormalizer has an object.
    NonLingEntityNormalizer& normalizer = *normalizers.getNormalizer(entity);
    normalizer.setLanguage(language);
    normalizer.normalize(text);
}
