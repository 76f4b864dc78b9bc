// A node owns the documents and iterations that it is given, and frees each through its table. All
// other elements belong to their document.

#include "hosts/workbench/HostServices.h"

#include <map>
#include <memory>

#include "hosts/common/XmlElement.h"
#include "hosts/workbench/HostTable.h"
#include "nodes/common/BufferHelper.h"

namespace OVEX::hosts {
namespace {

using VantoextCppHelper::copyToBuffer;

class Iteration {
public:
    static VantoextHostElementIterator* open(std::vector<VantoextHostElement*> elements) {
        return &(new Iteration(std::move(elements)))->table_;
    }

private:
    explicit Iteration(std::vector<VantoextHostElement*> elements) : elements_(std::move(elements)) {
        table_.context = this;
        table_.hasMore = kEntry<&Iteration::hasMore>;
        table_.next = kEntry<&Iteration::next>;
        table_.close = kEntry<&Iteration::close>;
    }

    int hasMore(int* more) {
        *more = position_ < elements_.size();
        return kVantoextOk;
    }

    int next(VantoextHostElement** element) {
        if (position_ == elements_.size()) return kVantoextEndOfData;
        *element = elements_[position_++];
        return kVantoextOk;
    }

    int close() {
        delete this;
        return kVantoextOk;
    }

    std::vector<VantoextHostElement*> elements_;
    std::size_t position_ = 0;
    VantoextHostElementIterator table_{};
};

class Element {
public:
    static VantoextHostElement* openDocument(XmlElement root) {
        auto tree = std::make_unique<XmlElement>(std::move(root));
        auto document = std::make_unique<Element>(*tree);
        document->tree_ = std::move(tree);
        return &document.release()->table_;
    }

    explicit Element(XmlElement& xml) : xml_(xml) {
        table_.context = this;
        table_.release = kEntry<&Element::release>;
        table_.toString = kEntry<&Element::toString>;
        table_.hasAttribute = kEntry<&Element::hasAttribute>;
        table_.getAttribute = kEntry<&Element::getAttribute>;
        table_.getElements = kEntry<&Element::getElements>;
        table_.setAttribute = kEntry<&Element::setAttribute>;
        table_.addElement = kEntry<&Element::addElement>;
        table_.setText = kEntry<&Element::setText>;
    }

private:
    int release() {
        if (!tree_) return kVantoextNotSupported;
        delete this;
        return kVantoextOk;
    }

    int toString(char* buffer, std::size_t size, std::size_t* needed) {
        return copyToBuffer(xml_.toString(), buffer, size, needed);
    }

    int hasAttribute(const char* name, int* present) {
        *present = xml_.findAttribute(name) != nullptr;
        return kVantoextOk;
    }

    int getAttribute(const char* name, char* buffer, std::size_t size, std::size_t* needed) {
        const std::string* value = xml_.findAttribute(name);
        return value ? copyToBuffer(*value, buffer, size, needed) : kVantoextFailed;
    }

    int getElements(const char* name, VantoextHostElementIterator** iteration) {
        std::vector<VantoextHostElement*> elements;
        for (XmlElement* child : xml_.getElementsDirect(name)) elements.push_back(tableOf(*child));
        *iteration = Iteration::open(std::move(elements));
        return kVantoextOk;
    }

    int setAttribute(const char* name, const char* value) {
        xml_.addAttribute(name, value);
        return kVantoextOk;
    }

    int addElement(const char* name, VantoextHostElement** child) {
        *child = tableOf(xml_.addElement(name));
        return kVantoextOk;
    }

    int setText(const char* text) {
        xml_.text = text;
        return kVantoextOk;
    }

    VantoextHostElement* tableOf(XmlElement& child) {
        std::unique_ptr<Element>& element = children_[&child];
        if (!element) element = std::make_unique<Element>(child);
        return &element->table_;
    }

    std::unique_ptr<XmlElement> tree_;  ///< Set in a document only.
    XmlElement& xml_;
    std::map<const XmlElement*, std::unique_ptr<Element>> children_;
    VantoextHostElement table_{};
};

std::string describeHost(const std::string& libraryPath) {
    XmlElement information("HostInformation");
    information.addElement("Host").addAttribute("name", "vantolocal");
    information.addElement("LibraryDetail").addAttribute("path", libraryPath);
    return information.toString();
}

}  // namespace

HostServices::HostServices(const std::string& libraryPath)
    : information_(describeHost(libraryPath)),
      table_{this, kEntry<&HostServices::getHostInformation>, kEntry<&HostServices::newDocument>,
             kEntry<&HostServices::parseDocument>} {}

int HostServices::getHostInformation(char* buffer, std::size_t size, std::size_t* needed,
                                     int* /*errorCode*/) {
    return copyToBuffer(information_, buffer, size, needed);
}

int HostServices::newDocument(const char* rootName, VantoextHostElement** document) {
    *document = Element::openDocument(XmlElement(rootName));
    return kVantoextOk;
}

int HostServices::parseDocument(const char* text, VantoextHostElement** document) {
    *document = Element::openDocument(XmlElement::parse(text));
    return kVantoextOk;
}

}  // namespace OVEX::hosts
