#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Extractor/vyrmDocumentProcessor/DocumentMessages.h"
#include "Extractor/vyrmDocumentProcessor/text/TextChunker.h"
#include "Extractor/vyrmDocumentProcessor/text/TextCleanser.h"
#include "Extractor/vyrmDocumentProcessor/text/TextControler.h"
#include "common/strings/StructuredText.h"

namespace OVEX {

class IVyrmResource;

/// The steps from the text of an input to the texts of its documents, set up as a resource says.
class TextPreparation {
public:
    void setCallback(ICallback* callback) { cleanser_.setCallback(callback); }

    /// `resource` may be null. A scorer calls this for every record, so the resource's lists are read
    /// only when they may differ from the last time.
    void configure(const IVyrmResource* resource, int mode, int language);

    /// The encoding of the inputs, or kEncodingAuto.
    int encoding() const { return encoding_; }
    /// A DocumentType.
    int documentType() const { return settings_.documentType; }
    TextChunkerImp& chunker() { return chunker_; }
    const StructuredValues& structuredValues() const { return structuredText_.values; }

    DocumentError check(std::string_view text) const;
    DocumentError cleanse(std::string& text, int encoding);
    DocumentError control(std::string& text, std::string_view path);

private:
    /// All that the markers and tags depend on.
    struct TagSource {
        std::uint64_t resource = 0;
        int documentType = 0;
        int language = 0;
        int mode = 0;

        bool operator==(const TagSource&) const = default;
    };

    void readOptions(const IVyrmResource& resource, int mode);
    void readTags(const IVyrmResource* resource, int mode);
    void readStructuredKeys(const IVyrmResource& resource, int mode);
    void readXmlElements(const IVyrmResource& resource);

    int language_ = kEnglish;
    int encoding_ = kEncodingWindows1252;
    bool checkText_ = false;
    bool germanFilter_ = false;
    TextControlSettings settings_;
    std::optional<TagSource> tagSource_;

    StructuredTextSettings structuredText_;
    TextChunkerImp chunker_;
    TextCleanserImp cleanser_;
    TextControler controler_;
};

}  // namespace OVEX
