// PlexaML::getObjects. The order of its result matters: where two objects have one id, the first is found.

#include "plexaml/PlexaML.h"

namespace OVEX {
namespace {

// Elements of these kinds are taken as they are. Categories are missing here because each stands
// for a whole tree, which addElements() unfolds.
constexpr int kPlainElements = OBJ_TERM | OBJ_CONCEPT | OBJ_CONCEPT_VECTOR | OBJ_TERM_VECTOR | OBJ_CLUSTER;
constexpr int kRuleItems = OBJ_DESCRIPTOR | OBJ_DESCRIPTOR_CONTAINER;
constexpr int kIndexContents = OBJ_FILE | OBJ_DOCUMENT | OBJ_SEGMENT | OBJ_MATCH;

template <class List, class More>
void append(List& list, const More& more) {
    // `more` must not be `list` itself, as insert() needs a range from outside the container.
    list.insert(list.end(), more.begin(), more.end());
}

/// The lists of a document, as far as they belong to an owner.
class Parts {
public:
    // OBJ_NONE as the owner stands for the whole document. The document is held by reference and
    // has to outlive this object.
    Parts(const PlexaML& document, ObjectType owner) : document_(document), owner_(owner) {}

    // Text model, services, text score: this order carries over to the elements that getObjects()
    // returns.
    SharedList<lexGroup_> lexGroups() const {
        SharedList<lexGroup_> groups;
        if (const auto model = textModel()) append(groups, model->lexGroups);
        append(groups, ofServices(&TextService_::lexGroups));
        if (const auto score = textScore()) append(groups, score->lexGroups);
        return groups;
    }

    SharedList<Index_> indexes() const {
        SharedList<Index_> indexes;
        if (const auto model = textModel(); model && model->getIndex()) indexes.push_back(model->getIndex());
        if (const auto score = textScore(); score && score->getIndex()) indexes.push_back(score->getIndex());
        return indexes;
    }

    SharedList<ParameterContainer_> parameterContainers() const {
        auto containers = ofServices(&TextService_::parameterContainers);
        // The view is a parameter container as well and goes last. It is included for the owner
        // OBJ_VIEW, not for OBJ_TEXTMODEL, although the text model holds it.
        if (includes(OBJ_VIEW) && view()) containers.push_back(view());
        return containers;
    }

    SharedList<TypeContainer_> typeContainers() const {
        SharedList<TypeContainer_> containers;
        // The document's own containers belong to no part, so they appear only when no owner is
        // given. With OBJ_TEXTSERVICE the result has those of the services, with OBJ_TEXTMODEL it
        // is empty.
        if (owner_ == OBJ_NONE) containers = document_.typeContainers;
        append(containers, ofServices(&TextService_::typeContainers));
        return containers;
    }

    // The member pointer selects which list to join, so one loop serves each kind of list that
    // services hold. The result is a new list that shares the objects.
    template <class T>
    SharedList<T> ofServices(SharedList<T> TextService_::*list) const {
        SharedList<T> objects;
        if (!includes(OBJ_TEXTSERVICE)) return objects;
        for (const auto& service : document_.textServices) append(objects, *service.*list);
        return objects;
    }

    // Pays no heed to the owner, so callers that care have to test it, as parameterContainers()
    // does.
    boost::shared_ptr<ParameterContainer_> view() const {
        const auto model = document_.getTextModel();
        return model ? model->getView() : nullptr;
    }

private:
    bool includes(ObjectType part) const { return owner_ == OBJ_NONE || owner_ == part; }
    boost::shared_ptr<TextModel_> textModel() const {
        return includes(OBJ_TEXTMODEL) ? document_.getTextModel() : nullptr;
    }
    boost::shared_ptr<TextScore_> textScore() const {
        return includes(OBJ_TEXTSCORE) ? document_.getTextScore() : nullptr;
    }

    const PlexaML& document_;
    ObjectType owner_;
};

/// Walks lists, and keeps what the mask asks for.
class Collector {
public:
    Collector(int mask, ObjectList& objects) : mask_(mask), objects_(objects) {}

    bool wants(int kinds) const { return (mask_ & kinds) != 0; }

    template <class T>
    void add(ObjectType kind, const boost::shared_ptr<T>& object) {
        // A missing part, such as a document without a text model, is skipped, so no null enters
        // the result.
        if (object && wants(kind)) objects_.push_back(object);
    }

