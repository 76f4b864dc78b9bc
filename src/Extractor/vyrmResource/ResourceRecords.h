// The items of both kinds of resource. A resource reads its source into lists of these plain records
// and hands them out through a RecordIterator.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Extractor/vyrmResource/RecordIterator.h"

namespace OVEX {

// Owns its term, so it does not depend on the source it was read from. The reference from
// getTerm() lasts as long as the record.
class VyrmResourceForcedTypeTerm final : public IVyrmResourceForcedTypeTerm {
public:
    VyrmResourceForcedTypeTerm(std::string term, int typeId) : term_(std::move(term)), typeId_(typeId) {}

    const std::string& getTerm() const override { return term_; }
    int getTypeId() const override { return typeId_; }

private:
    std::string term_;
    int typeId_;
};

// Holds copies of its four values, fixed at construction; there are no setters, so an iterator can
// share such records without their changing underneath.
class VyrmResourceNonLingEntity final : public IVyrmResourceNonLingEntity {
public:
    VyrmResourceNonLingEntity(std::string name, int id, std::string code, std::string poses)
        : name_(std::move(name)), id_(id), code_(std::move(code)), poses_(std::move(poses)) {}

    const std::string& getName() const override { return name_; }
    int getId() const override { return id_; }
    const std::string& getCode() const override { return code_; }
    const std::string& getPoses() const override { return poses_; }

private:
    std::string name_;
    int id_;
    std::string code_;
    std::string poses_;
};

/// The name and the value that several interfaces have in common.
template <class Interface>
class NamedValue : public Interface {
public:
    // Takes both strings by value and moves them in, so a caller that passes temporaries pays for
    // no extra copy. The order matters, since both parameters have the same type and a swap would
    // compile.
    NamedValue(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}

    // Returned by value, unlike the references of the records above, so the text stays usable
    // after the record is gone.
    std::string getName() const override { return name_; }
    std::string getValue() const override { return value_; }

private:
    std::string name_;
    std::string value_;
};

using VyrmResourceRegexpMacroImp = NamedValue<IVyrmResourceRegexpMacro>;
using VyrmResourceNonLingRegexpImp = NamedValue<IVyrmResourceNonLingRegexp>;

// Carries one whole definition as text and does not parse or check it, so an empty definition is
// kept as it is.
class VyrmResourceNonLingNormalizationImp final : public IVyrmResourceNonLingNormalization {
public:
    explicit VyrmResourceNonLingNormalizationImp(std::string definition)
        : definition_(std::move(definition)) {}

    const std::string& getDefinition() const override { return definition_; }

private:
    std::string definition_;
};

// The constructor is explicit, so a plain string does not turn into a record unnoticed.
class VyrmResourceNttDataImp final : public IVyrmResourceNttData {
public:
    explicit VyrmResourceNttDataImp(std::string value) : value_(std::move(value)) {}

    const std::string& getValue() const override { return value_; }

private:
    std::string value_;
};

// Keeps its words in a shared list and its type ids in a plain vector. Either way an iterator it
// creates stays usable after the variable is destroyed, because it shares the one and copies the
// other.
class VyrmResourceTlaVariableImp final : public IVyrmResourceTlaVariable {
public:
    VyrmResourceTlaVariableImp(std::string name, std::vector<std::string> words, std::vector<int> typeIds)
        : name_(std::move(name)), words_(shareRecords(std::move(words))), typeIds_(std::move(typeIds)) {}

    const std::string& getName() const override { return name_; }
    // Each call gives a new iterator at the first word, which the caller deletes. The words
    // themselves are not copied.
    IVyrmResourceStringsIterator* createWordsIterator() const override {
        return newIterator<IVyrmResourceStringsIterator>(words_);
    }
    IVyrmResourceIntsIterator* createTypesIterator() const override {
        // The vector is passed by value, so each call copies the ids. Past the end the iterator
        // answers kNoTypeId, so hasMore() is the way to tell the end from a stored id of that
        // value.
        return newIterator<IVyrmResourceIntsIterator>(typeIds_);
    }

private:
    std::string name_;
    SharedRecords<std::string> words_;
    std::vector<int> typeIds_;
};

// Adds one number to the name and value of NamedValue, fixed at construction like them.
class VyrmResourceTlaMacroImp final : public NamedValue<IVyrmResourceTlaMacro> {
public:
    VyrmResourceTlaMacroImp(std::string name, std::string value, int typeId)
        : NamedValue(std::move(name), std::move(value)), typeId_(typeId) {}

    int getLanguage() const override { return typeId_; }

private:
    int typeId_;
};

// Must stay copyable or movable, because VyrmResourceTlaSetImp stores patterns by value in a
// vector.
class VyrmResourceTlaPatternImp final : public NamedValue<IVyrmResourceTlaPattern> {
public:
    VyrmResourceTlaPatternImp(std::string name, std::string value, std::string order,
                              std::vector<std::string> outputs, std::vector<std::string> outputDics)
        : NamedValue(std::move(name), std::move(value)),
          order_(std::move(order)),
          outputs_(std::move(outputs)),
          outputDics_(std::move(outputDics)) {}

    std::string getSetName() const override { return order_; }
    IVyrmResourceStringsIterator* createOutputsIterator() const override {
        // Copies the outputs for each iterator, so its texts do not depend on the pattern, but
        // they end when the iterator is deleted.
        return newIterator<IVyrmResourceStringsIterator>(outputs_);
    }
    IVyrmResourceStringsIterator* createOutputDicsIterator() const override {
        return newIterator<IVyrmResourceStringsIterator>(outputDics_);
    }

private:
    std::string order_;
    std::vector<std::string> outputs_;
    std::vector<std::string> outputDics_;
};

// Owns its patterns through a shared list, so copying a set copies its name and shares the
// patterns.
class VyrmResourceTlaSetImp final : public IVyrmResourceTlaSet {
public:
    VyrmResourceTlaSetImp(std::string name, std::vector<VyrmResourceTlaPatternImp> patterns)
        : name_(std::move(name)), patterns_(shareRecords(std::move(patterns))) {}

    std::string getName() const override { return name_; }
    // The iterator answers pointers into the shared list. They stay valid while the set, a copy of
    // it or an iterator over it still exists, and the caller must not delete them.
    IVyrmResourceTlaPatternsIterator* createPatternsIterator() const override {
        return newIterator<IVyrmResourceTlaPatternsIterator>(patterns_);
    }

private:
    std::string name_;
    SharedRecords<VyrmResourceTlaPatternImp> patterns_;
};

}  // namespace OVEX
