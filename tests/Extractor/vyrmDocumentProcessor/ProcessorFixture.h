#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Extractor/vyrmDocumentProcessor/DocumentProcessorFactory.h"
#include "Extractor/vyrmDocumentProcessor/DocumentProcessorItem.h"
#include "support/NativeResourceBuilder.h"

namespace OVEX {

struct ProcessorFixture : testing::Test {
    using Items = std::vector<DocumentProcessorItemUser>;
    using Iterator = std::unique_ptr<IDocumentProcessorItemIterator>;

    ProcessorFixture() { processor->setCallback(&callback); }

    int add(const std::string& path, int kind = kInputFolder, int maxDocuments = 0) {
        return processor->addInput(path.c_str(), kind, true, maxDocuments);
    }

    /// A whole pass, with `resource` when the test has opened one.
    Items pass(int mode = kPassExtraction, int language = kAllLanguages) {
        const Iterator iterator{
            processor->createItemIterator(resource.get(), mode, mode != kPassPreprocessing, language)};
        Items items;
        for (DocumentProcessorItemUser item; iterator->hasMore(); items.push_back(item))
            iterator->next(&item);
        return items;
    }

    /// Each item's text, followed by "!" and its error code when it has one.
    std::vector<std::string> texts(int mode = kPassExtraction, int language = kAllLanguages) {
        std::vector<std::string> found;
        for (const auto& item : pass(mode, language)) {
            found.push_back(item.getText() +
                            (item.hasError() ? "!" + std::to_string(item.getErrorCode()) : ""));
        }
        return found;
    }

    test::TempFolder folder;
    test::RecordingCallback callback;
    test::NativeResourceBuilder resources;
    std::unique_ptr<IVyrmResource> resource;
    const std::unique_ptr<IDocumentProcessor> processor{DocumentProcessorFactory::createDocumentProcessor()};
};

}  // namespace OVEX
