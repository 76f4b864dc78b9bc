#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/eLang.h"
#include "plexaml/Category.h"
#include "plexaml/Cluster.h"
#include "plexaml/ConceptVector.h"
#include "plexaml/PlexaMLDef.h"
#include "plexaml/TermVector.h"
#include "plexaml/TextModel.h"
#include "plexaml/TextScore.h"
#include "plexaml/TextService.h"

namespace OVEX {

/// The codes of the CExceptions that this library throws.
enum PlexaMLError : int {
    kXmlPlatformError = 100,  ///< The XML platform did not start.
    kXmlError = 101,          ///< The parser reported an error.
    kXmlFatalError = 102,     ///< The text is not well-formed, or is nested too deeply.
    kXmlReaderError = 103,    ///< The parser failed, or the target encoding cannot be served.
    kXmlInputError = 104,     ///< The text could not be handed to the parser.
    kModelFileError = 105,    ///< The file is missing, unreadable or empty.
    kXmlOutputError = 106,    ///< The document or its file cannot be written.
};

/// A text-model document: a header, types, text services, a text model and a text score. docs/plexaml.md
/// describes its XML. This header brings in every model class.
///
/// A copy shares the model objects with its source, and an object taken out of a document outlives it.
/// Lookups fill caches and writing completes counts, so only the const operations may run on several
/// threads at once.
class OVEX_API PlexaML {
public:
    /// The bits of checkForStringDescriptors() and checkForTLADescriptors().
    static constexpr int kInViewGroup = 1;
    static constexpr int kInTaxonomyGroup = 2;

    PlexaML();

    /// Adds the content of an XML document to this one; a text model or text score replaces the present one.
    /// `encodingId` is the EncodingId in which the strings are to be held. The text ends at its first zero
    /// byte. Throws CException (see PlexaMLError), leaving what was read up to the failure.
    void parseFromString(const std::string& xml, int encodingId);
    void parseFromFile(const std::string& path, int encodingId);

    /// Writes XML in UTF-8, whatever the encoding of the strings. Throws CException 106.
    void writeToString(std::string& xml);
    void writeToFile(const std::string& path);

    /// Null when the document has none.
    boost::shared_ptr<TextModel_> getTextModel() const { return textModel_; }
    void setTextModel(boost::shared_ptr<TextModel_> textModel) { textModel_ = std::move(textModel); }
    boost::shared_ptr<TextScore_> getTextScore() const { return textScore_; }
    void setTextScore(boost::shared_ptr<TextScore_> textScore) { textScore_ = std::move(textScore); }

    /// Appends an empty service, even if there is one of that name already.
    boost::shared_ptr<TextService_> addTextService(const std::string& name);

    std::string& getCopyright() { return copyright_; }
    const std::string& getCopyright() const { return copyright_; }
    void setCopyright(const std::string& copyright) { copyright_ = copyright; }
    std::string& getApplicationName() { return applicationName_; }
    const std::string& getApplicationName() const { return applicationName_; }
    void setApplicationName(const std::string& applicationName) { applicationName_ = applicationName; }
    std::string& getApplicationVersion() { return applicationVersion_; }
    const std::string& getApplicationVersion() const { return applicationVersion_; }
    void setApplicationVersion(const std::string& applicationVersion) {
        applicationVersion_ = applicationVersion;
    }
    std::string& getCreatedBy() { return createdBy_; }
    const std::string& getCreatedBy() const { return createdBy_; }
    void setCreatedBy(const std::string& createdBy) { createdBy_ = createdBy; }
    std::string& getProjectName() { return projectName_; }
    const std::string& getProjectName() const { return projectName_; }
    void setProjectName(const std::string& projectName) { projectName_ = projectName; }
    std::string& getReferenceTime() { return referenceTime_; }
    const std::string& getReferenceTime() const { return referenceTime_; }
    void setReferenceTime(const std::string& referenceTime) { referenceTime_ = referenceTime; }
    std::string& getSessionID() { return sessionID_; }
    const std::string& getSessionID() const { return sessionID_; }
    void setSessionID(const std::string& sessionID) { sessionID_ = sessionID; }
    eLang getLanguage() const { return language_; }
    void setLanguage(eLang language) { language_ = language; }
    eLang getLocale() const { return locale_; }
    void setLocale(eLang locale) { locale_ = locale; }
    /// The encoding of every string in the document; the machine's default at first. Setting it converts
    /// nothing.
    std::string& getToEncoding() { return toEncoding_; }
    const std::string& getToEncoding() const { return toEncoding_; }
    void setToEncoding(const std::string& toEncoding) { toEncoding_ = toEncoding; }
    bool getDebug() const { return debug_; }
    void setDebug(bool debug) { debug_ = debug; }
    bool getSSLEnabled() const { return sslEnabled_; }
    void setSSLEnabled(bool sslEnabled) { sslEnabled_ = sslEnabled; }
    std::string& getSessionHost() { return sessionHost_; }
    const std::string& getSessionHost() const { return sessionHost_; }
    void setSessionHost(const std::string& sessionHost) { sessionHost_ = sessionHost; }
    /// -1 when not set.
    int getSessionPort() const { return sessionPort_; }
    void setSessionPort(int sessionPort) { sessionPort_ = sessionPort; }
    int getStatusPort() const { return statusPort_; }
    void setStatusPort(int statusPort) { statusPort_ = statusPort; }
    std::string& getSessionUser() { return sessionUser_; }
    const std::string& getSessionUser() const { return sessionUser_; }
    void setSessionUser(const std::string& sessionUser) { sessionUser_ = sessionUser; }
    /// Part of the XML, so keep written documents out of logs.
    std::string& getSessionPassword() { return sessionPassword_; }
    const std::string& getSessionPassword() const { return sessionPassword_; }
    void setSessionPassword(const std::string& sessionPassword) { sessionPassword_ = sessionPassword; }
    bool getExtracted() const { return extracted_; }
    void setExtracted(bool extracted) { extracted_ = extracted; }

