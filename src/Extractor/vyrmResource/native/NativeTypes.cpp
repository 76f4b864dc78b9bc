/*
 * Builds the list of types of a native resource from its configuration files and a built-in table,
 * and reads the terms of each type on request. The constructor collects user types, entities,
 * predefined types and, for structured text, key types. That order decides both the numbering and
 * which type comes first when several share a code. The finished list is indexed by code, and the
 * forced terms and outside callers find type ids through that index.
 */
#include "Extractor/vyrmResource/native/NativeTypes.h"

#include <optional>

#include "Extractor/vyrmResource/native/NativeDirectory.h"
#include "common/strings/Strings.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

// User types and key types share one counter that starts here. With three user types they get 1000
// to 1002, and the first key type gets 1003.
constexpr int kFirstUserTypeId = 1000;
constexpr int kFirstEntityId = 5000;

// The file base need not follow from the name: the keywords of Person are looked for in "name.kw".
struct PredefinedType {
    int id;
    const char* name;
    const char* fileBase;
    const char* code;
    bool hasTerms;
    TypeAnchor anchor;
};

constexpr PredefinedType kPredefinedTypes[] = {
    {kUnknownTypeId, kUnknownTypeName, "", kUnknownTypeCode, false, TypeAnchor::A},
    {kOrganizationTypeId, "Organization", "organization", "O", true, TypeAnchor::S},
    {kProductTypeId, "Product", "product", "D", true, TypeAnchor::A},
    {kPersonTypeId, "Person", "name", "P", false, TypeAnchor::A},
    {kLocationTypeId, "Location", "location", "L", true, TypeAnchor::A},
};

/// A line of NonLingEntitiesConf.txt.
struct EntityLine {
    std::string name;
    int language;
    std::string code;
    std::string poses;
};

/// The name may hold blanks and ends at a tab; any white space separates the other fields.
std::optional<EntityLine> parseEntityLine(std::string_view line) {
    constexpr std::string_view kSpace = " \t\r\v\f";
    const std::size_t tab = line.find('\t');
    // A line that starts with a tab has no name, and one without a tab has no end to it; both are
    // passed over.
    if (tab == 0 || tab == line.npos) return std::nullopt;

    const std::string_view number = trimLeft(line.substr(tab), kSpace);
    if (!startsWithInt(number)) return std::nullopt;
    // The first character is dropped unseen because it may be a sign: both "-1" and "12" are then
    // used up by trimming digits. The check above makes sure that there is a first character.
    const std::vector<std::string> words = splitString(trimLeft(number.substr(1), "0123456789"), kSpace);
    if (words.size() < 2) return std::nullopt;
    return EntityLine{std::string(line.substr(0, tab)), stringToInt(number), words[0], words[1]};
}

std::vector<VyrmResourceNonLingEntity> readEntities(const NativeDirectory& directory, eLang language) {
    std::vector<VyrmResourceNonLingEntity> entities;
    int id = kFirstEntityId;
    for (const std::string& line : directory.list("NonLingEntitiesConf.txt", HashLines::Comments)) {
        const std::optional<EntityLine> entity = parseEntityLine(line);
        if (entity && (entity->language == kAllLanguages || entity->language == language)) {
            // The id advances only for entities that are kept, so the same entity can have another
            // id under another language.
            entities.emplace_back(entity->name, id++, entity->code, entity->poses);
        }
    }
    return entities;
}

// Case is ignored, and any word other than "start" and "end" gives A, so an unknown word is no
// error.
TypeAnchor anchorOf(std::string_view word) {
    if (equalsNoCase(word, "start")) return TypeAnchor::S;
    return equalsNoCase(word, "end") ? TypeAnchor::E : TypeAnchor::A;
}

/// Collects the types in their order and numbers those that bring no id of their own.
class TypeList {
public:
    explicit TypeList(const NativeDirectory& directory) : directory_(directory) {}

    void addUserTypes() {
        // The enumerators follow the order of the columns, and kFieldCount is their number. A line
        // must have exactly six tab-separated fields; others are skipped before an id is taken.
        enum Field : std::size_t { kCode, kName, kFileBase, kAnchor, kHasTerms, kInflect, kFieldCount };
        for (const std::string& line : directory_.list("TermTypingConf.txt", HashLines::Comments)) {
            const std::vector<std::string> fields = splitString(line, "\t");
            if (fields.size() != kFieldCount) continue;
            add({.id = nextId_++,
                 .name = fields[kName],
                 .code = fields[kCode],
                 .isUserDefined = true,
                 .hasTerms = fields[kHasTerms] == "1",
                 .inflect = stringToInt(fields[kInflect]),
                 .anchor = anchorOf(fields[kAnchor])},
                fields[kFileBase]);
        }
    }