    template <class T>
    void add(ObjectType kind, const SharedList<T>& objects) {
        if (wants(kind)) append(objects_, objects);
    }

    void addElements(const lexGroup_& group) {
        for (const auto& element : group.elements) {
            const ObjectType kind = element->getObjectType();
            if ((kind & kPlainElements) != 0) {
                // The element's own kind is tested against the mask, so a group with mixed content
                // yields just what was asked for.
                add(kind, element);
            } else if (const auto category = boost::dynamic_pointer_cast<Category_>(element)) {
                addCategoryTree(category);
            }
        }
    }

    void addContents(const Index_& index) {
        // Goes depth first: each file is followed by its documents, and each document by its
        // segments, before the next file starts.
        for (const auto& file : index.files) {
            add(OBJ_FILE, file);
            for (const auto& document : file->docs) {
                add(OBJ_DOCUMENT, document);
                for (const auto& segment : document->segments) {
                    add(OBJ_SEGMENT, segment);
                    add(OBJ_MATCH, segment->matches);
                }
            }
        }
    }

private:
    void addCategoryTree(const boost::shared_ptr<Category_>& root) {
        SharedList<Category_> categories{root};
        root->getSubCategories(categories);
        add(OBJ_CATEGORY, categories);
        // Spares the walk through the rules when the mask asks for neither descriptors nor their
        // containers.
        if (!wants(kRuleItems)) return;
        for (const auto& category : categories) addRules(category->descriptorContainers);
    }

    void addRules(const SharedList<DescriptorContainer_>& rules) {
        for (const auto& rule : rules) {
            add(OBJ_DESCRIPTOR_CONTAINER, rule);
            add(OBJ_DESCRIPTOR, objectsOf<Descriptor_>(rule->descriptors));
            // Containers nest to any depth. A rule's descriptors come before its nested rules,
            // wherever those stand: A holding d1, B and d3, with d2 in B, yields A, d1, d3, B, d2.
            addRules(objectsOf<DescriptorContainer_>(rule->descriptors));
        }
    }

    int mask_;
    ObjectList& objects_;
};

}  // namespace

// Replaces the content of `objects`. The owner narrows elements, types, index contents, lex
// groups, indexes and both kinds of container; the other kinds come from the whole document
// whatever the owner.
void PlexaML::getObjects(int mask, ObjectList& objects, ObjectType owner) const {
    objects.clear();
    Collector found(mask, objects);
    const Parts owned(*this, owner);
    const Parts whole(*this, OBJ_NONE);
    const auto lexGroups = owned.lexGroups();

    // Only a shortcut: the collector tests the mask again for each object, but this avoids walking
    // all elements for nothing.
    if (found.wants(kPlainElements | OBJ_CATEGORY | kRuleItems)) {
        for (const auto& group : lexGroups) found.addElements(*group);
    }
    for (const auto& container : owned.typeContainers()) found.add(OBJ_TYPE, container->types);
    if (found.wants(kIndexContents)) {
        for (const auto& index : owned.indexes()) found.addContents(*index);
    }
    found.add(OBJ_VIEW, whole.view());
    found.add(OBJ_LEXGROUP, lexGroups);
    found.add(OBJ_INDEX, owned.indexes());
    found.add(OBJ_TEXTSERVICE, textServices);
    found.add(OBJ_TEXTMODEL, textModel_);
    found.add(OBJ_TEXTSCORE, textScore_);
    // Includes the parameters of the view, which whole.parameterContainers() puts after those of
    // the services.
    for (const auto& container : whole.parameterContainers()) found.add(OBJ_PARAMETER, container->parameters);
    found.add(OBJ_REPORT, whole.ofServices(&TextService_::reports));
    for (const auto& group : whole.ofServices(&TextService_::defGroups)) {
        // Each group is directly followed by its own defs, so the two kinds alternate when both
        // are wanted.
        found.add(OBJ_DEFGROUP, group);
        found.add(OBJ_DEF, group->defs);
    }
    // Without an owner this list has the view in it, so a mask with both OBJ_VIEW and
    // OBJ_PARAMETER_CONTAINER returns the view twice.
    found.add(OBJ_PARAMETER_CONTAINER, owned.parameterContainers());
    found.add(OBJ_TYPE_CONTAINER, owned.typeContainers());
}

}  // namespace OVEX
