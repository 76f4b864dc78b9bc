// Each model class's element: its name, and its children in order. The attributes are in the tables of
// Format.h.

#include <ostream>
#include <span>

#include "plexaml/PlexaML.h"
#include "plexaml/PlexaMLOutput.h"
#include "plexaml/PlexaMLUtil.h"
#include "plexaml/xml/Format.h"

namespace OVEX {
namespace {

/// Some objects of a mixed list.
struct OfKinds {
    const ObjectList& objects;
    int mask;
};

/// An element that holds character data; none when the text is empty.
struct TextElement {
    std::string_view name;
    std::string text;
};

// Writes one element of the model. Child objects are written through their own toXML, which makes
// a new Writer on the same stream and context, so the nesting of the XML follows the recursion of
// these calls. The state of the open tag lives in the context, not here.
class Writer {
public:
    Writer(std::ostream& os, void* context) : os_(os), context_(context) {}

    template <class T>
    void emptyElement(std::string_view name, const T& object) {
        startTag(name, object);
        PlexaMLUtil::printEndElement(os_, context_);
    }

    template <class T, class... Children>
    void element(std::string_view name, const T& object, const Children&... children) {
        startTag(name, object);
        // The tag must be closed before the first child, as its attributes are still pending in
        // the context. The fold then writes the children in argument order; null pointers and
        // empty lists add nothing, though the element itself is still written.
        PlexaMLUtil::printCloseTag(os_, context_);
        (write(children), ...);
        PlexaMLUtil::printEndElement(name, os_, context_);
    }

    /// Writes nothing for a kind that the format has no element for.
    template <class T>
    void reference(std::span<const ReferenceElement> elements, ObjectType kind, const T& object) {
        for (const auto& candidate : elements) {
            if (candidate.kind == kind) emptyElement(candidate.name, object);
        }
    }

private:
    // The cast from void* is unchecked: the context passed to toXML must point to a PlexaMLOutput.
    PlexaMLOutput& output() { return *static_cast<PlexaMLOutput*>(context_); }

    /// The attributes stay in the context until the tag is closed.
    template <class T>
    void startTag(std::string_view name, const T& object) {
        PlexaMLUtil::printStartElement(name, os_, context_);
        for (const auto& attribute : attributesOf<T>()) {
            // A row without a write function is for reading alone.
            if (attribute.write)
                output().formatAttribute(attribute.name, attribute.write(object), true, false);
        }
    }

    template <class T>
    void write(const boost::shared_ptr<T>& child) {
        if (child) child->toXML(os_, context_);
    }

    template <class T>
    void write(const SharedList<T>& children) {
        for (const auto& child : children) write(child);
    }

    void write(const OfKinds& children) {
        for (const auto& child : children.objects) {
            // Kinds are tested as bits, so one mask can admit several: OBJ_DESCRIPTOR |
            // OBJ_DESCRIPTOR_CONTAINER lets through an object of either kind.
            if (!child || (child->getObjectType() & children.mask) == 0) continue;
            // An object of a wanted kind is still skipped if its class does not derive from
            // Serializable_.
            if (auto* writable = dynamic_cast<Serializable_*>(child.get())) writable->toXML(os_, context_);
        }
    }

    // An empty string gets an element too, so the number and order of the values are kept: {"a",
    // ""} gives two "val" elements.
    void write(const std::vector<std::string>& values) {
        for (const auto& value : values) {
            PlexaMLUtil::printStartElement("val", os_, context_);
            PlexaMLUtil::printAttribute("v", value, os_, context_, false, false);
            PlexaMLUtil::printEndElement(os_, context_);
        }
    }

    void write(const TextElement& child) {
        if (child.text.empty()) return;
        PlexaMLUtil::printStartElement(child.name, os_, context_);
        PlexaMLUtil::printCloseTag(os_, context_);
        output().formatValue(child.text, true);
        PlexaMLUtil::printEndElement(child.name, os_, context_);
    }

