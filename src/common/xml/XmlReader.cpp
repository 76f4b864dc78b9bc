#include "common/xml/XmlReader.h"

#include <map>
#include <new>
#include <string>
#include <unordered_set>

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/internal/XMLReader.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

// Xerces counts the entity expansions of the content only. A DTD expands entities where parameter entities
// are referred to and in attribute defaults, and the scanner copies every default into each element that
// lacks the attribute, so a small DTD could make gigabytes, or take minutes. Each of these is measured where
// Xerces lets us see it: an entity as it is declared and each time the DTD brings one in, a default while it
// is being expanded and once it is, the defaults as they reach the elements.
namespace OVEX {
namespace {

using xercesc::XMLUni;

struct ExpansionLimit : xercesc::SecurityManager {
    ExpansionLimit() { fEntityExpansionLimit = XmlReaderLimits::kMaxEntityExpansions; }
};

[[noreturn]] void refuse(const xercesc::SAX2XMLReader& reader, const XMLCh* reason) {
    const xercesc::SAXParseException error(reason, nullptr, nullptr, 0, 0);
    if (xercesc::ErrorHandler* const handler = reader.getErrorHandler()) handler->fatalError(error);
    throw error;
}

/// Measures each entity as it is declared, with all the entities that it refers to, and each attribute
/// default once the scanner has expanded it.
class DeclarationLimit : public xercesc::DefaultHandler {
public:
    explicit DeclarationLimit(const xercesc::SAX2XMLReader& reader) : reader_(reader) {}

    /// Called for the first declaration of a name only. That of a parameter entity begins with "%".
    void internalEntityDecl(const XMLCh* name, const XMLCh* value) override {
        const std::size_t size = expandedSize(value);
        if (size > XmlReaderLimits::kMaxEntitySize) refuse(reader_, u"An entity expands to too much text");
        if (!sizes_.try_emplace(name, size).second)
            refuse(reader_, u"An entity is used before it is declared");
    }

    void attributeDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh* value) override {
        if (value && std::char_traits<XMLCh>::length(value) > XmlReaderLimits::kMaxAttributeDefaultSize) {
            refuse(reader_, kDefaultTooLong);
        }
    }

    static constexpr const XMLCh* kDefaultTooLong = u"An attribute default expands to too much text";

private:
    std::size_t expandedSize(std::u16string_view value) {
        std::size_t size = value.size();
        for (std::size_t start = 0; (start = value.find_first_of(u"&%", start)) != value.npos; ++start) {
            const std::size_t end = value.find_first_of(u"&%;", start + 1);
            if (end == value.npos || value[end] != ';') continue;
            const std::size_t name = value[start] == '%' ? start : start + 1;
            size += sizes_[std::u16string(value.substr(name, end - name))];
        }
        return size;
    }

    const xercesc::SAX2XMLReader& reader_;
    /// A name that was referred to but not declared has the size 0.
    std::map<std::u16string, std::size_t> sizes_;
};

/// The scanner expands a default into one buffer before anyone sees it, so the buffer's growth is what
/// stops a default of many entity references. Outside the DTD, allocations are not limited.
///
/// Every block that the reader takes while it reads the DTD is remembered until it is given back. When a
/// refusal unwinds the scanner in the middle of a declaration (a parameter-entity reference in a content
/// model, an entity brought in once too often), Xerces drops what it had built of it; the memory frees those
/// blocks when the reader that took them is gone, so a long-lived host loses nothing to hostile documents.
/// A document without a DTD costs no bookkeeping.
class DtdAllocationLimit : public xercesc::MemoryManager {
public:
    DtdAllocationLimit() = default;
    DtdAllocationLimit(const DtdAllocationLimit&) = delete;
    DtdAllocationLimit& operator=(const DtdAllocationLimit&) = delete;
    ~DtdAllocationLimit() override {
        for (void* const block : blocks_) global()->deallocate(block);
    }

    void setReader(const xercesc::SAX2XMLReader& reader) { reader_ = &reader; }
    void setInDtd(bool inDtd) { inDtd_ = inDtd; }

