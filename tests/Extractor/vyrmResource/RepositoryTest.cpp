/*
 * Builds small PlexaML models and checks which terms a repository hands out for them, whether the
 * model comes from a file or from setModel. Terms are fetched through iterators for lead and
 * follow terms or for pseudo terms. The file is read at the first request, and the iterators must
 * remain usable after repository and model are gone.
 */
#include <gmock/gmock.h>

#include "Extractor/vyrmResource/repository/VyrmRepositoryImpPMML.h"
#include "ResourceListings.h"
#include "plexaml/PlexaML.h"
#include "support/ErrorCode.h"
#include "support/NotAFile.h"
#include "support/RecordingCallback.h"
#include "support/TempFolder.h"

namespace OVEX::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Role and type belong to the group, not the term, so each term gets a group of its own. kNoId as
// leadId marks a term that follows no other.
void addTerm(PlexaML& model, const char* role, int typeId, const char* form, int id, int leadId) {
    const auto group = boost::make_shared<lexGroup_>(kEnglish, "", role, false, false, OBJ_TERM, typeId);
    group->elements.push_back(boost::make_shared<Term_>(form, 9, leadId, 1, id));
    model.getTextModel()->lexGroups.push_back(group);
}

PlexaML settledModel() {
    PlexaML model;
    model.setTextModel(boost::make_shared<TextModel_>());
    addTerm(model, kLeadTermsRole, 3, "car", 12, kNoId);
    addTerm(model, kLeadTermsRole, 4, "bus", 13, kNoId);
    addTerm(model, kFollowTermsRole, 5, "auto", 14, 12);
    addTerm(model, kPseudoTermsRole, 6, "made up", 15, kNoId);
    return model;
}

// Takes over the iterator, so callers pass a new or released pointer. A term without a lead
// reports its own id as lead, as in "12 car type 3 leads 12".
Lines termsOf(IRepositoryTermsIterator* terms) {
    return listed(terms, [](const IRepositoryTerm* term) {
        EXPECT_EQ(term->getNbOcc(), 0);
        return std::to_string(term->getId()) + ' ' + term->getForm() + " type " +
               std::to_string(term->getTypeId()) + (term->hasLeadTerm() ? " follows " : " leads ") +
               std::to_string(term->getLeadTermId());
    });
}

// The database kind yields no repository here, while the number 7 does yield a working one.
TEST(Repository, ReadsItsFileOnceAndAgainAfterAFailure) {
    RecordingCallback callback;
    const TempFolder folder;
    EXPECT_EQ(VyrmRepositoryFactory::createRepository(callback, kDatabaseRepository), nullptr);
    const std::unique_ptr<IVyrmRepository> repository{VyrmRepositoryFactory::createRepository(callback, 7)};
    repository->setPath(folder.path("model.xml"));
    EXPECT_EQ(errorCodeOf([&] { termsOf(repository->createPseudoTermsIterator()); }), kModelFileError);

    settledModel().writeToFile(folder.path("model.xml"));
    // A follow term comes right after its lead, so 14 stands before 13 although the model lists it
    // later.
    EXPECT_THAT(termsOf(repository->createLeadFollowTermsIterator()),
                ElementsAre("12 car type 3 leads 12", "14 auto type 5 follows 12", "13 bus type 4 leads 13"));
    // The model read above is kept, so spoiling the file has no effect on later requests.
    folder.write("model.xml", "spoilt");
    EXPECT_THAT(termsOf(repository->createPseudoTermsIterator()), ElementsAre("15 made up type 6 leads 15"));
}

TEST(Repository, APipeOrADeviceIsAnUnreadableModel) {
    RecordingCallback callback;
    const TempFolder folder;
    const Watchdog watchdog;
    for (const NotAFile kind : kNotFiles) {
        const std::unique_ptr<IVyrmRepository> repository{
            VyrmRepositoryFactory::createRepository(callback, 1)};
        repository->setPath(placeNotAFile(folder.path(describe(kind)), kind));
        EXPECT_EQ(errorCodeOf([&] { termsOf(repository->createLeadFollowTermsIterator()); }), kModelFileError)
            << describe(kind);
    }
}

TEST(Repository, IteratorOutlivesRepositoryAndModel) {
    std::unique_ptr<IRepositoryTermsIterator> terms;
    {
        PlexaML empty;
        PlexaML model = settledModel();
        VyrmRepositoryImpPMML repository;
        // A model that has been set is used in place of the path, so this name is never opened.
        repository.setPath("never opened");
        repository.setModel(&empty);
        EXPECT_THAT(termsOf(repository.createLeadFollowTermsIterator()), IsEmpty());
        repository.setModel(&model);
        terms.reset(repository.createPseudoTermsIterator());
    }
    // Model and repository were destroyed at the end of the block, so the iterator has to keep
    // alive what it needs.
    EXPECT_THAT(termsOf(terms.release()), ElementsAre("15 made up type 6 leads 15"));
}

}  // namespace
}  // namespace OVEX::test
