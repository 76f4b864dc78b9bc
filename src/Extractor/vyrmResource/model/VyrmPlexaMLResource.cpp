/*
 * Answers resource questions from a text-model document. A load lays the given model over the
 * default document, when the directory holds one, then rebuilds the service and the cached options
 * and types in that order, since each step reads what came before. Later questions are answered
 * from that cache or by looking the parameter up in the service again. Saving goes the other way:
 * the current languages are written into the document, and its settings and abbreviation groups
 * are gathered into a new default document. The thread count is settled separately, at its first
 * request.
 */
#include "Extractor/vyrmResource/model/VyrmPlexaMLResource.h"

#include <omp.h>

#include "Extractor/vyrmResource/TextLinkOutput.h"
#include "common/encoding/Encodings.h"
#include "common/files/Paths.h"
#include "common/messages/Messages.h"
#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"
#include "common/threads/ThreadBound.h"
#include "common/words/Languages.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

using Def = PlexaMLDef;

constexpr char kSource[] = "../Extractor/src/vyrmResource/VyrmPlexaMLResource";
const std::string& kIdentifierSettings = Def::_PARAMETERS_NAME_LANGIDENTIFIERINI_STR;
constexpr char kDefaultDocument[] = "default_plexaml.xml";
constexpr int kInvalidPlexaML = 1180;

/// The model over the default document, as a document that is still the caller's in its encoding,
/// reference time and SSL flag, which a merge does not carry over.
PlexaML mergeOverDefault(const PlexaML& model, const std::string& defaultPath) {
    const int modelEncoding = encodingNameToId(model.getToEncoding());
    PlexaML merged;
    // Where the model's encoding name gives no id above kEncodingUnknown, the default document is
    // read as Windows-1252, the encoding that loadFromFile and loadFromString pass too.
    merged.parseFromFile(defaultPath,
                         modelEncoding > kEncodingUnknown ? modelEncoding : kEncodingWindows1252);
    merged.merge(model, /*reset=*/true);
    merged.setToEncoding(model.getToEncoding());
    merged.setReferenceTime(model.getReferenceTime());
    merged.setSSLEnabled(model.getSSLEnabled());
    return merged;
}

// Replaces the first value and leaves later ones alone: "a", "b" becomes value, "b". An empty list
// gets an element first, because front() on an empty vector is undefined.
void setFirstValue(Parameter_& parameter, const std::string& value) {
    if (parameter.values.empty()) parameter.values.emplace_back();
    parameter.values.front() = value;
}

}  // namespace

// service_ is built from document_, so document_ has to stay declared before it in the class.
// Caching at once fills the options and types from the empty document until the first load.
VyrmPlexaMLResource::VyrmPlexaMLResource(ICallback* callback) : callback_(callback), service_(document_) {
    cacheParameters();
}

// Changes `model` in place: where a default document exists, the caller gets the merged model
// back. An exception of any type inside the block is reported and leaves as error 1180; members
// assigned before it keep their new values.
void VyrmPlexaMLResource::load(PlexaML& model, const std::string& directory) {
    renewSerialNumber();
    try {
        const std::string defaultPath = findIgnoringCase(joinPath(directory, kDefaultDocument));
        if (platform::pathExists(defaultPath)) model = mergeOverDefault(model, defaultPath);
        document_ = model;
        // The service has to be rebuilt before cacheParameters, which reads the options from it;
        // the other way round they would still be those of the previous model.
        service_ = ExtractorService(document_);
        cacheParameters();
        initTypeInfo();
    } catch (...) {
        reportMessage(callback_, kInvalidPlexaML, StatusMessage::kInformation,
                      getEngineMessage(kInvalidPlexaML));
        throw engineError(kInvalidPlexaML, kSource);
    }
    // Has to follow cacheParameters, which overwrites options_ as a whole. As this stands outside
    // the block, a failure here is not turned into error 1180.
    options_.tlaOutputFile = textLinkOutputInWorkFolder(options_.tlaOutputFile, callback_);
}

// The file is parsed before load is entered, so an exception from the parser reaches the caller as
// it is and the current document stays untouched.
void VyrmPlexaMLResource::loadFromFile(const std::string& file, const std::string& directory) {
    PlexaML model;
    model.parseFromFile(file, kEncodingWindows1252);
    load(model, directory);
}

void VyrmPlexaMLResource::loadFromString(const std::string& xml, const std::string& directory) {
    PlexaML model;
    model.parseFromString(xml, kEncodingWindows1252);
    load(model, directory);
}

void VyrmPlexaMLResource::cacheParameters() {
    options_ = modelOptions(service_);
    types_ = shareRecords(readTypes());
}

// The lookups add to one mixed list, from which objectsOf picks the objects of each class.
// Languages are recorded first so that the containers written out hold them. Types, definition
// groups and term groups of other roles are left out.
void VyrmPlexaMLResource::saveDefault(const std::string& directory) {
    recordLanguages();
    // The lookups may have been cached before the model was last changed.
    document_.setIdMapOutOfDate();
    ObjectList found;
    for (const std::string& name :
         {Def::_PARAMETERS_NAME_DOCUMENT_SETTINGS_STR, Def::_PARAMETERS_NAME_EXTRACT_SETTINGS_STR,
          Def::_PARAMETERS_NAME_GROUP_SETTINGS_STR, Def::_PARAMETERS_NAME_INDEX_SETTINGS_STR,
          Def::_PARAMETERS_NAME_TRANSLATION_SETTINGS_STR, Def::_PARAMETERS_NAME_DOCPROCESSOR_SETTINGS_STR,
          Def::_PARAMETERS_NAME_LANGIDENTIFIERINI_STR, Def::_PARAMETERS_NAME_LANGIDENTIFIERCONF_STR}) {
        document_.findObjectsByName(name, OBJ_PARAMETER_CONTAINER, found);
    }
    document_.findObjectsByRole(Def::_PARAM_LEXGROUP_ROLE_ABBREVIATION, OBJ_LEXGROUP, found);

    PlexaML settings;
    settings.setToEncoding(document_.getToEncoding());
    const auto service = settings.addTextService(Def::_TEXTSERVICE_NAME_EXTRACTOR_STR);
    service->parameterContainers = objectsOf<ParameterContainer_>(found);
    service->lexGroups = objectsOf<lexGroup_>(found);
    settings.writeToFile(joinPath(directory, kDefaultDocument));
}

