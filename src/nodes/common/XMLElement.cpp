#include "nodes/common/XMLElement.h"

#include <cstdlib>
#include <utility>

#include "nodes/common/BufferHelper.h"

namespace VantoextCppHelper {
namespace {

void check(int status) {
    if (status != kVantoextOk) throw XMLException();
}

/// Frees a host table through its entry `kFree`, exactly once.
template <typename Table, int (*Table::*kFree)(void*)>
class TableOwner {
public:
    explicit TableOwner(Table* table) : table_(table) {}
    TableOwner(const TableOwner&) = delete;
    TableOwner& operator=(const TableOwner&) = delete;
    ~TableOwner() { dispose(); }

    const Table& table() const { return *table_; }

    int dispose() {
        const Table* table = std::exchange(table_, nullptr);
        return table ? (table->*kFree)(table->context) : kVantoextOk;
    }

private:
    Table* table_;
};

template <typename Owner>
void dropShare(std::shared_ptr<Owner>& owner) {
    const std::shared_ptr<Owner> share = std::exchange(owner, nullptr);
    if (share.use_count() == 1) check(share->dispose());
}

}  // namespace

const VantoextHostElement& XMLElement::host() const {
    if (!handle_) throw XMLException();
    return *handle_;
}

XMLElementIterator XMLElement::getElementsDirect(const std::string& name) const {
    VantoextHostElementIterator* iteration = nullptr;
    check(host().getElements(host().context, name.c_str(), &iteration));
    return XMLElementIterator(iteration);
}

XMLElement XMLElement::getElement(const std::string& name, std::size_t index) const {
    XMLElementIterator children;
    try {
        children = getElementsDirect(name);
    } catch (const XMLException&) {
        throw XMLException("No such elements found.");
    }
    if (!children.hasMore()) throw XMLException("No child elements with name '" + name + "' found.");

    XMLElement child = children.next();
    for (std::size_t skipped = 0; skipped < index && child.isValid(); ++skipped) child = children.next();
    try {
        children.close();
    } catch (const XMLException&) {
        throw XMLException("Element at index '" + std::to_string(index) + "' not found.");
    }
    return child;
}

XMLElement XMLElement::addElement(const std::string& name) {
    VantoextHostElement* child = nullptr;
    check(host().addElement(host().context, name.c_str(), &child));
    return XMLElement(child);
}

bool XMLElement::hasAttribute(const std::string& name) const {
    int present = 0;
    check(host().hasAttribute(host().context, name.c_str(), &present));
    return present != 0;
}

std::string XMLElement::getAttribute(const std::string& name) const {
    BufferHelper buffer(BufferHelper::kAttributeSize);
    check(buffer.fill(
        [&](auto... into) { return host().getAttribute(host().context, name.c_str(), into...); }));
    return buffer.text();
}

bool XMLElement::getAttribute(const std::string& name, std::int64_t& value) const {
    return scanInteger(getAttribute(name), value);
}

void XMLElement::addAttribute(const std::string& name, const std::string& value) {
    check(host().setAttribute(host().context, name.c_str(), value.c_str()));
}

void XMLElement::addAttribute(const std::string& name, std::int64_t value) {
    addAttribute(name, std::to_string(value));
}

void XMLElement::setText(const std::string& text) { check(host().setText(host().context, text.c_str())); }

std::string XMLElement::doc2string() const {
    BufferHelper buffer(BufferHelper::kDocumentSize);
    check(buffer.fill([&](auto... into) { return host().toString(host().context, into...); }));
    return buffer.text();
}

struct XMLDocument::Owner : TableOwner<VantoextHostElement, &VantoextHostElement::release> {
    using TableOwner::TableOwner;
};

XMLDocument::XMLDocument(VantoextHostElement* handle)
    : XMLElement(handle), owner_(handle ? std::make_shared<Owner>(handle) : nullptr) {}

void XMLDocument::release() {
    handle_ = nullptr;
    dropShare(owner_);
}

struct XMLElementIterator::Owner
    : TableOwner<VantoextHostElementIterator, &VantoextHostElementIterator::close> {
    using TableOwner::TableOwner;
};

XMLElementIterator::XMLElementIterator(VantoextHostElementIterator* handle)
    : owner_(handle ? std::make_shared<Owner>(handle) : nullptr) {}

const VantoextHostElementIterator& XMLElementIterator::host() const {
    if (!owner_) throw XMLException();
    return owner_->table();
}

bool XMLElementIterator::hasMore() const {
    int more = 0;
    check(host().hasMore(host().context, &more));
    return more != 0;
}

XMLElement XMLElementIterator::next() {
    VantoextHostElement* element = nullptr;
    const int status = host().next(host().context, &element);
    return XMLElement(status == kVantoextOk ? element : nullptr);
}

void XMLElementIterator::close() { dropShare(owner_); }

bool scanInteger(const std::string& text, std::int64_t& value) {
    char* end = nullptr;
    const std::int64_t number = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) return false;
    value = number;
    return true;
}

}  // namespace VantoextCppHelper
