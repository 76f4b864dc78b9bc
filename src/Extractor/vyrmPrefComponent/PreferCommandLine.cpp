// The command-line switches. An argument goes to the first row of the table that fits it; a switch that
// lacks its value fits no longer, so a later row may take it or it may end up kept.
#include <algorithm>
#include <optional>
#include <span>

#include "Extractor/vyrmPrefComponent/Prefer.h"
#include "Extractor/vyrmPrefComponent/PreferenceErrors.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

using Options = PreferenceOptions;

enum class Match { Exact, AnyCase, Prefix };

enum class Takes {
    Nothing,
    Value,         ///< The following argument.
    Suffix,        ///< What follows the switch's name in the same argument.
    OptionalBool,  ///< The following argument when it is a bool word; "true" otherwise.
    OptionalValue  ///< The following argument when there is one; "true" otherwise.
};

using Action = void (*)(Prefer&, const std::string& value);

struct Switch {
    std::string_view name;
    Takes takes;
    Action apply;
    Match match = Match::Exact;

    bool fits(std::string_view argument) const {
        if (match == Match::Prefix) return argument.starts_with(name);
        return match == Match::AnyCase ? equalsNoCase(argument, name) : argument == name;
    }
};

constexpr int kBestTranslationAccuracy = 7;

std::optional<bool> boolWord(std::string_view word) {
    constexpr std::string_view kTrue[] = {"<true>", "true", "yes", "y", "1"};
    constexpr std::string_view kFalse[] = {"<false>", "false", "no", "n", "0"};
    if (std::ranges::count(kTrue, word) > 0) return true;
    if (std::ranges::count(kFalse, word) > 0) return false;
    return std::nullopt;
}

template <auto Setter>
void number(Prefer& prefer, const std::string& value) {
    (prefer.*Setter)(stringToInt(value));
}

template <auto Setter>
void flag(Prefer& prefer, const std::string& value) {
    (prefer.*Setter)(boolWord(value) == true);
}

template <auto Setter>
void text(Prefer& prefer, const std::string& value) {
    (prefer.*Setter)(value);
}

template <auto Setter, auto Value>
void fixed(Prefer& prefer, const std::string&) {
    (prefer.*Setter)(Value);
}

void skip(Prefer&, const std::string&) {}

void noUpperCase(Prefer& prefer, const std::string& value) { prefer.setUpperCase(boolWord(value) == false); }

void encoding(Prefer& prefer, const std::string& value) {
    prefer.setTextEncoding(startsWithNoCase(value, "auto") ? "auto" : value);
}

void attachedMemory(Prefer& prefer, const std::string& value) {
    if (!value.empty()) prefer.setMemoryMb(stringToInt(value));
}

void patternMatcher(Prefer& prefer, const std::string& value) {
    const std::optional<bool> on = boolWord(value);
    prefer.setApplyTla(on.value_or(true));
    if (!on.has_value()) prefer.setTlaIniFile(value);
}

void invalidChars(Prefer& prefer, const std::string& value) {
    prefer.setCharCodesStop(true);
    prefer.setListCharCodesStop(value);
}

void translationAccuracy(Prefer& prefer, const std::string& value) {
    const int accuracy = stringToInt(value);
    if (accuracy < 1 || accuracy > kBestTranslationAccuracy) {
        throw engineError(kPreferenceTranslationAccuracyError, kPreferSource);
    }
    prefer.setTranslationAccuracy(accuracy);
}

}  // namespace

/// The table of switches, and the actions on options that have no setter.
class Prefer::CommandLine {
public:
    /// Applies the switch that `arguments` begins with. Gives how many of them it used, 0 for no switch.
    static std::size_t applySwitch(Prefer& prefer, std::span<const char* const> arguments);

private:
    template <std::string Options::*Option>
    static void quietText(Prefer& prefer, const std::string& value) {
        prefer.options_.*Option = value;
    }

    static void keyRank(Prefer& prefer, const std::string& value) {
        prefer.options_.japaneseKeyRank = stringToInt(value);
    }

    static void loadingPolicy(Prefer& prefer, const std::string& value) {
        prefer.store(&Options::loadingPolicy, stringToInt(value));
    }

