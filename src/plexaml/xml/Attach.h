/*
 * Links each newly read object into the document tree, with one overload of attach for each class
 * of object. Place carries the document and the parent, and finds out the parent's class at run
 * time, so an overload can name several possible parents and only a fitting one takes effect. Some
 * overloads also copy values from the parent or mark the object by where it stands. A parent must
 * therefore have its own type and role before its children are attached, and siblings must come in
 * document order, since lists are appended to.
 */
#pragma once

// Where the reader puts a new object, given the container that it stands in. Under a parent that does not
// take it, an object is attached nowhere.

#include "plexaml/PlexaML.h"

namespace OVEX {

struct Place {
    PlexaML& document;
    /// Null directly under the root.
    Object_* parent;

    template <class Parent>
    Parent* parentIf() const {
        // A cast of null gives null, so directly under the root no parent class fits and append
        // does nothing.
        return dynamic_cast<Parent*>(parent);
    }

    /// Appends to one of the parent's lists, if the parent is of the class that has the list.
    template <class Parent, class List, class Object>
    void append(List Parent::*list, const Object& object) const {
        // The parent class follows from the member pointer, so a caller names just the list.
        if (auto* holder = parentIf<Parent>()) (holder->*list).push_back(object);
    }
};

// The parent plays no part for a model, a score or a service: they go to the document wherever
// they stand.
inline void attach(const boost::shared_ptr<TextModel_>& model, const Place& place) {
    place.document.setTextModel(model);
}

inline void attach(const boost::shared_ptr<TextScore_>& score, const Place& place) {
    place.document.setTextScore(score);
}

inline void attach(const boost::shared_ptr<TextService_>& service, const Place& place) {
    place.document.textServices.push_back(service);
}

inline void attach(const boost::shared_ptr<TypeContainer_>& container, const Place& place) {
    // Only here does the root itself take the container. The append below then finds a null parent
    // and adds nothing.
    if (place.parent == nullptr) place.document.typeContainers.push_back(container);
    place.append(&TextService_::typeContainers, container);
}

inline void attach(const boost::shared_ptr<Type_>& type, const Place& place) {
    place.append(&TypeContainer_::types, type);
}

inline void attach(const boost::shared_ptr<ParameterContainer_>& container, const Place& place) {
    // Must come before setView, which renames the element to "view". In the other order a view
    // would end up named "parameters".
    container->setElementName("parameters");
    place.append(&TextService_::parameterContainers, container);
    if (auto* model = place.parentIf<TextModel_>()) {
        container->setObjectType(OBJ_VIEW);
        model->setView(container);
    }
}

inline void attach(const boost::shared_ptr<Parameter_>& parameter, const Place& place) {
    place.append(&ParameterContainer_::parameters, parameter);
}

inline void attach(const boost::shared_ptr<Report_>& report, const Place& place) {
    place.append(&TextService_::reports, report);
}

// A group stands either directly in a service or nested in another group, and the parent's class
// picks the list.
inline void attach(const boost::shared_ptr<defGroup_>& group, const Place& place) {
    place.append(&TextService_::defGroups, group);
    place.append(&defGroup_::defGroups, group);
}

inline void attach(const boost::shared_ptr<Def_>& def, const Place& place) {
    place.append(&defGroup_::defs, def);
}

inline void attach(const boost::shared_ptr<lexGroup_>& group, const Place& place) {
    place.append(&TextService_::lexGroups, group);
    place.append(&TextModel_::lexGroups, group);
    place.append(&TextScore_::lexGroups, group);
    if (auto* cluster = place.parentIf<Cluster_>()) {
        // The order of reading decides the slot: the first group becomes number 1, and any later
        // one goes to number 2.
        if (cluster->getLexGroup1()) {
            cluster->setLexGroup2(group);
        } else {
            cluster->setLexGroup1(group);
        }
    }
}

inline void attach(const boost::shared_ptr<Term_>& term, const Place& place) {
    auto* group = place.parentIf<lexGroup_>();
    // Outside a group there is no type to take over, so the term is left unchanged.
    if (group == nullptr) return;
    // Type and pseudo flag come from the group as it is now. A type or role set on the group later
    // does not reach the terms already attached.
    term->setType(group->getType());
    term->setIsPseudoTerm(group->hasRole(kPseudoTermsRole));
    group->elements.push_back(term);
}

inline void attach(const boost::shared_ptr<Concept_>& element, const Place& place) {
    place.append(&lexGroup_::elements, element);
}

inline void attach(const boost::shared_ptr<TermVector_>& relation, const Place& place) {
    place.append(&lexGroup_::elements, relation);
}

inline void attach(const boost::shared_ptr<ConceptVector_>& relation, const Place& place) {
    place.append(&lexGroup_::elements, relation);
}

inline void attach(const boost::shared_ptr<Cluster_>& cluster, const Place& place) {
    place.append(&lexGroup_::elements, cluster);
}

// A nested category goes only into its parent's subCategories, which is why a walk over a group's
// elements, as in topLevelRules, does not meet it.
inline void attach(const boost::shared_ptr<Category_>& category, const Place& place) {
    place.append(&Category_::subCategories, category);
    place.append(&lexGroup_::elements, category);
}

inline void attach(const boost::shared_ptr<DescriptorContainer_>& rule, const Place& place) {
    place.append(&Category_::descriptorContainers, rule);
    // Nested rules share this list with plain operands, so code that walks it has to tell the two
    // apart by class, as getTypeDescriptors does.
    place.append(&DescriptorContainer_::descriptors, rule);
}

inline void attach(const boost::shared_ptr<Descriptor_>& operand, const Place& place) {
    place.append(&DescriptorContainer_::descriptors, operand);
}

inline void attach(const boost::shared_ptr<Index_>& index, const Place& place) {
    // A model or a score has one index, so it is set and not appended.
    if (auto* model = place.parentIf<TextModel_>()) model->setIndex(index);
    if (auto* score = place.parentIf<TextScore_>()) score->setIndex(index);
}

inline void attach(const boost::shared_ptr<File_>& file, const Place& place) {
    place.append(&Index_::files, file);
}

inline void attach(const boost::shared_ptr<Document_>& document, const Place& place) {
    place.append(&File_::docs, document);
}

inline void attach(const boost::shared_ptr<Segment_>& segment, const Place& place) {
    place.append(&Document_::segments, segment);
}

// A match can belong to a single segment or to the index as a whole; the parent's class decides.
inline void attach(const boost::shared_ptr<Match_>& match, const Place& place) {
    place.append(&Segment_::matches, match);
    place.append(&Index_::matches, match);
}

inline void attach(const boost::shared_ptr<LocalRefObject_>& reference, const Place& place) {
    place.append(&Segment_::refs, reference);
    place.append(&Match_::refs, reference);
}

}  // namespace OVEX