    std::ostream& os_;
    void* context_;
};

}  // namespace

void PlexaML::generateXML(std::ostream& os, void* context) {
    PlexaMLUtil::printValue("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n", os, context);
    // The arguments after *this set the order of the children in the output; a null text model or
    // text score is left out.
    Writer(os, context).element("plexaml", *this, typeContainers, textServices, textModel_, textScore_);
}

void TextService_::toXML(std::ostream& os, void* context) {
    Writer(os, context)
        .element("textService", *this, parameterContainers, typeContainers, defGroups, lexGroups, reports);
}

void TypeContainer_::toXML(std::ostream& os, void* context) {
    Writer(os, context).element("types", *this, types);
}

void Type_::toXML(std::ostream& os, void* context) { Writer(os, context).emptyElement("type", *this); }

void ParameterContainer_::toXML(std::ostream& os, void* context) {
    // A name other than "view", even an empty one, is written as "parameters".
    Writer(os, context).element(elementName_ == "view" ? "view" : "parameters", *this, parameters);
}

void Parameter_::toXML(std::ostream& os, void* context) {
    Writer(os, context).element("param", *this, values);
}

void Report_::toXML(std::ostream& os, void* context) { Writer(os, context).emptyElement("report", *this); }

void defGroup_::toXML(std::ostream& os, void* context) {
    // Defs and nested groups are kept in separate lists, so the defs come first even if the two
    // were mixed in the XML that was read.
    Writer(os, context).element("defGroup", *this, defs, defGroups);
}

void Def_::toXML(std::ostream& os, void* context) { Writer(os, context).element("def", *this, values); }

void TextModel_::toXML(std::ostream& os, void* context) {
    Writer(os, context).element("textModel", *this, view_, lexGroups, index_);
}

void lexGroup_::toXML(std::ostream& os, void* context) {
    constexpr int kElementKinds =
        OBJ_TERM | OBJ_TERM_VECTOR | OBJ_CONCEPT | OBJ_CONCEPT_VECTOR | OBJ_CLUSTER | OBJ_CATEGORY;
    // The counts are filled in on the object itself, and before startTag writes its attributes. A
    // count above zero stays as it is, even where it differs from the size of the list. For a
    // taxonomy with 3 elements and both counts 0, this line sets 3 and the next copies it, so the
    // two cannot change places.
    if (numOfElements_ <= 0) numOfElements_ = static_cast<int>(elements.size());
    if (isTaxonomy() && numOfRecursElements_ <= 0) numOfRecursElements_ = numOfElements_;
    Writer(os, context).element("lexGroup", *this, OfKinds{elements, kElementKinds});
}

void Term_::toXML(std::ostream& os, void* context) { Writer(os, context).emptyElement("tm", *this); }

void Concept_::toXML(std::ostream& os, void* context) { Writer(os, context).emptyElement("ct", *this); }

void TermVector_::toXML(std::ostream& os, void* context) {
    // This too has to precede the attributes: three term ids and an arity of 0 give an arity of 3.
    if (arity_ == 0) setArity(static_cast<int>(termIds.size()));
    Writer(os, context).emptyElement("tv", *this);
}

void ConceptVector_::toXML(std::ostream& os, void* context) { Writer(os, context).emptyElement("cv", *this); }

void Cluster_::toXML(std::ostream& os, void* context) {
    Writer(os, context).element("cluster", *this, lexGroup1_, lexGroup2_);
}

// Subcategories come back into this method through write(), so the stack grows with the depth of
// the tree.
void Category_::toXML(std::ostream& os, void* context) {
    Writer(os, context).element("category", *this, descriptorContainers, subCategories);
}

void DescriptorContainer_::toXML(std::ostream& os, void* context) {
    Writer(os, context)
        .element("descriptors", *this, OfKinds{descriptors, OBJ_DESCRIPTOR | OBJ_DESCRIPTOR_CONTAINER});
}

// The element's name carries the kind of the operand, and SaxHandler::readOperand turns it back
// into refObjectType_. A kind without a row in kOperandElements is not written.
void Descriptor_::toXML(std::ostream& os, void* context) {
    Writer(os, context).reference(kOperandElements, refObjectType_, *this);
}

void TextScore_::toXML(std::ostream& os, void* context) {
    Writer(os, context).element("textScore", *this, lexGroups, index_);
}

void Index_::toXML(std::ostream& os, void* context) {
    if (outputIndex_) {
        Writer(os, context).element("index", *this, files, matches);
    } else {
        // The element and its attributes are written even when the files and matches are held
        // back.
        Writer(os, context).element("index", *this);
    }
}

void File_::toXML(std::ostream& os, void* context) {
    if (docs.empty()) {
        Writer(os, context).emptyElement("file", *this);
    } else {
        Writer(os, context).element("file", *this, docs);
    }
}

void Document_::toXML(std::ostream& os, void* context) {
    // Any one of the three calls for the full form, inside which an empty text or translation is
    // still left out.
    if (segments.empty() && text_.empty() && translatedText_.empty()) {
        Writer(os, context).emptyElement("doc", *this);
    } else {
        Writer(os, context)
            .element("doc", *this, TextElement{"text", text_}, TextElement{"translation", translatedText_},
                     segments);
    }
}

void Segment_::toXML(std::ostream& os, void* context) {
    Writer(os, context).element("seg", *this, refs, matches);
}

void Match_::toXML(std::ostream& os, void* context) { Writer(os, context).element("match", *this, refs); }

// The counterpart of SaxHandler::readOccurrence: the object type picks the element's name.
void LocalRefObject_::toXML(std::ostream& os, void* context) {
    Writer(os, context).reference(kOccurrenceElements, getObjectType(), *this);
}

}  // namespace OVEX
