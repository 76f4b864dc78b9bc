// The attributes of a text score, and of an index and what it holds.

#include "common/encoding/Encodings.h"
#include "plexaml/xml/AttributeForms.h"
#include "plexaml/xml/Format.h"

namespace OVEX {

namespace {

// Builds, for each element type, the table that ties attribute names to the getters and setters of
// its class. Each attributesOf makes its table at the first call and returns the same static
// object afterwards. Plain rows come straight from AttributeForms; counter, matchedId and
// referenceId take such a row and replace or wrap its functions where one stored value is not
// enough to decide what is written. The counting functions walk from the index through files and
// documents to segments at the time of writing, and they follow the pointers untested, so the
// lists must hold no null entries.
std::size_t countFiles(const Index_& index) { return index.files.size(); }

std::size_t countDocuments(const Index_& index) {
    std::size_t count = 0;
    for (const auto& file : index.files) count += file->docs.size();
    return count;
}

// A file without documents adds nothing. Two files, one with documents of 3 and 0 segments and one
// with a document of 4, give 7.
std::size_t countSegments(const Index_& index) {
    std::size_t count = 0;
    for (const auto& file : index.files) {
        for (const auto& document : file->docs) count += document->segments.size();
    }
    return count;
}

/// A counter of an index. Where it is 0, what the index holds is counted instead.
Attribute<Index_> counter(std::string_view name, int (Index_::*get)() const, void (Index_::*set)(int),
                          std::size_t (*count)(const Index_&)) {
    // The number form supplies the name and the reading; its write function is replaced next,
    // since it takes no account of what the index holds.
    auto row = AttributeForms<Index_>::number(name, get, set, always());
    // Captures by value, because the row stays in a static table after this call has returned.
    row.write = [=](const Index_& index) {
        const int stored = (index.*get)();
        // A stored 5 is written as 5 even if the index holds 3 files. A stored 0 gives 3, and only
        // then is the index walked. If both are 0 the text is empty, which leaves the attribute
        // out.
        const int value = stored != 0 ? stored : static_cast<int>(count(index));
        return value != 0 ? std::to_string(value) : std::string();
    };
    return row;
}

/// The id of a match, whose prefix follows the kind of what was matched.
Attribute<Match_> matchedId() {
    auto row = AttributeForms<Match_>::id("m", OBJ_CATEGORY, &Match_::getMatchedId, &Match_::setMatchedId);
    // The fixed OBJ_CATEGORY above cannot give the prefix, as the kind is known only from the
    // match at hand. Without an id the text is empty and no attribute appears.
    row.write = [](const Match_& match) {
        return match.getMatchedId() == kNoId ? std::string()
                                             : idText(match.getMatchType(), match.getMatchedId());
    };
    return row;
}

/// The id of a reference. Its kind decides which attribute is written. Relations read only theirs; terms,
/// concepts and types read one another's too.
Attribute<LocalRefObject_> referenceId(std::string_view name, ObjectType kind) {
    using T = LocalRefObject_;
    using Form = AttributeForms<T>;
    const auto writes = [kind](const T& reference) { return reference.getObjectType() == kind; };
    // True when both or neither are term vectors. For a concept reference, "t" compares false with
    // false and is read, while "tv" compares false with true and is not. The reference must
    // therefore have its kind before its attributes are read.
    const auto reads = [kind](const T& reference) {
        return (reference.getObjectType() == OBJ_TERM_VECTOR) == (kind == OBJ_TERM_VECTOR);
    };
    return Form::readIf(reads, Form::writtenIf(writes, Form::id(name, kind, &T::getID, &T::setID, always())));
}

}  // namespace

// The element has no attributes, but the primary template has no definition, so a caller still
// needs this empty table to link.
template <>
const AttributeTable<TextScore_>& attributesOf() {
    static const AttributeTable<TextScore_> kTable;
    return kTable;
}

template <>
const AttributeTable<Index_>& attributesOf() {
    using T = Index_;
    using Form = AttributeForms<T>;
    static const AttributeTable<T> kTable{
        Form::number("nbDocsTotal", &T::getDocTotalCount, &T::setDocTotalCount, atLeast(1)),
        counter("nbFiles", &T::getFileCount, &T::setFileCount, countFiles),
        counter("nbDocsSeen", &T::getDocCount, &T::setDocCount, countDocuments),
        counter("nbSegsSeen", &T::getSegmentCount, &T::setSegmentCount, countSegments),
        Form::number("nbDocsSkipped", &T::getDocsSkipped, &T::setDocsSkipped, atLeast(1)),
        Form::number("nbDocsUncategorized", &T::getDocsUncategorized, &T::setDocsUncategorized, atLeast(1)),
        Form::number("nbDocsUncategorizable", &T::getDocsUncategorizable, &T::setDocsUncategorizable,
                     atLeast(1)),
        Form::role(),
    };
    return kTable;
}

template <>
const AttributeTable<File_>& attributesOf() {
    using T = File_;
    using Form = AttributeForms<T>;
    static const AttributeTable<T> kTable{
        Form::copiedText("path", &T::getPath, &T::setPath),
        Form::copiedText("fPath", &T::getFPath, &T::setFPath),
        Form::word("enc", &T::getEncoding, &T::setEncoding, encodingIdToName, encodingNameToId),
        Form::number("nbDocsSkipped", &T::getDocsSkipped, &T::setDocsSkipped, atLeast(1)),
    };
    return kTable;
}

// The document's own id is written but not taken from the input.
template <>
const AttributeTable<Document_>& attributesOf() {
    using T = Document_;
    using Form = AttributeForms<T>;
    static const AttributeTable<T> kTable{
        Form::writeOnly(Form::ownId(OBJ_DOCUMENT)),
        Form::copiedText("extracId", &T::getExtractorID, &T::setExtractorID),
        Form::number("offset", &T::getOffset, &T::setOffset, atLeast(1)),
        Form::number("len", &T::getLen, &T::setLen, atLeast(1)),
        Form::language("lang", &T::getLanguage, &T::setLanguage),
        Form::language("srcLang", &T::getSourceLanguage, &T::setSourceLanguage),
        Form::copiedText("tPath", &T::getTPath, &T::setTPath),
        Form::copiedText("error", &T::getError, &T::setError),
        Form::copiedText("date", &T::getDate, &T::setDate),
        Form::flag("hasNoConcept", &T::getHasNoConcept, &T::setHasNoConcept, leadingOne),
    };
    return kTable;
}

template <>
const AttributeTable<Segment_>& attributesOf() {
    using T = Segment_;
    using Form = AttributeForms<T>;
    static const AttributeTable<T> kTable{
        Form::number("nbW", &T::getWordTokenCount, &T::setWordTokenCount, atLeast(1)),
        Form::number("tmOcc", &T::getTermCount, &T::setTermCount, atLeast(2)),
    };
    return kTable;
}

// The prefix in "m" and the word in "mElem" both come from getMatchType, so they agree within one
// match.
template <>
const AttributeTable<Match_>& attributesOf() {
    using T = Match_;
    using Form = AttributeForms<T>;
    static const AttributeTable<T> kTable{
        Form::number("conf", &T::getConfidence, &T::setConfidence, always()),
        matchedId(),
        Form::word("mElem", &T::getMatchType, &T::setMatchType, PlexaMLUtil::elemTypeToStr,
                   PlexaMLUtil::elemTypeFromStr, OBJ_CATEGORY),
        Form::word("boolQual", &T::getBoolQualifier, &T::setBoolQualifier, PlexaMLUtil::boolQualifierToStr,
                   PlexaMLUtil::boolQualifierFromStr, BoolQualifier::NONE),
        Form::writeOnly(Form::flag("matchesElemDescription", &T::getMatchesElemDescription,
                                   &T::setMatchesElemDescription)),
    };
    return kTable;
}

// The five id rows name five different kinds, so at most one of them is written for a reference.
// The row for documents is not read.
template <>
const AttributeTable<LocalRefObject_>& attributesOf() {
    using T = LocalRefObject_;
    using Form = AttributeForms<T>;
    static const AttributeTable<T> kTable{
        referenceId("t", OBJ_TERM),
        referenceId("c", OBJ_CONCEPT),
        referenceId("y", OBJ_TYPE),
        referenceId("tv", OBJ_TERM_VECTOR),
        Form::writeOnly(referenceId("id", OBJ_DOCUMENT)),
        Form::number("occ", &T::getLocalOccurrences, &T::setLocalOccurrences, unless(1)),
        Form::number("w", &T::getWeight, &T::setWeight, unless(kFullWeight)),
    };
    return kTable;
}

}  // namespace OVEX