    void addEntityTypes(const std::vector<VyrmResourceNonLingEntity>& entities) {
        for (const VyrmResourceNonLingEntity& entity : entities) {
            add({.id = entity.getId(),
                 .name = entity.getName(),
                 .code = entity.getCode(),
                 .isNonLing = true});
        }
    }

    void addPredefinedTypes() {
        for (const PredefinedType& type : kPredefinedTypes) {
            add({.id = type.id,
                 .name = type.name,
                 .code = type.code,
                 .hasTerms = type.hasTerms,
                 .anchor = type.anchor},
                type.fileBase);
        }
    }

    // Has to run last: findKeyTypes is given the descriptions of all types collected so far.
    void addKeyTypes() {
        for (TypeDescription& type :
             findKeyTypes(directory_.list(kKeysFile, HashLines::Entries), descriptions_)) {
            type.id = nextId_++;
            add(type);
        }
    }

    // Moves the types out, so it is meant to be called once, after the last add.
    SharedRecords<VyrmNativeResourceType> take() { return shareRecords(std::move(types_)); }

private:
    // Keeps the two lists in step. Entities and key types pass no file base and get an empty one.
    void add(const TypeDescription& description, const std::string& fileBase = {}) {
        descriptions_.push_back(description);
        types_.emplace_back(description, fileBase, directory_);
    }

    const NativeDirectory& directory_;
    std::vector<TypeDescription> descriptions_;
    std::vector<VyrmNativeResourceType> types_;
    int nextId_ = kFirstUserTypeId;
};

}  // namespace

VyrmNativeResourceType::VyrmNativeResourceType(TypeDescription description, std::string fileBase,
                                               const NativeDirectory& directory)
    : VyrmResourceType(std::move(description)), fileBase_(std::move(fileBase)), directory_(&directory) {}

void VyrmNativeResourceType::getKeywordTerms(std::vector<VyrmResourceTypeTerm>& terms) const {
    terms = readTerms(".kw", getAnchor());
}

void VyrmNativeResourceType::getAddedTerms(std::vector<VyrmResourceTypeTerm>& terms) const {
    terms = readTerms(".add", TypeAnchor::NONE);
}

std::vector<VyrmResourceTypeTerm> VyrmNativeResourceType::readTerms(const char* extension,
                                                                    TypeAnchor anchor) const {
    std::vector<VyrmResourceTypeTerm> terms;
    // Entities have no term files, so the directory is not asked for a file whose name is just the
    // extension.
    if (isNonLing()) return terms;
    // An inflection of -1 in the description is handed to the terms as 0.
    const int inflect = getInflect() == -1 ? 0 : getInflect();
    // The file is read again at each call, since readList keeps nothing. That also makes the lines
    // ours to move from.
    for (std::string& line : directory_->readList(fileBase_ + extension, HashLines::Entries)) {
        terms.emplace_back(std::move(line), inflect, anchor);
    }
    return terms;
}

NativeTypes::NativeTypes(const NativeDirectory& directory, eLang language) : directory_(directory) {
    TypeList list(directory);
    list.addUserTypes();
    entities_ = shareRecords(readEntities(directory, language));
    list.addEntityTypes(*entities_);
    list.addPredefinedTypes();
    // Asking for the preferences may load them here, and an exception from that ends the
    // construction.
    if (directory.preferences().getDocumentType() == kStructuredText) list.addKeyTypes();
    types_ = list.take();

    // Ids of one code stand in the order of the types. If a user type 1000 has the code "L", the
    // list for "L" is 1000 followed by kLocationTypeId.
    for (const VyrmNativeResourceType& type : *types_) idsByCode_[type.getCode()].push_back(type.getId());
}

std::vector<int> NativeTypes::findTypeIdsByCode(const std::string& code) const {
    const auto found = idsByCode_.find(code);
    return found == idsByCode_.end() ? std::vector<int>() : found->second;
}

std::vector<VyrmResourceForcedTypeTerm> NativeTypes::readForcedTerms() const {
    std::vector<VyrmResourceForcedTypeTerm> terms;
    for (const std::string& line : directory_.list("globalcat.txt", HashLines::Comments)) {
        // The last comma separates the code, so a term may hold commas itself: "Paris, Texas,L"
        // gives "Paris, Texas" and "L". A blank after that comma would become part of the code.
        const std::size_t comma = line.rfind(',');
        if (comma == line.npos) continue;
        const std::vector<int> ids = findTypeIdsByCode(line.substr(comma + 1));
        // Of several types with the code the first is taken, which lets a user type win over a
        // predefined one. Terms with an unknown code are left out.
        if (!ids.empty()) terms.emplace_back(line.substr(0, comma), ids.front());
    }
    return terms;
}

}  // namespace OVEX
