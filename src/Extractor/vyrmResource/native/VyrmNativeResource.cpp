/*
 * Serves the extraction resources from the files of one directory, read on demand. setPaths names
 * the directory; afterwards listFile, types and the ini readers fetch what a getter or iterator
 * asks for through directory_. Lists are copied or appended into the caller's list, while records
 * from ini sections and types go into new iterators. The identifier settings and the types of each
 * language are kept after the first reading, under one mutex that is released while files are
 * read.
 */
#include "Extractor/vyrmResource/native/VyrmNativeResource.h"

#include "Extractor/vyrmResource/native/NativeTextLink.h"
#include "common/files/Paths.h"
#include "common/words/Languages.h"

namespace OVEX {
namespace {

constexpr char kRegexpFile[] = "RegExp.ini";
constexpr char kNormalizationFile[] = "nonlingnorm.ini";
constexpr char kIdentifierFile[] = "LangIdentifier.ini";

void append(std::vector<std::string>& list, const std::vector<std::string>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// A language other than kAllLanguages puts its name and a slash first: for a language named
// "english", the entity "Date" is looked up as "english/Date", and for kAllLanguages as plain
// "Date".
std::string entitySection(int language, const std::string& entityName) {
    return language == kAllLanguages ? entityName : langIdToName(language) + '/' + entityName;
}

// Builds a Record from the key and value of each entry, in the order of the sections and their
// entries. A repeated key gives a further record, and no matching section gives an empty vector.
template <class Record>
std::vector<Record> namedValues(const ConfigFile& ini, std::string_view sectionPrefix) {
    std::vector<Record> records;
    for (const ConfigSection* section : ini.sectionsNamed(sectionPrefix)) {
        for (const auto& [key, value] : section->entries()) records.emplace_back(key, value);
    }
    return records;
}

}  // namespace

VyrmNativeResource::IdentifierSettings::IdentifierSettings(const ConfigFile& ini) {
    const auto number = [&ini](const char* section, const char* key, int absent) {
        // getInt's -1 counts as absent, so a -1 written in the file also selects the default:
        // NUM_CHARS=-1 gives 2048, while 0 stays 0.
        const int value = ini.getInt(section, key);
        return value == -1 ? absent : value;
    };
    // The pointer may belong to `ini`; assigning the result to a std::string member copies the
    // characters, so the settings don't depend on the file object afterwards.
    const auto text = [&ini](const char* section, const char* key, const char* absent) {
        const char* const value = ini.getString(section, key);
        return value ? value : absent;
    };
    constexpr int kDefaultNumChars = 2048;
    // Numbers other than 0 switch this on. A -1 becomes the default first, which means on here but
    // off for VERBOSE.
    useFirstSupportedLanguage = number("ALGORITHM", "USE_FIRST_SUPPORTED_LANGUAGE", 1) != 0;
    fallbackLanguage = text("ALGORITHM", "FALLBACK_LANGUAGE", "ignore");
    numChars = number("IDENTIFIER", "NUM_CHARS", kDefaultNumChars);
    configurationFile = text("IDENTIFIER", "CONFIGURATION_FILE", "LangIdentifierConf.txt");
    verbose = number("MISC", "VERBOSE", 0) != 0;
    logFile = text("MISC", "LOGFILE", "LangIdentifier.log");
}

void VyrmNativeResource::setPaths(const std::string& resourceDir, const std::string& rootDir,
                                  const std::string& preferenceFile) {
    renewSerialNumber();
    directory_.setPaths(resourceDir, rootDir, preferenceFile);
    // The kept types came from the previous directory. Clearing ends every reference that types()
    // gave out, and it happens without mutex_, so no other thread may be using the types during
    // this call.
    typesByLanguage_.clear();
}

// Files are read outside the lock, since the callback hears of them and may wait for a thread that uses
// the resource. Two threads may read them at once; the first to finish keeps its result.
const VyrmNativeResource::IdentifierSettings& VyrmNativeResource::identifier() const {
    {
        const std::scoped_lock lock(mutex_);
        if (identifier_) return *identifier_;
    }
    IdentifierSettings read(directory_.ini(kIdentifierFile));
    const std::scoped_lock lock(mutex_);
    // Another thread may have stored its result since the first check. Replacing it would change
    // the strings under references that callers already hold.
    if (!identifier_) identifier_ = std::move(read);
    return *identifier_;
}

const NativeTypes& VyrmNativeResource::types() const {
    loadPreferences();
    // Asked once, so that the lookup, the reading and the storing agree on one language even if it
    // is changed in between.
    const eLang language = getLanguage();
    {
        const std::scoped_lock lock(mutex_);
        if (const auto kept = typesByLanguage_.find(language); kept != typesByLanguage_.end())
            return kept->second;
    }
    NativeTypes read(directory_, language);
    const std::scoped_lock lock(mutex_);
    // try_emplace leaves an entry that another thread stored meanwhile as it is and returns that
    // one. Map nodes stay in place, so references to other languages' types survive the insertion.
    return typesByLanguage_.try_emplace(language, std::move(read)).first->second;
}

const VyrmNativeResource::List& VyrmNativeResource::listFile(const std::string& name,
                                                             HashLines hashLines) const {
    // Comes first so that a directory without preferences fails here, before a single list is
    // looked up.
    loadPreferences();
    return directory_.list(name, hashLines);
}

// With a working language named "english", the suffix "_abbv.txt" asks for "english_abbv.txt".
const VyrmNativeResource::List& VyrmNativeResource::languageFile(const char* suffix) const {
    return listFile(langIdToName(getLanguage()) + suffix);
}

// Grouping asks for it once a run, and it may run to millions of lines: it is read afresh, not kept.
void VyrmNativeResource::getExcludedExtractTerms(List& list) const {
    loadPreferences();
    list = directory_.readList("dico.sup", HashLines::Entries);
}

void VyrmNativeResource::getSynonymTerms(List& list) const {
    // The loop below walks this reference while listFile fetches further lists, so it relies on
    // directory_ keeping a list in place once given out.
    const List& names = listFile("synonymConf.txt", HashLines::Comments);
    list.clear();
    for (const std::string& name : names) {
        // Names with another extension are skipped; the terms of the rest follow in the order of
        // the configuration, duplicates included.
        if (getFileExtension(name) == "add") append(list, listFile(name, HashLines::Comments));
    }
}

void VyrmNativeResource::getAbbreviations(List& list) const {
    // The assignment discards what the caller's list held; the user's entries then follow those of
    // the language.
    list = languageFile("_abbv.txt");
    append(list, listFile("abbv_usr.txt"));
}

void VyrmNativeResource::getNormalizationTerms(List& list) const {
    list = languageFile("_normal.txt");
    append(list, listFile("normal_usr.txt"));
}

void VyrmNativeResource::getLangIdentifierConfiguration(List& list) const {
    // Goes to directory_ directly, not through listFile, so no preferences are requested here. The
    // file name is itself a setting, which identifier() may first have to read.
    list = directory_.list(identifier().configurationFile, HashLines::Comments);
}

IVyrmResourceTypeIterator* VyrmNativeResource::createTypeIterator() const {
    return newIterator<IVyrmResourceTypeIterator>(types().types());
}

IVyrmResourceForcedTypeTermIterator* VyrmNativeResource::createForcedTypeTermIterator() const {
    // readForcedTerms returns a new vector for each iterator, unlike the types and entities, which
    // are kept.
    return newIterator<IVyrmResourceForcedTypeTermIterator>(types().readForcedTerms());
}

IVyrmResourceNonLingEntityIterator* VyrmNativeResource::createNonLingEntityIterator() const {
    return newIterator<IVyrmResourceNonLingEntityIterator>(types().entities());
}

IVyrmResourceRegexpMacroIterator* VyrmNativeResource::createRegexpMacroIterator() const {
    return newIterator<IVyrmResourceRegexpMacroIterator>(
        namedValues<VyrmResourceRegexpMacroImp>(directory_.ini(kRegexpFile), "macros"));
}

IVyrmResourceNonLingRegexpIterator* VyrmNativeResource::createNonLingRegexpIterator(
    int language, const std::string& entityName) const {
    return newIterator<IVyrmResourceNonLingRegexpIterator>(namedValues<VyrmResourceNonLingRegexpImp>(
        directory_.ini(kRegexpFile), entitySection(language, entityName)));
}

IVyrmResourceNonLingNormalizationIterator* VyrmNativeResource::createNonLingNormalizationIterator(
    int language, const std::string& entityName) const {
    // With whole lines requested, the first part of an entry is the definition, and the loop below
    // leaves the second part unused.
    const ConfigFile& ini = directory_.ini(kNormalizationFile, /*wholeLines=*/true);
    std::vector<VyrmResourceNonLingNormalizationImp> definitions;
    for (const ConfigSection* section : ini.sectionsNamed(entitySection(language, entityName))) {
        for (const auto& entry : section->entries()) definitions.emplace_back(entry.first);
    }
    return newIterator<IVyrmResourceNonLingNormalizationIterator>(std::move(definitions));
}

IVyrmResourceTlaVariablesIterator* VyrmNativeResource::createTlaVariablesIterator() const {
    // Fetched in a statement of its own because the order in which function arguments are
    // evaluated isn't fixed; this way the ini file is obtained before types() runs.
    const ConfigFile& ini = textLinkIni();
    return newIterator<IVyrmResourceTlaVariablesIterator>(readTlaVariables(ini, types()));
}

IVyrmResourceTlaMacrosIterator* VyrmNativeResource::createTlaMacrosIterator() const {
    return newIterator<IVyrmResourceTlaMacrosIterator>(readTlaMacros(textLinkIni()));
}

IVyrmResourceTlaSetsIterator* VyrmNativeResource::createTlaSetsIterator() const {
    return newIterator<IVyrmResourceTlaSetsIterator>(readTlaSets(textLinkIni()));
}

const EngineOptions& VyrmNativeResource::presetOptions() const {
    // Built on the first call from default preferences, without consulting directory_, and shared
    // by all objects of the class.
    static const EngineOptions presets = nativeOptions(PreferenceOptions());
    return presets;
}

}  // namespace OVEX
