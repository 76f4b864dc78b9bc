/*
 * Derives answers that both kinds of resource share from the option getters and type iterator of
 * the concrete class. getLanguage() settles the working language, and the word limit and the
 * single-parse decision build on it, so both can fail as it does. initTypeInfo() copies the types
 * into three maps, on which the lookups by id, code and name rely, so it has to run before them.
 * The dictionary functions only compose paths and do not look at the disk.
 */
#include "vyrcore/IVyrmResource.h"

#include <atomic>
#include <memory>

#include "Extractor/vyrmResource/VyrmResourceType.h"
#include "common/files/Paths.h"
#include "common/messages/Messages.h"
#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"
#include "common/words/Languages.h"
#include "plexaml/PlexaMLDef.h"

namespace OVEX {
namespace {

constexpr char kSource[] = "../Extractor/src/vyrmResource/VyrmResource";
constexpr int kInvalidTargetLanguage = 1181;
constexpr int kChangeWorkingLanguage = 1297;

constexpr int kMaxWordsDynamic = 10;
constexpr int kMaxWordsRomance = 5;
constexpr int kMaxWordsOther = 6;

std::string messageAbout(int code, const std::string& subject) {
    return getEngineMessage(code) + " (" + subject + ")";
}

// Uses find() rather than operator[], so asking for an unknown key adds nothing to the map.
int idIn(const std::map<std::string, ResourceTypeInfo>& types, const std::string& key) {
    const auto found = types.find(key);
    return found == types.end() ? kNoTypeId : found->second.id;
}

std::string dictionaryPath(const std::string& directory, const std::string& fileName) {
    return joinPath(joinPath(directory, "dic"), fileName);
}

}  // namespace

IVyrmResource::~IVyrmResource() = default;

// A language given to setLanguage() wins, then the main language unless it is kTranslated. In that
// case a target code whose id is at most kJapanese gives kEnglish; any higher id is reported and
// thrown as an error. The comparison depends on the order of the eLang values.
eLang IVyrmResource::getLanguage() const {
    if (languageSet_) return language_;
    const eLang main = getMainLanguage();
    if (main != kTranslated) return main;

    const std::string& target = getLanguageWeaverTargetLanguage();
    if (threeLetterCodeToLangId(target) <= kJapanese) return kEnglish;
    const std::string message = messageAbout(kInvalidTargetLanguage, target);
    reportMessage(getCallback(), kInvalidTargetLanguage, StatusMessage::kInformation, message);
    throw makeError(kInvalidTargetLanguage, message, kSource);
}

int IVyrmResource::getExtractMaxWords() const {
    // Fetched before the pattern check, so an invalid target language throws here even when the
    // dynamic limit would apply.
    const eLang language = getLanguage();
    if (getExtractionPatterns() == kDynamicPatterns) return kMaxWordsDynamic;
    const bool romance =
        language == kFrench || language == kSpanish || language == kPortuguese || language == kItalian;
    return romance ? kMaxWordsRomance : kMaxWordsOther;
}

void IVyrmResource::setLanguage(eLang language) {
    // Reported before the fields change, so a callback that asks for the language at this moment
    // still gets the former answer.
    reportMessage(getCallback(), kChangeWorkingLanguage, StatusMessage::kInformation,
                  messageAbout(kChangeWorkingLanguage, langIdToCode(language)));
    language_ = language;
    languageSet_ = true;
}

void IVyrmResource::initTypeInfo() {
    // The iterator belongs to the caller, and the unique_ptr deletes it even if a lookup or an
    // insertion throws.
    const std::unique_ptr<IVyrmResourceTypeIterator> types{createTypeIterator()};
    while (types->hasMore()) {
        const IVyrmResourceType& type = *types->next();
        const ResourceTypeInfo info{type.getId(), type.getCode(), type.getName()};
        // try_emplace keeps the first entry, so a later type with the same id is ignored here.
        // Each map decides on its own: that later type can still be found by its name if the name
        // is new.
        typesById_.try_emplace(info.id, info);
        // Types whose code is empty or longer than one character can be found by id and name, but
        // not by code.
        if (info.code.size() == 1) typesByCode_.try_emplace(info.code, info);
        typesByName_.try_emplace(info.name, info);
    }
}

const char* IVyrmResource::getTypeCode(int id) const {
    const auto found = typesById_.find(id);
    // The pointer leads into the map entry, so it must not be used after that entry or the
    // resource is gone.
    return found == typesById_.end() ? kUnknownTypeCode : found->second.code.c_str();
}

const char* IVyrmResource::getTypeName(int id) const {
    const auto found = typesById_.find(id);
    return found == typesById_.end() ? kUnknownTypeName : found->second.name.c_str();
}

bool IVyrmResource::isValidTypeId(int id) const { return typesById_.contains(id); }

int IVyrmResource::getUniqTypeId(const std::string& code) const { return idIn(typesByCode_, code); }

int IVyrmResource::getUniqTypeIdByName(const std::string& name) const { return idIn(typesByName_, name); }

std::uint64_t IVyrmResource::takeSerialNumber() {
    // One counter serves all resources of the process, and being atomic it gives threads different
    // numbers. The first number is 1.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

bool IVyrmResource::isOneParseSolution() const {
    if (getLanguage() == kJapanese || getDocumentLanguage() == kAllLanguages) return false;
    if (getDocumentType() == kStructuredText) return false;
    const bool automatic = getParseSolution() == PlexaMLDef::_PARSE_SOLUTION_AUTO_STR;
    // Text links rule out a single parse with fuzzy grouping or the automatic solution. With the
    // one-pass solution and no fuzzy grouping, the test falls through and the answer is true.
    if (isApplyTla() && (isFuzzyGrouping() || automatic)) return false;
    return isCreateMinimalModel() || automatic || getParseSolution() == PlexaMLDef::_PARSE_SOLUTION_1PASS_STR;
}

std::string IVyrmResource::getCompiledLanguageDictionary(const std::string& directory, eLang language) {
    return dictionaryPath(directory, langIdToName(language) + ".ext");
}

std::string IVyrmResource::getSourceLanguageDictionary(const std::string& directory, eLang language) {
    return dictionaryPath(directory, langIdToName(language) + ".txt");
}

std::string IVyrmResource::getCompiledTypeDictionary(const std::string& directory,
                                                     const std::string& typeName) {
    const std::string name = toLowerCopy(typeName);
    // The person type is stored under another file name: directory "res" and type "Person" lead to
    // name.ext in res/dic, while "Location" leads to location.ext.
    return dictionaryPath(directory, (name == "person" ? "name" : name) + ".ext");
}

}  // namespace OVEX