// An existing language entry is updated but a missing one is not created, whereas the main
// language is added when absent. Without a document settings container nothing is recorded.
void VyrmPlexaMLResource::recordLanguages() {
    const std::string working = langIdToCode(getLanguage());
    ParameterContainer_* const set =
        service_.findParameterContainer(Def::_PARAMETERS_NAME_DOCUMENT_SETTINGS_STR);
    if (!set) return;
    if (Parameter_* const language = findByName(set->parameters, Def::_PARAM_NAME_LANGUAGE_STR)) {
        setFirstValue(*language, langIdToCode(getDocumentLanguage()));
    }
    if (Parameter_* const main = findByName(set->parameters, Def::_PARAM_NAME_MAIN_LANGUAGE_STR)) {
        setFirstValue(*main, working);
    } else {
        set->addParameter(Def::_PARAM_NAME_MAIN_LANGUAGE_STR, working);
    }
}

bool VyrmPlexaMLResource::isUseFirstSupportedLanguage() const {
    return stringToInt(service_.firstValue(kIdentifierSettings,
                                           Def::_PARAM_NAME_USE_FIRST_SUPPORTED_LANGUAGE_STR,
                                           Def::_DEFAULT_PARAM_VAL_USE_FIRST_SUPPORTED_LANGUAGE_STR)) != 0;
}

const std::string& VyrmPlexaMLResource::getFallbackLanguage() const {
    return service_.firstValue(kIdentifierSettings, Def::_PARAM_NAME_FALLBACK_LANGUAGE_STR,
                               Def::_DEFAULT_PARAM_VAL_FALLBACK_LANGUAGE_STR);
}

int VyrmPlexaMLResource::getNumChars() const {
    return stringToInt(service_.firstValue(kIdentifierSettings, Def::_PARAM_NAME_NUM_CHARS_STR,
                                           Def::_DEFAULT_PARAM_VAL_NUM_CHARS_STR));
}

bool VyrmPlexaMLResource::isVerbose() const {
    return stringToInt(service_.firstValue(kIdentifierSettings, Def::_PARAM_NAME_VERBOSE_STR,
                                           Def::_DEFAULT_PARAM_VAL_VERBOSE_STR)) != 0;
}

const std::string& VyrmPlexaMLResource::getLogFile() const {
    return service_.firstValue(kIdentifierSettings, Def::_PARAM_NAME_LOGFILE_STR,
                               Def::_DEFAULT_PARAM_VAL_LOGFILE_STR);
}

// Appends to `list` without clearing it. Only the first value counts: a parameter "x" with values
// "a" and "b" adds x, a tab and a.
void VyrmPlexaMLResource::getLangIdentifierConfiguration(List& list) const {
    const ParameterContainer_* const set =
        service_.findParameterContainer(Def::_PARAMETERS_NAME_LANGIDENTIFIERCONF_STR);
    if (!set) return;
    for (const auto& parameter : set->parameters) {
        if (!parameter->values.empty())
            list.push_back(parameter->getName() + '\t' + parameter->values.front());
    }
}

eLang VyrmPlexaMLResource::getMainLanguage() const {
    return isLanguageSet() ? getLanguage() : options_.mainLanguage;
}

// A threadCount_ of 0 means not settled yet. Once it is set, later calls return it without looking
// at the language or the options again.
int VyrmPlexaMLResource::getNbThreads() const {
    if (const int known = threadCount_) return known;
    const int wanted = getLanguage() == kJapanese ? 1 : options_.nbThreads;
    // OpenMP ends the process when it cannot start the threads that a model asks for.
    const int count = boundedWorkerCount(wanted);
    // With dynamic adjustment on, OpenMP may treat the count set next as a mere upper bound and
    // form smaller teams.
    omp_set_dynamic(0);
    omp_set_num_threads(count);
    threadCount_ = count;
    return count;
}

// The pointers are borrowed from groups that others own, so they must not be kept beyond them.
std::vector<const lexGroup_*> VyrmPlexaMLResource::collectLexGroups(const std::string& role,
                                                                    int typeId) const {
    const bool anyLanguage =
        getDocumentLanguage() == kAllLanguages && role == Def::_PARAM_LEXGROUP_ROLE_ABBREVIATION;
    std::vector<const lexGroup_*> groups;
    for (const auto& group : service_.lexGroups(role, typeId)) {
        if (anyLanguage || group->getLanguage() == getLanguage()) groups.push_back(group.get());
    }
    return groups;
}

const defGroup_* VyrmPlexaMLResource::findDefGroup(const std::string& role) const {
    const bool anyLanguage =
        role == Def::_PARAM_DEFGROUP_ROLE_NONLINGUISTIC_ENTITIES_STR ||
        (getDocumentLanguage() == kAllLanguages && role == Def::_PARAM_DEFGROUP_ROLE_TLA_STR);
    // The first match in the service's order wins; a later group of the same role and language is
    // not reached.
    return findFirst(service_.defGroups(), [&](const defGroup_& group) {
        return group.hasRole(role) && (anyLanguage || group.getLanguage() == getLanguage());
    });
}

}  // namespace OVEX
