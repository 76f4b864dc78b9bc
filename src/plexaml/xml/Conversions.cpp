// The words of the enumerations, and the texts of ids and lists.

#include <algorithm>

#include "common/encoding/Unicode.h"
#include "common/strings/Strings.h"
#include "plexaml/PlexaMLUtil.h"

namespace OVEX {
namespace {

// Turns enumeration values into words and back through constant tables, and writes and reads ids,
// numbers and lists of them. A FromStr function and its ToStr partner share one table: valueOf
// searches it by word and wordOf by value, so a new value takes one new row. An id is written as
// the prefix of its kind and the number; reading keeps only the number, so the caller must know
// the kind. Lists go through appendNumbers, which reads each token as an id or as a plain number.
template <class Enum>
struct Word {
    Enum value;
    std::string_view text;
};

// The first row of each table stands for every value and word that the table does not list.

constexpr Word<TextModelRole> kModelRoles[] = {{TextModelRole::SUMMARY, "SUMMARY"},
                                               {TextModelRole::FULL, "FULL"}};
// BoolOp::NONE has no row here, so boolOpToStr gives it the word of the first row; boolOpToString
// tests for it beforehand.
constexpr Word<BoolOp> kBoolOps[] = {
    {BoolOp::OR, "OR"},     {BoolOp::AND, "AND"},           {BoolOp::NOT, "NOT"}, {BoolOp::NOR, "NOR"},
    {BoolOp::NAND, "NAND"}, {BoolOp::SEQUENCE, "SEQUENCE"}, {BoolOp::TL, "TL"},
};
constexpr Word<BoolQualifier> kBoolQualifiers[] = {
    {BoolQualifier::NONE, "NONE"}, {BoolQualifier::MAND, "MAND"}, {BoolQualifier::ABS, "ABS"}};
constexpr Word<BoolStat> kBoolStats[] = {
    {BoolStat::NONE, "NONE"}, {BoolStat::MAND, "MAND"}, {BoolStat::SUFF, "SUFF"}, {BoolStat::NOT, "NOT"}};
constexpr Word<Scope> kScopes[] = {{Scope::TU, "TU"}, {Scope::TL, "TL"}, {Scope::CLAUSE, "CLAUSE"}};
constexpr Word<TypeAnchor> kAnchors[] = {
    {TypeAnchor::NONE, ""},       {TypeAnchor::A, "A"},           {TypeAnchor::S, "S"},
    {TypeAnchor::E, "E"},         {TypeAnchor::S_OR_E, "S_OR_E"}, {TypeAnchor::ENT, "ENT"},
    {TypeAnchor::ENT_S, "ENT_S"}, {TypeAnchor::ENT_E, "ENT_E"},   {TypeAnchor::ENT_S_OR_E, "ENT_S_OR_E"},
    {TypeAnchor::ENT_A, "ENT_A"},
};
constexpr Word<WildcardPos> kWildcards[] = {
    {WildcardPos::NONE, "NONE"},
    {WildcardPos::START, "START"},
    {WildcardPos::END, "END"},
    {WildcardPos::START_AND_END, "START_AND_END"},
};
// Names of elements, not prefixes of ids: a term is "tm" here and "t" in kIdPrefixes.
constexpr Word<ObjectType> kElementKinds[] = {
    {OBJ_TERM, "tm"},        {OBJ_CONCEPT, "ct"},      {OBJ_CONCEPT_VECTOR, "cv"},
    {OBJ_TERM_VECTOR, "tv"}, {OBJ_CLUSTER, "cluster"}, {OBJ_CATEGORY, "category"},
};
// Serves writing only. The OBJ_NONE row comes first, so a kind without a row of its own gets the
// prefix "tm".
constexpr Word<ObjectType> kIdPrefixes[] = {
    {OBJ_NONE, "tm"},           {OBJ_TERM, "t"},
    {OBJ_CONCEPT, "c"},         {OBJ_TYPE, "y"},
    {OBJ_CONCEPT_VECTOR, "cv"}, {OBJ_TERM_VECTOR, "r"},
    {OBJ_CLUSTER, "clr"},       {OBJ_CATEGORY, "cat"},
    {OBJ_DOCUMENT, "d"},        {OBJ_DESCRIPTOR_CONTAINER, "desc"},
};

// Ignores case and takes the first row that fits: "nand" gives BoolOp::NAND, and "xor", which has
// no row, gives BoolOp::OR.
template <class Enum, std::size_t N>
Enum valueOf(const Word<Enum> (&words)[N], std::string_view text) {
    for (const auto& word : words) {
        if (equalsNoCase(word.text, text)) return word.value;
    }
    return words[0].value;
}

template <class Enum, std::size_t N>
std::string wordOf(const Word<Enum> (&words)[N], Enum value) {
    for (const auto& word : words) {
        if (word.value == value) return std::string(word.text);
    }
    return std::string(words[0].text);
}

// Joins all digits wherever they stand, so "cat42" gives 42 and "a1b2" gives 12. A minus sign is
// dropped too, which is why the std::string form of getIDFromString tests for "-1" before it comes
// here.
int numberOfAllDigits(std::string text) {
    std::erase_if(text, [](char c) { return !isAsciiDigit(c); });
    return stringToInt(text);
}

// Adds to what out already holds and keeps order and duplicates: with ids set, "t3 t7 t3" adds 3,
// 7 and 3. The caller supplies readId because narrow and wide texts read their ids differently;
// plain numbers do not use it.
template <class ReadId>
void appendNumbers(std::vector<int>& out, bool ids, std::string_view text, ReadId readId) {
    for (const auto& token : splitString(text, " \t\n\v\f\r"))
        out.push_back(ids ? readId(token) : stringToInt(token));
}

}  // namespace

TextModelRole PlexaMLUtil::TextModelRoleFromStr(const std::string& word) {
    return valueOf(kModelRoles, word);
}
std::string PlexaMLUtil::TextModelRoleToStr(TextModelRole value) { return wordOf(kModelRoles, value); }

BoolOp PlexaMLUtil::boolOpFromStr(const std::string& word) { return valueOf(kBoolOps, word); }
std::string PlexaMLUtil::boolOpToStr(BoolOp value) { return wordOf(kBoolOps, value); }

BoolQualifier PlexaMLUtil::boolQualifierFromStr(const std::string& word) {
    return valueOf(kBoolQualifiers, word);
}
std::string PlexaMLUtil::boolQualifierToStr(BoolQualifier value) { return wordOf(kBoolQualifiers, value); }

BoolStat PlexaMLUtil::boolStatFromStr(const std::string& word) { return valueOf(kBoolStats, word); }
std::string PlexaMLUtil::boolStatToStr(BoolStat value) { return wordOf(kBoolStats, value); }

Scope PlexaMLUtil::scopeFromStr(const std::string& word) { return valueOf(kScopes, word); }
std::string PlexaMLUtil::scopeToStr(Scope value) { return wordOf(kScopes, value); }

TypeAnchor PlexaMLUtil::typeAnchorFromStr(const std::string& word) { return valueOf(kAnchors, word); }
std::string PlexaMLUtil::typeAnchorToStr(TypeAnchor value) { return wordOf(kAnchors, value); }

WildcardPos PlexaMLUtil::wildcardPosFromStr(const std::string& word) { return valueOf(kWildcards, word); }
std::string PlexaMLUtil::wildcardPosToStr(WildcardPos value) { return wordOf(kWildcards, value); }

ObjectType PlexaMLUtil::elemTypeFromStr(const std::string& word) { return valueOf(kElementKinds, word); }
std::string PlexaMLUtil::elemTypeToStr(ObjectType value) { return wordOf(kElementKinds, value); }

std::string PlexaMLUtil::boolOpToString(BoolOp value) {
    return value == BoolOp::NONE ? "NONE" : boolOpToStr(value);
}

std::string PlexaMLUtil::objectTypeToPrefix(ObjectType kind) { return wordOf(kIdPrefixes, kind); }

void PlexaMLUtil::setIDToString(ObjectType kind, int id, std::string& out) {
    setIDToString(objectTypeToPrefix(kind), id, out);
}

void PlexaMLUtil::setIDToString(ObjectType kind, int id, std::u16string& out) {
    setIDToString(objectTypeToPrefix(kind), id, out);
}

// Replaces what out held. An id of -1 becomes, for a term, "t-1", which getIDFromString reads back
// as kNoId.
void PlexaMLUtil::setIDToString(const std::string& prefix, int id, std::string& out) {
    out = prefix + std::to_string(id);
}

void PlexaMLUtil::setIDToString(const std::string& prefix, int id, std::u16string& out) {
    intToString(widenToUtf16(prefix), id, out);
}

// Only a text that is exactly "-1" after its leading letters means no id: "clr-1" leaves "-1" and
// gives kNoId, while "clr12" leaves "12" and goes on to the digits.
int PlexaMLUtil::getIDFromString(const std::string& text) {
    const std::string_view afterPrefix(std::find_if_not(text.begin(), text.end(), isAsciiLetter), text.end());
    return afterPrefix == "-1" ? kNoId : numberOfAllDigits(text);
}

int PlexaMLUtil::getIDFromString(const std::u16string& text) {
    return numberOfAllDigits(narrowFromUtf16(text));
}

void PlexaMLUtil::intToString(int number, std::string& out) { out = std::to_string(number); }

void PlexaMLUtil::intToString(int number, std::u16string& out) { out = intToUtf16String(number); }

void PlexaMLUtil::intToString(const std::u16string& prefix, int number, std::u16string& out) {
    out = prefix + intToUtf16String(number);
}

// The lambda picks the std::string overload; from the bare name of an overloaded function ReadId
// could not be deduced.
void PlexaMLUtil::breakApartTuple(std::vector<int>& out, bool ids, const std::string& text) {
    appendNumbers(out, ids, text, [](const std::string& token) { return getIDFromString(token); });
}

void PlexaMLUtil::breakApartTuple(std::vector<int>& out, bool ids, const std::u16string& text) {
    // The narrowed text is a temporary that lives until the call ends, so the view that
    // appendNumbers gets stays valid.
    appendNumbers(out, ids, narrowFromUtf16(text), numberOfAllDigits);
}

}  // namespace OVEX
