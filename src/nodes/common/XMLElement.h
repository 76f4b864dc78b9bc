// Value types over XML that lives in the host. A failing host call, and any operation on a missing
// element, throws XMLException; destructors ignore failures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "nodes/VantoextHost.h"

namespace VantoextCppHelper {

class XMLException : public std::runtime_error {
public:
    explicit XMLException(const std::string& message = {}) : std::runtime_error(message) {}
};

class XMLElementIterator;

/// A borrowed handle: the element lives as long as its document.
class XMLElement {
public:
    explicit XMLElement(VantoextHostElement* handle = nullptr) : handle_(handle) {}
    XMLElement(const XMLElement&) = default;
    XMLElement& operator=(const XMLElement&) = default;
    virtual ~XMLElement() = default;

    bool isValid() const { return handle_ != nullptr; }

    /// The direct children of that name.
    XMLElementIterator getElementsDirect(const std::string& name) const;
    /// Throws when no child has that name; an index past the last one gives a missing element.
    XMLElement getElement(const std::string& name, std::size_t index = 0) const;
    XMLElement addElement(const std::string& name);

    bool hasAttribute(const std::string& name) const;
    std::string getAttribute(const std::string& name) const;
    /// Leaves `value` alone, and gives false, when the attribute does not begin with a number.
    bool getAttribute(const std::string& name, std::int64_t& value) const;
    void addAttribute(const std::string& name, const std::string& value);
    void addAttribute(const std::string& name, std::int64_t value);

    void setText(const std::string& text);
    std::string doc2string() const;

protected:
    VantoextHostElement* handle_;

private:
    const VantoextHostElement& host() const;
};

/// Shares a host document with its copies; the last one releases it. Without a handle it stands for
/// a missing document.
class XMLDocument : public XMLElement {
public:
    explicit XMLDocument(VantoextHostElement* handle = nullptr);

    /// Gives up this share. Unlike the destructor, it throws when the host fails to free the document.
    void release();

private:
    struct Owner;
    std::shared_ptr<Owner> owner_;
};

/// Shares a host iteration with its copies; the last one closes it.
class XMLElementIterator {
public:
    explicit XMLElementIterator(VantoextHostElementIterator* handle = nullptr);

    bool hasMore() const;
    /// A missing element when the host has none to give.
    XMLElement next();
    /// Gives up this share. Unlike the destructor, it throws when the host fails to close the iteration.
    void close();

private:
    const VantoextHostElementIterator& host() const;

    struct Owner;
    std::shared_ptr<Owner> owner_;
};

/// Stores the number that `text` begins with, after any white space. False when there is none.
bool scanInteger(const std::string& text, std::int64_t& value);

}  // namespace VantoextCppHelper
