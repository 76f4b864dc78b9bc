// Input: as for document.cpp. The document is only decoded, split and cleansed, which needs no new
// engine for each input and so tries many more of them.

#include "Engine.h"
#include "Extractor/vyrmDocumentProcessor/DocumentProcessorFactory.h"
#include "Extractor/vyrmDocumentProcessor/DocumentProcessorItem.h"

void OVEX::fuzz::readInput(std::string_view input) {
    static test::NativeResourceBuilder builder;
    static std::map<int, std::unique_ptr<IVyrmResource>> resources;
    builder.callback.messages.clear();

    const eLang language = takeLanguage(input);
    const int documentType = takeChoice(input, kDocumentTypes);
    const int flags = takeChoice(input, 256);
    takeChoice(input, 1);

    auto& resource = resources[documentType * 2 + (flags & 1)];
    if (!resource) {
        writeFiles(builder, englishFiles());
        builder.preferences.setDocumentType(documentType);
        builder.preferences.setTextualUnity(flags & 1);
        resource = builder.open();
    }

    const std::unique_ptr<IDocumentProcessor> processor{DocumentProcessorFactory::createDocumentProcessor()};
    processor->setCallback(&builder.callback);
    processor->addInput(writeDocument(builder.folder, flags, input).c_str(), kInputFolder, true, 0);
    const std::unique_ptr<IDocumentProcessorItemIterator> items{
        processor->createItemIterator(resource.get(), kPassExtraction, true, language)};
    for (DocumentProcessorItemUser item; items->hasMore();) items->next(&item);
}
