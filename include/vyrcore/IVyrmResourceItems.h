// What a resource hands out: types, entity definitions and text-link definitions, and the iterators
// over them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/Export.h"
#include "plexaml/Enumerations.h"
#include "vyrcore/TypeIds.h"

namespace OVEX {

/// The protocol of every resource iterator. The caller deletes the iterator, at the latest with its
/// resource. An item stays the iterator's and is valid until the following next().
template <class Item>
class OVEX_API IVyrmResourceIterator {
public:
    virtual ~IVyrmResourceIterator() = default;
    /// Whether an item remains: ask before each next().
    virtual bool hasMore() = 0;
    virtual Item next() = 0;
};

class OVEX_API IVyrmResourceStringsIterator : public IVyrmResourceIterator<const std::string&> {};

/// Answers -1 past the end.
class OVEX_API IVyrmResourceIntsIterator : public IVyrmResourceIterator<int> {};

/// The types that every native resource knows, besides kUnknownTypeId.
constexpr int kOrganizationTypeId = 10001;
constexpr int kProductTypeId = 10002;
constexpr int kPersonTypeId = 10003;
constexpr int kLocationTypeId = 10004;

/// A term of a type's lists, with the inflection and the anchor that apply to it.
struct OVEX_API VyrmResourceTypeTerm {
    explicit VyrmResourceTypeTerm(std::string text, int inflection = 0, TypeAnchor position = TypeAnchor::A)
        : term(std::move(text)), inflect(inflection), anchor(position) {}

    bool operator==(const VyrmResourceTypeTerm&) const = default;

    std::string term;
    int inflect;
    TypeAnchor anchor;
};

class OVEX_API IVyrmResourceType {
public:
    virtual ~IVyrmResourceType() = default;
    virtual int getId() const = 0;
    virtual const std::string& getName() const = 0;
    virtual const std::string& getCode() const = 0;
    virtual const std::string& getColor() const = 0;
    /// The parts of speech.
    virtual const std::string& getPoses() const = 0;
    virtual bool isNonLing() const = 0;
    virtual bool isUserDefined() const = 0;
    /// Whether extraction is to load the two term lists.
    virtual bool hasTerms() const = 0;
    virtual int getInflect() const = 0;
    virtual TypeAnchor getAnchor() const = 0;
    /// Replaces `terms` by the words that give their type to a longer term.
    virtual void getKeywordTerms(std::vector<VyrmResourceTypeTerm>& terms) const = 0;
    /// Replaces `terms` by the whole terms of this type.
    virtual void getAddedTerms(std::vector<VyrmResourceTypeTerm>& terms) const = 0;
};
class OVEX_API IVyrmResourceTypeIterator : public IVyrmResourceIterator<const IVyrmResourceType*> {};

/// A term whose type is imposed, whatever extraction finds.
class OVEX_API IVyrmResourceForcedTypeTerm {
public:
    virtual ~IVyrmResourceForcedTypeTerm() = default;
    virtual const std::string& getTerm() const = 0;
    virtual int getTypeId() const = 0;
};
class OVEX_API IVyrmResourceForcedTypeTermIterator
    : public IVyrmResourceIterator<const IVyrmResourceForcedTypeTerm*> {};

/// Something recognised by its shape rather than by a dictionary: a date, an amount, an address.
class OVEX_API IVyrmResourceNonLingEntity {
public:
    virtual ~IVyrmResourceNonLingEntity() = default;
    virtual const std::string& getName() const = 0;
    /// The id of the entity's type.
    virtual int getId() const = 0;
    virtual const std::string& getCode() const = 0;
    virtual const std::string& getPoses() const = 0;
};
class OVEX_API IVyrmResourceNonLingEntityIterator
    : public IVyrmResourceIterator<const IVyrmResourceNonLingEntity*> {};

/// A named piece of regular expression that the entities share.
class OVEX_API IVyrmResourceRegexpMacro {
public:
    virtual ~IVyrmResourceRegexpMacro() = default;
    virtual std::string getName() const = 0;
    virtual std::string getValue() const = 0;
};
class OVEX_API IVyrmResourceRegexpMacroIterator
    : public IVyrmResourceIterator<const IVyrmResourceRegexpMacro*> {};

/// One setting of an entity's regular expressions.
class OVEX_API IVyrmResourceNonLingRegexp {
public:
    virtual ~IVyrmResourceNonLingRegexp() = default;
    virtual std::string getName() const = 0;
    virtual std::string getValue() const = 0;
};
class OVEX_API IVyrmResourceNonLingRegexpIterator
    : public IVyrmResourceIterator<const IVyrmResourceNonLingRegexp*> {};

/// One line of the definitions by which an entity's text is normalized.
class OVEX_API IVyrmResourceNonLingNormalization {
public:
    virtual ~IVyrmResourceNonLingNormalization() = default;
    virtual const std::string& getDefinition() const = 0;
};
class OVEX_API IVyrmResourceNonLingNormalizationIterator
    : public IVyrmResourceIterator<const IVyrmResourceNonLingNormalization*> {};

/// One text of a named list for the Japanese analyser.
class OVEX_API IVyrmResourceNttData {
public:
    virtual ~IVyrmResourceNttData() = default;
    virtual const std::string& getValue() const = 0;
};
class OVEX_API IVyrmResourceNttDataIterator : public IVyrmResourceIterator<const IVyrmResourceNttData*> {};

/// A named list of words and types that text-link patterns refer to.
class OVEX_API IVyrmResourceTlaVariable {
public:
    virtual const std::string& getName() const = 0;
    virtual IVyrmResourceStringsIterator* createWordsIterator() const = 0;
    /// Yields type ids; kNoTypeId stands for a code that names no type.
    virtual IVyrmResourceIntsIterator* createTypesIterator() const = 0;

protected:
    ~IVyrmResourceTlaVariable() = default;
};
class OVEX_API IVyrmResourceTlaVariablesIterator
    : public IVyrmResourceIterator<const IVyrmResourceTlaVariable*> {};

class OVEX_API IVyrmResourceTlaMacro {
public:
    virtual std::string getName() const = 0;
    virtual std::string getValue() const = 0;
    /// Despite its name, the id of the one type that the macro's group refers to, or kNoTypeId.
    virtual int getLanguage() const = 0;

protected:
    ~IVyrmResourceTlaMacro() = default;
};
class OVEX_API IVyrmResourceTlaMacrosIterator : public IVyrmResourceIterator<const IVyrmResourceTlaMacro*> {};

class OVEX_API IVyrmResourceTlaPattern {
public:
    virtual std::string getName() const = 0;
    virtual std::string getValue() const = 0;
    /// The key that orders the patterns of a set.
    virtual std::string getSetName() const = 0;
    virtual IVyrmResourceStringsIterator* createOutputsIterator() const = 0;
    virtual IVyrmResourceStringsIterator* createOutputDicsIterator() const = 0;

protected:
    ~IVyrmResourceTlaPattern() = default;
};
class OVEX_API IVyrmResourceTlaPatternsIterator
    : public IVyrmResourceIterator<const IVyrmResourceTlaPattern*> {};

class OVEX_API IVyrmResourceTlaSet {
public:
    virtual std::string getName() const = 0;
    virtual IVyrmResourceTlaPatternsIterator* createPatternsIterator() const = 0;

protected:
    ~IVyrmResourceTlaSet() = default;
};
class OVEX_API IVyrmResourceTlaSetsIterator : public IVyrmResourceIterator<const IVyrmResourceTlaSet*> {};

}  // namespace OVEX