    /// Replaces `objects` by those whose kind is in `mask`, an OR of ObjectTypes. An `owner` (OBJ_TEXTMODEL,
    /// OBJ_TEXTSERVICE, OBJ_TEXTSCORE or OBJ_VIEW) narrows groups, indexes, containers and their contents
    /// to that part of the document. Nested definition groups, the groups inside a cluster and an index's
    /// own matches are not visited.
    void getObjects(int mask, ObjectList& objects, ObjectType owner = OBJ_NONE) const;

    /// The first object with an id such as "t12", or null.
    boost::shared_ptr<Object_> findObjectByID(const std::string& id);
    boost::shared_ptr<Object_> findObjectByID(int id, ObjectType kind);
    /// These append what they find, and compare exactly.
    void findObjectsByName(const std::string& name, ObjectType kind, ObjectList& objects);
    void findObjectsByRole(const std::string& role, ObjectType kind, ObjectList& objects);
    void getParamValues(const std::string& name, std::vector<std::string>& values);
    /// Drops the caches of the lookups above. Call it after adding, removing, renaming or renumbering
    /// objects by hand; parsing and merging call it themselves.
    void setIdMapOutOfDate();

    /// Adds the id and name of each of the document's own types, but not of the services' types.
    void getTypesMap(std::map<int, std::string>& names) const;
    ModelType getModelType() const;

    /// Which category groups hold a rule that needs substring matching, or text links.
    int checkForStringDescriptors() const;
    int checkForTLADescriptors() const;
    /// Whether text-link patterns apply: the document defines some, or is Japanese.
    bool checkForTLAPatterns();

    /// Takes the other's header (but not its referenceTime, sslEnabled and toEncoding) and merges its
    /// content, sharing the objects that have no counterpart here. `reset` first drops this document's own
    /// types and the extractor's resources, though not the extractor's settings. No string is converted.
    void merge(const PlexaML& other, bool reset);
    /// Merges a text model, text score, service, type container, group, report or parameter container into
    /// the part of the document that `owner` names. Any other object changes nothing.
    void merge(const boost::shared_ptr<Object_>& object, ObjectType owner);

    SharedList<TextService_> textServices;
    SharedList<TypeContainer_> typeContainers;

private:
    template <class Value>
    using Lookup = std::unordered_map<std::string, std::vector<Value>>;

    void generateXML(std::ostream& os, void* context);
    void takeHeader(const PlexaML& other);
    void mergeTextServices(const SharedList<TextService_>& services);

    boost::shared_ptr<TextModel_> textModel_;
    boost::shared_ptr<TextScore_> textScore_;
    std::string copyright_ = "Copyright (c) the OVEX authors";
    std::string applicationName_ = "OVEX";
    std::string applicationVersion_ = "18.0";
    std::string createdBy_;
    std::string projectName_;
    std::string referenceTime_;
    std::string sessionID_;
    eLang language_ = kEnglish;
    eLang locale_ = kEnglish;
    std::string toEncoding_;
    bool debug_ = false;
    bool sslEnabled_ = false;
    std::string sessionHost_;
    int sessionPort_ = -1;
    int statusPort_ = -1;
    std::string sessionUser_;
    std::string sessionPassword_;
    bool extracted_ = false;

    Lookup<boost::shared_ptr<Object_>> nameIndex_;
    Lookup<boost::shared_ptr<Object_>> roleIndex_;
    Lookup<std::string> paramValueIndex_;
    std::unordered_map<std::string, boost::shared_ptr<Object_>> idMap_;
    bool idMapUpToDate_ = false;

    /// The types that merges have renumbered, until the services' groups have been given the new ids.
    IdMap typeIdRemap_;
};

}  // namespace OVEX
