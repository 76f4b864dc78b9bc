#include <algorithm>
#include <cstdio>
#include <limits>

#include "Extractor/vyrmDocumentProcessor/DocumentIterators.h"
#include "Extractor/vyrmDocumentProcessor/DocumentPass.h"
#include "Extractor/vyrmDocumentProcessor/DocumentProcessorFactory.h"
#include "Extractor/vyrmDocumentProcessor/InputList.h"
#include "common/files/Paths.h"
#include "vyrcore/IVyrmRepository.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

class DocumentProcessorImp final : public IDocumentProcessor {
public:
    int setCallback(ICallback* callback) override;
    void setKeepItems(bool keep) override { keepItems_ = keep; }
    void setRootDir(const char* dir) override { inputs_.setRootDir(dir ? dir : "."); }
    void setFilteringDir(bool filtering, const char* dir) override;
    void setAutoLanguage(std::uint64_t first, std::uint64_t) override { autoLanguage_ = first != 0; }

    int addInput(const char* path, int kind, bool keep, int maxDocuments) override;
    int addDocumentList(const std::string& text, bool keep, bool raw) override;
    void addFileInput(const std::string& path, int sequenceNumber, std::int64_t reserved, int start,
                      int length, const std::string* convertedPath, int language, int encodingId,
                      int errorCode) override;
    void addText(std::string_view text) override { inputs_.addText(text, false); }
    void passOverFolder(const std::string& path) override { inputs_.passOverFolder(path); }
    void reset() override;

    std::uint64_t getTotalSize() const override { return inputs_.totalSize(); }
    int getInputCount() const override { return static_cast<int>(inputs_.items().size()); }
    int getMaxDocuments() const override {
        return maxDocuments_ != 0 ? maxDocuments_ : std::numeric_limits<int>::max();
    }
    const StructuredValues* getStructuredTextKeys() const override { return &pass_.structuredValues(); }

    IDocumentProcessorItemIterator* createItemIterator(IVyrmResource* resource, int mode, bool cleanse,
                                                       int language) override;
    IDocumentProcessorTextIterator* createTextIterator(IVyrmResource* resource, bool render,
                                                       int limitKiB) override;
    IDocumentProcessorDetectedLanguageIterator* createDetectedLanguageIterator() override {
        return new DocumentProcessorDetectedLanguageIterator(pass_.languageCounts());
    }
    int getMainLanguage() const override;
    IDocumentProcessorItem* createUserItem() override { return new DocumentProcessorItemUser; }

private:
    void loadRepository(std::string path);

    InputList inputs_;
    DocumentPass pass_{inputs_};
    ICallback* callback_ = nullptr;
    std::string filteringDir_ = ".";
    bool keepItems_ = true;
    bool autoLanguage_ = false;
    int maxDocuments_ = 0;
};

int DocumentProcessorImp::setCallback(ICallback* callback) {
    callback_ = callback;
    inputs_.setCallback(callback);
    pass_.setCallback(callback);
    return 0;
}

void DocumentProcessorImp::setFilteringDir(bool, const char* dir) {
    if (dir) filteringDir_ = dir;
    createDirectories(filteringDir_);
}

int DocumentProcessorImp::addInput(const char* path, int kind, bool keep, int maxDocuments) {
    if (!path || *path == '\0') return -1;
    std::string name = path;
    if (!keep) reset();
    if (name.size() > 1 && (name.ends_with('/') || name.ends_with('\\'))) name.pop_back();

    switch (kind) {
        case kInputFolder: return inputs_.loadDirectoryDocumentsList(name, {}, true);
        case kInputListFile:
            if (inputs_.loadListFile(name) < 0) return -1;
            maxDocuments_ = maxDocuments;
            break;
        case kInputNothing: break;
        case kInputRepository: loadRepository(std::move(name)); break;
        default: std::fputs("Unknown path type\n", stderr); break;
    }
    return 0;
}

void DocumentProcessorImp::loadRepository(std::string path) {
    if (!callback_) return;
    const std::unique_ptr<IVyrmRepository> repository{
        VyrmRepositoryFactory::createRepository(*callback_, kDatabaseRepository)};
    if (!repository) return;
    repository->setPath(std::move(path));
    const std::unique_ptr<IRepositoryDocumentsIterator> documents{repository->createDocumentsIterator()};
    while (documents && documents->hasMore()) {
        const IRepositoryDocument& document = *documents->next();
        const std::string convertedPath = document.getConvertedPath();
        addFileInput(document.getPath(), document.getSequenceNumber(), 0,
                     static_cast<int>(document.getStart()), static_cast<int>(document.getLength()),
                     &convertedPath, document.getLanguage(), document.getEncoding(), document.getErrorCode());
    }
}

int DocumentProcessorImp::addDocumentList(const std::string& text, bool keep, bool raw) {
    if (!keep) reset();
    if (InputList::isDocumentList(text)) {
        inputs_.loadDocumentList(text);
    } else {
        inputs_.addText(text, raw);
    }
    return 0;
}

void DocumentProcessorImp::addFileInput(const std::string& path, int sequenceNumber, std::int64_t, int start,
                                        int length, const std::string* convertedPath, int language,
                                        int encodingId, int errorCode) {
    std::shared_ptr<InputItem> input;
    // A record of a database has no file of its own.
    if (getFileExtension(path) != "db") {
        input = inputs_.addFile(path, {});
        if (convertedPath) input->convertedPath = *convertedPath;
        input->encodingId = encodingId;
    }
    pass_.keep({.input = std::move(input),
                .docId = {},
                .sequenceNumber = sequenceNumber,
                .errorCode = errorCode,
                .errorReason = {},
                .start = start,
                .length = length,
                .language = language});
}

void DocumentProcessorImp::reset() {
    pass_.reset();
    inputs_.clear();
    maxDocuments_ = 0;
}

IDocumentProcessorItemIterator* DocumentProcessorImp::createItemIterator(IVyrmResource* resource, int mode,
                                                                         bool cleanse, int language) {
    int ownLanguage = language;
    if (resource) {
        ownLanguage = resource->getDocumentLanguage();
        const std::string& dir = resource->getFilteringDir();
        if (!dir.empty() && dir != filteringDir_) setFilteringDir(true, dir.c_str());
    }
    if (mode == kPassPreprocessing && autoLanguage_) ownLanguage = kAllLanguages;

    const bool anyIsOpen = ownLanguage == kAllLanguages || language == kAllLanguages;
    pass_.begin({.resource = resource,
                 .mode = mode,
                 .language = ownLanguage,
                 .replayLanguage = anyIsOpen ? language : ownLanguage,
                 .cleanse = cleanse,
                 .keepItems = keepItems_});
    return new DocumentProcessorItemIteratorImp(pass_);
}

IDocumentProcessorTextIterator* DocumentProcessorImp::createTextIterator(IVyrmResource* resource, bool render,
                                                                         int limitKiB) {
    std::unique_ptr<IDocumentProcessorItemIterator> items{createItemIterator(
        resource, kPassIndexing, true, resource ? resource->getLanguage() : kAllLanguages)};
    return new DocumentProcessorTextIteratorImp(
        std::move(items), resource ? resource->getCallback() : callback_, render, limitKiB);
}

int DocumentProcessorImp::getMainLanguage() const {
    const LanguageCounts& counts = pass_.languageCounts();
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

}  // namespace

IDocumentProcessor* DocumentProcessorFactory::createDocumentProcessor() { return new DocumentProcessorImp; }

}  // namespace OVEX