    static constexpr Switch kSwitches[] = {
        {"-lang", Takes::Value, number<&Prefer::setLanguage>},
        {"-lang=", Takes::Suffix, number<&Prefer::setLanguage>, Match::Prefix},
        {"-minext", Takes::Value, number<&Prefer::setMinCharPerExtract>},
        {"-maxext", Takes::Value, number<&Prefer::setMaxCharPerExtract>},
        {"-document", Takes::Nothing, fixed<&Prefer::setTextualUnity, 1>},
        {"-paragraph", Takes::Nothing, fixed<&Prefer::setTextualUnity, 0>},
        {"-struc", Takes::Value, number<&Prefer::setDocumentType>},
        {"-struc=", Takes::Suffix, number<&Prefer::setDocumentType>, Match::Prefix},
        {"-maxwordlength", Takes::Value, number<&Prefer::setMaxWordLength>, Match::AnyCase},
        {"-freq", Takes::Value, number<&Prefer::setMinFrequency>},
        {"-freq=", Takes::Suffix, number<&Prefer::setMinFrequency>, Match::Prefix},
        {"-xtrfreq", Takes::Value, number<&Prefer::setXtrFreqThreshold>, Match::AnyCase},
        {"-nouppercase", Takes::OptionalBool, noUpperCase},
        {"-uppercase", Takes::OptionalBool, flag<&Prefer::setUpperCase>},
        {"-num", Takes::Nothing, fixed<&Prefer::setExtractDigit, true>},
        {"-nonling", Takes::OptionalBool, flag<&Prefer::setExtractNonLing>},
        {"-enc", Takes::Value, encoding, Match::Prefix},
        {"-japoutput", Takes::Value, quietText<&Options::japaneseMode>},
        {"-japsyno", Takes::Value, quietText<&Options::japaneseSynonymFile>},
        {"-japstopfile", Takes::Value, quietText<&Options::japaneseStopFile>},
        {"-japkeyrank", Takes::Value, keyRank},
        {"-uniterm", Takes::OptionalBool, flag<&Prefer::setExtractUniterms>},
        {"-Dyna", Takes::OptionalBool, flag<&Prefer::setExtractionPatterns>},
        {"-dyna", Takes::OptionalBool, flag<&Prefer::setExtractionPatterns>},
        {"-normalize", Takes::OptionalBool, flag<&Prefer::setNormalization>},
        {"-fuzzy", Takes::OptionalBool, flag<&Prefer::setFuzzyGrouping>},
        {"-fuzzywlen", Takes::Value, number<&Prefer::setFuzzyGroupingMinChar>},
        {"-output", Takes::Value, text<&Prefer::setOutputMode>},
        {"-permutlvl", Takes::Value, number<&Prefer::setNbPlainPermutedWords>},
        {"-m", Takes::Value, number<&Prefer::setMemoryMb>},
        {"-m", Takes::Suffix, attachedMemory, Match::Prefix},
        {"-t", Takes::Nothing, fixed<&Prefer::setCheckValidExtension, true>},
        {"-ptnmatcher", Takes::OptionalValue, patternMatcher},
        {"-ptnoutput", Takes::Value, text<&Prefer::setTlaOutputFile>},
        {"-ptnoutputmode", Takes::Value, text<&Prefer::setTlaOutputMode>},
        {"-useInvalidChars", Takes::OptionalBool, flag<&Prefer::setCharCodesStop>, Match::AnyCase},
        {"-invalidChars", Takes::Value, invalidChars, Match::AnyCase},
        {"-loadpolicy", Takes::Value, loadingPolicy},
        {"-dbcache", Takes::Value, number<&Prefer::setDbCacheSize>},
        {"-loadtrace", Takes::OptionalBool, flag<&Prefer::setLoadTrace>, Match::AnyCase},
        {"-outputdir", Takes::Value, skip},
        {"-logdir", Takes::Value, skip},
        {"-resourcedir", Takes::Value, skip},
        {"-dicodir", Takes::Value, skip},
        {"-rootdir", Takes::Value, skip},
        {"-vyrmpref", Takes::Value, skip},
        {"-translationdir", Takes::Value, skip},
        {"-transacc", Takes::Value, translationAccuracy},
        {"-reusetrans", Takes::OptionalBool, flag<&Prefer::setReUseTranslation>},
        {"-nofilter", Takes::OptionalBool, flag<&Prefer::setSuspendInvalidChar>},
    };
};

std::size_t Prefer::CommandLine::applySwitch(Prefer& prefer, std::span<const char* const> arguments) {
    const std::string argument = arguments.front();
    const char* const following = arguments.size() > 1 ? arguments[1] : nullptr;
    for (const Switch& row : kSwitches) {
        if (!row.fits(argument) || (row.takes == Takes::Value && !following)) continue;
        const bool wantsFollowing =
            row.takes == Takes::Value || row.takes == Takes::OptionalValue ||
            (row.takes == Takes::OptionalBool && following && boolWord(following).has_value());
        if (wantsFollowing && following) {
            row.apply(prefer, following);
            return 2;
        }
        row.apply(prefer, row.takes == Takes::Suffix ? argument.substr(row.name.size()) : "true");
        return 1;
    }
    return 0;
}

void Prefer::parseCommandLine(int argc, const char* const* argv) {
    if (argc <= 1) return;
    std::vector<std::string> kept;
    for (std::span<const char* const> rest(argv + 1, argc - 1); !rest.empty();) {
        const std::size_t used = CommandLine::applySwitch(*this, rest);
        if (used == 0) kept.emplace_back(rest.front());
        rest = rest.subspan(std::max<std::size_t>(used, 1));
    }
    // "-a" asks for German filtering only beside "-p" or in one program; elsewhere it is the caller's.
    const bool ownsSwitchA = std::ranges::count(kept, "-p") > 0 || contains(argv[0], "deduruzar");
    if (ownsSwitchA && std::erase(kept, "-a") > 0) setGermanFiltering(true);
    keptArguments_ = std::move(kept);
}

}  // namespace OVEX
