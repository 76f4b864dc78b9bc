#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "common/Iterators.h"
#include "support/NativeResourceBuilder.h"
#include "support/ProjectStandIn.h"

namespace OVEX::test {

using Texts = std::vector<std::string>;

/// A stand-in project on a native resource, and its dictionary. Describe the resource before using either.
class ExtractionTest : public testing::Test {
protected:
    ProjectStandIn& project() {
        if (!project_) {
            project_ = std::make_unique<ProjectStandIn>(resources.callback, makePatterns);
            project_->setRootDir(resources.folder.path());
            project_->loadNativeResources(resources.directory());
            project_->getResource()->initTypeInfo();
            project_->getNormalizationContext();
        }
        return *project_;
    }

    VyrmDico& dico() {
        if (!dico_) dico_ = std::make_unique<VyrmDico>(&project());
        return *dico_;
    }

    VyrmConcept& term(const std::string& form, int typeId = kUnknownTypeId) {
        return *dico().findOrAddTerm(form, typeId);
    }

    NativeResourceBuilder resources;
    /// None, unless the test sets them before the project is made.
    ProjectStandIn::MakePatterns makePatterns;

private:
    std::unique_ptr<ProjectStandIn> project_;
    std::unique_ptr<VyrmDico> dico_;
};

/// Walks an iterator to its end, describes each element and deletes the iterator.
template <typename Iterator, typename Describe>
Texts drain(Iterator* iterator, Describe describe) {
    Texts texts;
    forEach(iterator, [&](auto* item) { texts.push_back(describe(*item)); });
    return texts;
}

template <typename Iterator>
Texts formsOf(Iterator* iterator) {
    return drain(iterator, [](const auto& term) { return std::string(term.getForm()); });
}

}  // namespace OVEX::test
