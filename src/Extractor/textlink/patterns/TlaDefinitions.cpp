/*
 * Fills the definitions from a resource in an order that the later steps rely on. Type names come
 * first, because macro and pattern texts are joined with the names known when they are made;
 * macros precede the sets, because a pattern looks up the types of its parts when it is built.
 * Once everything is in, the patterns are expanded and the references left in them are resolved to
 * types or variables, or reported. An ExpansionError from a pattern passes through to the caller
 * of read.
 */
#include "Extractor/textlink/patterns/TlaDefinitions.h"

#include "Extractor/textlink/sentences/Sentence.h"
#include "common/Iterators.h"
#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

void readVariable(const IVyrmResourceTlaVariable& source, TlaDefinitions& definitions) {
    Variable variable{source.getName()};
    // A copy and not a reference, since the result may refer to variable.name, which is moved away
    // below.
    const std::string key = definitions.macros.formOfTypeName(variable.name);
    forEach(source.createWordsIterator(), [&](const std::string& entry) { variable.addWords(entry); });
    forEach(source.createTypesIterator(), [&](int typeId) {
        if (typeId == kNoTypeId) return;
        // Of several types the last one stays in the variable, while each of them gets a token
        // name unless it already has one.
        variable.typeId = typeId;
        definitions.tokenNames.emplace(typeId, key);
    });
    definitions.variables.emplace(key, std::move(variable));
}

void readSets(const IVyrmResource& resource, TlaDefinitions& definitions) {
    unsigned order = 0;
    forEach(resource.createTlaSetsIterator(), [&](const IVyrmResourceTlaSet* set) {
        const std::string setName = set->getName();
        forEach(set->createPatternsIterator(), [&](const IVyrmResourceTlaPattern* source) {
            // The number runs on from set to set: with sets of three and two patterns, the second
            // set has 4 and 5.
            Pattern pattern(++order, definitions.macros, setName, source->getName(), source->getValue());
            forEach(source->createOutputsIterator(),
                    [&](const std::string& text) { pattern.addOutput(OutputList::Relations, text); });
            forEach(source->createOutputDicsIterator(),
                    [&](const std::string& text) { pattern.addOutput(OutputList::Dictionary, text); });
            definitions.sets[setName].addPattern(source->getSetName(), std::move(pattern));
        });
    });
}

/// A reference to a type makes a variable of that type.
void resolveReference(const std::string& name, const IVyrmResource& resource, TlaDefinitions& definitions) {
    const std::string& typeName = definitions.macros.typeNameOfForm(name);
    int typeId = resource.getUniqTypeIdByName(typeName);
    if (const auto variable = definitions.variables.find(typeName);
        typeId == kNoTypeId && variable != definitions.variables.end()) {
        typeId = variable->second.typeId;
    }
    if (typeId != kNoTypeId) {
        definitions.tokenNames.emplace(typeId, name);
        // A variable already stored under this name is left as it is, with its words.
        definitions.variables.emplace(name, Variable{name, {}, typeId});
    } else if (!definitions.variables.contains(name) && !definitions.macros.findMacro(name) &&
               name != kCommaName) {
        reportMessage(resource.getCallback(), 0, StatusMessage::kWarning,
                      "TLA macro/variable \"" + name + "\" is not defined");
    }
}

}  // namespace

void Variable::addWords(std::string_view entry) {
    // "a|b|c" adds three words; further entries add to those already there.
    for (std::string& word : splitString(entry, "|")) words.push_back(std::move(word));
}

void TlaDefinitions::read(const IVyrmResource& resource) {
    std::unordered_map<int, std::string> typeNames;
    forEach(resource.createTypeIterator(), [&](const IVyrmResourceType* type) {
        macros.addTypeName(type->getName());
        if (type->getId() != kNoTypeId) typeNames.emplace(type->getId(), type->getName());
    });
    forEach(resource.createTlaMacrosIterator(), [&](const IVyrmResourceTlaMacro* macro) {
        // The macro's type id is what getLanguage() returns.
        macros.addMacro(macro->getName(), macro->getValue(), macro->getLanguage());
    });
    forEach(resource.createTlaVariablesIterator(),
            [&](const IVyrmResourceTlaVariable* variable) { readVariable(*variable, *this); });
    readSets(resource, *this);

    // Being a set, it has each name resolved once, so an undefined name used in many patterns
    // gives one warning.
    std::set<std::string> references;
    for (const auto& set : sets) {
        for (const auto& pattern : set.second.getPatterns()) pattern.second.collectReferences(references);
    }
    for (const std::string& name : references) resolveReference(name, resource, *this);
    // The resource's own type names serve only when neither variables nor references have named a
    // type.
    if (tokenNames.empty()) tokenNames = std::move(typeNames);
}

}  // namespace OVEX
