#pragma once

#include <string>

#include "common/Export.h"

namespace OVEX {

class IVyrmConceptIterator;
class VyrmConcept;
class VyrmDico;

/// Gives each concept of a dictionary a lead term, the concept that stands for its group.
/// Nothing else may use the dictionary during a call.
class OVEX_API IVyrmGrouping {
public:
    IVyrmGrouping() = default;
    IVyrmGrouping(const IVyrmGrouping&) = default;
    IVyrmGrouping& operator=(const IVyrmGrouping&) = default;
    virtual ~IVyrmGrouping();

    virtual void reserved1() = 0;
    virtual void reserved2() = 0;
    virtual void reserved3() = 0;
    virtual void reserved4() = 0;

    /// Groups by synonym rules, hyphens, keys and person names, then drops excluded terms and rare groups.
    /// A further call first undoes the previous one. Throws CException 0 when cancelled; the concepts then
    /// keep what the finished steps gave them.
    virtual void group() = 0;

    // The three file operations do not report a file that cannot be opened.
    /// Writes "form, tab, lead term" for each extracted term that follows another.
    virtual void writeConcepts(const std::string& path) = 0;
    /// Writes "form, tab, tab, type id" for everything in the dictionary.
    virtual void writeTypes(const std::string& path) = 0;
    /// Sets the lead terms that writeConcepts() wrote; the other concepts lead themselves.
    virtual void loadGroups(const std::string& path) = 0;

    /// The caller deletes the iterator.
    virtual IVyrmConceptIterator* createConceptIterator(bool withExcluded) = 0;
    /// The concept whose form is the whole of `text`, or null.
    virtual VyrmConcept* findConcept(const std::string& text) = 0;
    virtual void* reserved11() = 0;
};

class OVEX_API VyrmGroupingFactory {
public:
    /// A new grouping, which the caller deletes before the dictionary. The int is not read.
    static IVyrmGrouping* createVyrmGrouping(VyrmDico& dico, int);
};

}  // namespace OVEX