    xercesc::MemoryManager* getExceptionMemoryManager() override { return global(); }

    void* allocate(XMLSize_t size) override {
        if (inDtd_ && size > XmlReaderLimits::kMaxDtdAllocation)
            refuseInDtd(DeclarationLimit::kDefaultTooLong);
        // Each entity that the DTD brings in is read by a reader of its own, and nothing else there is as
        // large. References cost the document a few bytes and the scanner a whole entity each.
        if (inDtd_ && size >= sizeof(xercesc::XMLReader) &&
            ++expansions_ > XmlReaderLimits::kMaxDoctypeExpansions) {
            refuseInDtd(u"The DTD brings in entities too often");
        }
        void* const block = global()->allocate(size);
        if (inDtd_) remember(block);
        return block;
    }

    void deallocate(void* block) override {
        if (!blocks_.empty()) blocks_.erase(block);
        global()->deallocate(block);
    }

private:
    static xercesc::MemoryManager* global() { return xercesc::XMLPlatformUtils::fgMemoryManager; }

    void remember(void* block) {
        try {
            blocks_.insert(block);
        } catch (const std::bad_alloc&) {
            global()->deallocate(block);
            throw xercesc::OutOfMemoryException();
        }
    }

    [[noreturn]] void refuseInDtd(const XMLCh* reason) {
        // The refusal itself allocates.
        inDtd_ = false;
        refuse(*reader_, reason);
    }

    const xercesc::SAX2XMLReader* reader_ = nullptr;
    bool inDtd_ = false;
    std::size_t expansions_ = 0;
    std::unordered_set<void*> blocks_;
};

/// Built before the reader, which allocates through it from its first moment.
struct ReaderMemory {
    DtdAllocationLimit memory_;
};

class BoundedReader : private ReaderMemory, public xercesc::SAX2XMLReaderImpl {
public:
    BoundedReader() : SAX2XMLReaderImpl(&memory_) {
        memory_.setReader(*this);
        setDeclarationHandler(&declarations_);
    }

    void startIntSubset() override {
        memory_.setInDtd(true);
        SAX2XMLReaderImpl::startIntSubset();
    }

    void endIntSubset() override {
        memory_.setInDtd(false);
        SAX2XMLReaderImpl::endIntSubset();
    }

    void startElement(const xercesc::XMLElementDecl& declaration, unsigned int urlId, const XMLCh* prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t count, bool isEmpty,
                      bool isRoot) override {
        for (XMLSize_t i = 0; i < count; ++i) {
            const xercesc::XMLAttr& attribute = *attributes.elementAt(i);
            if (attribute.getSpecified()) continue;
            defaultedText_ += std::char_traits<XMLCh>::length(attribute.getQName()) +
                              std::char_traits<XMLCh>::length(attribute.getValue());
        }
        if (defaultedText_ > XmlReaderLimits::kMaxDefaultedText) {
            refuse(*this, u"Attribute defaults add too much text to the elements");
        }
        SAX2XMLReaderImpl::startElement(declaration, urlId, prefix, attributes, count, isEmpty, isRoot);
    }

private:
    DeclarationLimit declarations_{*this};
    std::size_t defaultedText_ = 0;
};

}  // namespace

XmlPlatform::XmlPlatform() { xercesc::XMLPlatformUtils::Initialize(); }

XmlPlatform::~XmlPlatform() { xercesc::XMLPlatformUtils::Terminate(); }

std::unique_ptr<xercesc::SAX2XMLReader> createXmlReader() {
    static ExpansionLimit limit;
    auto reader = std::make_unique<BoundedReader>();
    for (const XMLCh* feature : {XMLUni::fgSAX2CoreValidation, XMLUni::fgXercesSchema,
                                 XMLUni::fgXercesLoadSchema, XMLUni::fgXercesLoadExternalDTD}) {
        reader->setFeature(feature, false);
    }
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setProperty(XMLUni::fgXercesSecurityManager, static_cast<xercesc::SecurityManager*>(&limit));
    return reader;
}

}  // namespace OVEX
