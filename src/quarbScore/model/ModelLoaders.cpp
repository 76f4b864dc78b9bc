/*
 * Fills the score tables from a text model: terms, types and concepts first, then the category
 * tree, whose categories are linked in both directions with the terms and types that their rules
 * name. The loaders meet in lookup(), which leads from an id to its record, so one loader can
 * complete or extend what another began. Categories depend on the terms being loaded, because the
 * type of a concept's term is read from the term's record.
 */
#include "quarbScore/model/ModelLoaders.h"

#include <algorithm>

#include "common/messages/Messages.h"
#include "quarbScore/model/ModelGroups.h"

namespace OVEX::qscore {
namespace {

constexpr const char* kMissingName = "xxxxxxxxxxx";

/// Enters a term or type in the category's lists, and the category in the term's or type's.
template <typename Record>
void link(Record& record, Category& category, std::vector<Record*> Descriptors::*list) {
    category.enter(record, list);
    // The record gains the category's whole lineage but only the category's own container. Both
    // lists are appended to as they are, so a second mention adds the same entries again. The
    // container must be set before this runs.
    const std::vector<Category*> lineage = category.lineage();
    record.categories.insert(record.categories.end(), lineage.begin(), lineage.end());
    record.containers.push_back(category.container);
}

void refuseCycle(const Category& child, Category& parent) {
    // Records are compared, not ids: equal ids lead to the same record, so a category that repeats
    // an ancestor's id is that ancestor.
    const std::vector<Category*> ancestors = parent.lineage();
    if (std::find(ancestors.begin(), ancestors.end(), &child) == ancestors.end()) return;
    throw engineError(kInvalidModelCode, kScoreManagerSource,
                      ": category " + std::to_string(child.id) + " shares its id with an ancestor");
}

}  // namespace

void TermLoader::load() const {
    for (const auto& group : leadTermGroups(model)) {
        for (const auto& term : objectsOf<Term_>(group->elements)) {
            // The type comes from the group, so a term that stands in two groups keeps the type of
            // the later one.
            tables.terms.lookup(term->getID(), term->getForm()).typeId = group->getType();
        }
    }
    // Set after the groups, so the placeholder has this type id even if a group holds a term with
    // the same id.
    tables.terms.lookup(kMissingId, kMissingName).typeId = kMissingId;
}

void TypeLoader::load() const {
    for (const auto& container : model.typeContainers) {
        for (const auto& type : container->types) tables.types.lookup(type->getID()).name = type->getName();
    }
    tables.types.lookup(kMissingId).name = kMissingName;

    for (const auto& group : leadTermGroups(model)) {
        for (const auto& term : objectsOf<Term_>(group->elements)) {
            // Looked up by the group's type, which need not be among the types named above; such a
            // type keeps its terms but gets no name here.
            Type& type = tables.types.lookup(group->getType());
            type.terms.push_back(&tables.terms.lookup(term->getID()));
            ++type.breadth;
        }
    }
}

void ConceptLoader::load() const {
    const auto holdsConcepts = [](const lexGroup_& group) {
        return group.getGroupObjectType() == OBJ_CONCEPT;
    };
    for (const auto& group : groupsOf(model, holdsConcepts)) {
        for (const auto& source : objectsOf<Concept_>(group->elements)) {
            std::vector<Term*>& terms = tables.concepts.lookup(source->getID()).terms;
            for (const int id : source->termIds) terms.push_back(&tables.terms.lookup(id));
            makeTermSet(terms);
        }
    }
}

void CategoryLoader::load() {
    for (const auto& group : taxonomyGroups(model_)) {
        for (const auto& root : objectsOf<Category_>(group->elements)) addTree(*root, nullptr, 1);
    }
}

void CategoryLoader::addTree(const Category_& source, Category* parent, int depth) {
    checkNesting(depth);
    Category& category = tables_.categories.lookup(source.getID());
    if (parent) {
        // Has to come before the parent link is set, or a repeated id would make the category its
        // own ancestor.
        refuseCycle(category, *parent);
        category.parent = parent;
    }
    category.name = source.getName();
    // Built from the parent's finished path, so a parent is filled in before its children: B below
    // A gives A/B.
    category.path = parent ? parent->path + '/' + category.name : category.name;
    category.code = source.getCode();
    // Needed before any rule is visited, because link() copies the container into terms and types.
    category.container = &tables_.containers.lookup(category.id);
    category.container->category = &category;

    for (const auto& child : source.subCategories) addTree(*child, &category, depth + 1);
    for (const auto& rule : source.descriptorContainers) addDescriptors(*rule, category, 1);
}

void CategoryLoader::addDescriptors(const DescriptorContainer_& rule, Category& category, int depth) {
    checkNesting(depth);
    // Nothing inside a sequence is linked with the category, nested containers included;
    // CodedRules still compiles the rule itself.
    if (rule.getBoolOp() == BoolOp::SEQUENCE) return;

    for (const auto& element : rule.descriptors) {
        if (const auto* nested = dynamic_cast<const DescriptorContainer_*>(element.get())) {
            addDescriptors(*nested, category, depth + 1);
        } else if (const auto* descriptor = dynamic_cast<const Descriptor_*>(element.get())) {
            const int id = descriptor->getRefObjectID();
            switch (descriptor->getRefObjectType()) {
                case OBJ_TERM: link(tables_.terms.lookup(id), category, &Descriptors::terms); break;
                case OBJ_TYPE: link(tables_.types.lookup(id), category, &Descriptors::types); break;
                case OBJ_CONCEPT: addConcept(id, category); break;
                // Substrings, among others, create no link here.
                default: break;
            }
        }
    }
}

void CategoryLoader::addConcept(int id, Category& category) {
    const auto source = findConcept(model_, id);
    // Leaves before the lookup below, so an unknown concept gets no record from this call.
    if (!source) return;

    std::vector<Term*>& terms = tables_.concepts.lookup(id).terms;
    for (const int termId : source->termIds) {
        Term& term = tables_.terms.lookup(termId);
        terms.push_back(&term);
        link(term, category, &Descriptors::terms);
        // The type enters the category's list only. Unlike a type that a rule names itself, it
        // does not get the category in its own lists.
        category.enter(tables_.types.lookup(term.typeId), &Descriptors::types);
    }
    // ConceptLoader, or an earlier rule that names the concept, may have filled this list already,
    // so the terms just appended can repeat and the list is made a set again.
    makeTermSet(terms);
}

}  // namespace OVEX::qscore
