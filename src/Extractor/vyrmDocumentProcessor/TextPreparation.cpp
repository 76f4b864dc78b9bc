#include "Extractor/vyrmDocumentProcessor/TextPreparation.h"

#include <memory>
#include <set>
#include <vector>

#include "Extractor/vyrmDocumentProcessor/text/TextCheck.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

std::set<std::string> typeNamesOf(const IVyrmResource& resource) {
    std::set<std::string> names;
    const std::unique_ptr<IVyrmResourceTypeIterator> types{resource.createTypeIterator()};
    while (types->hasMore()) names.insert(types->next()->getName());
    return names;
}

/// The name in a field's definition: "<title>:;Person" gives "<title>", and "a\:b:" gives "a:b".
std::string fieldName(std::string key) {
    const std::size_t colon = key.rfind(':');
    if (colon != key.npos && colon > 0 && key[colon - 1] != '\\') key.resize(colon);
    std::erase(key, '\\');
    return key;
}

std::string xmlMarkerOf(const IVyrmResource& resource, int documentType) {
    if (documentType == kXmlText) return "<";
    if (documentType == kPelkDatabaseText) return "<id>%s</id>";
    std::vector<std::string> tags;
    resource.getDocIdTags(tags);
    return tags.empty() ? std::string() : tags.back();
}

}  // namespace

void TextPreparation::configure(const IVyrmResource* resource, int mode, int language) {
    language_ = language;
    settings_ = {};
    checkText_ = false;
    if (resource) readOptions(*resource, mode);

    const EncodingId charset = language == kJapanese ? kEncodingShiftJis : kEncodingWindows1252;
    chunker_.setEncoding(encoding_);
    chunker_.setEncodingDetection(encoding_ == kEncodingAuto, charset);
    cleanser_.setCharset(charset);
    controler_.configure(settings_, &structuredText_);

    const TagSource source{resource ? resource->getSerialNumber() : 0, settings_.documentType,
                           settings_.language, mode};
    if (tagSource_ != source) {
        tagSource_.reset();
        readTags(resource, mode);
        tagSource_ = source;
    }
}

void TextPreparation::readOptions(const IVyrmResource& resource, int mode) {
    encoding_ = resource.getTextEncoding();
    checkText_ = !resource.isSuspendInvalidChar() && language_ != kJapanese;
    germanFilter_ = resource.isGermanFiltering() && language_ != kGerman;
    settings_ = {
        .documentType = resource.getDocumentType(),
        .language = resource.getLanguage(),
        .minChars = resource.getMinCharPerExtract(),
        .maxChars = resource.getMaxCharPerExtract(),
        .extractionPatterns = resource.getExtractionPatterns(),
        .applyTla = resource.isApplyTla(),
        .cutParagraphs = mode == kPassIndexing && resource.getTextualUnity() == kUnityParagraph,
    };
}

void TextPreparation::readTags(const IVyrmResource* resource, int mode) {
    chunker_.setDocIdMarker({});
    cleanser_.clearTags();
    switch (settings_.documentType) {
        case kStructuredText: readStructuredKeys(*resource, mode); break;
        case kXmlText:
        case kPelkDatabaseText:
        case kXmlDatabaseText: readXmlElements(*resource); break;
        default: break;
    }
}

void TextPreparation::readStructuredKeys(const IVyrmResource& resource, int mode) {
    std::vector<std::string> keys;
    resource.getKeys(keys);
    configureStructuredFields(structuredText_, settings_.language, keys, mode, typeNamesOf(resource));
    if (!keys.empty()) chunker_.setDocIdMarker(keys.front().starts_with('<') ? "<" : ":");
    for (const std::string& key : keys) cleanser_.addStructuredTag(fieldName(key));
}

void TextPreparation::readXmlElements(const IVyrmResource& resource) {
    chunker_.setDocIdMarker(xmlMarkerOf(resource, settings_.documentType));
    std::vector<std::string> tags{"<string>"};
    if (settings_.documentType != kPelkDatabaseText) resource.getTags(tags);
    for (const std::string& tag : tags) cleanser_.addXmlElement(tag);
}

DocumentError TextPreparation::check(std::string_view text) const {
    return checkText_ ? checkDocumentText(text, settings_.minChars, germanFilter_) : kDocumentValid;
}

DocumentError TextPreparation::cleanse(std::string& text, int encoding) {
    return cleanser_.clean(text, encoding) ? kDocumentValid : kDocumentWithoutTags;
}

DocumentError TextPreparation::control(std::string& text, std::string_view path) {
    if (language_ == kJapanese && settings_.documentType != kStructuredText) return kDocumentValid;
    return controler_.clean(text, path) ? kDocumentValid : kDocumentWithoutTags;
}

}  // namespace OVEX
