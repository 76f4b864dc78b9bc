/*
 * Drives a project through its interface: folders, resource loads, the components built from a
 * resource, and repositories. The fixture is also the builder of the native directory, so a test
 * writes files and preferences first and then calls load(), which reads them into the one project
 * it holds. Failures are checked by error code, and two tests also check the state that a failure
 * leaves behind.
 */
#include <gmock/gmock.h>

#include "Extractor/vyrmExtractComponent/store/types/CTypeSet.h"
#include "Extractor/vyrmProjectComponent/IVyrmProject.h"
#include "platform/FileSystem.h"
#include "support/ErrorCode.h"
#include "support/NativeResourceBuilder.h"
#include "vyrcore/IVyrmRepository.h"

namespace OVEX::test {
namespace {

class Project : public testing::Test, protected NativeResourceBuilder {
protected:
    void load() { project->loadNativeResources(directory(), {}, {}); }

    std::unique_ptr<IVyrmProject> project{createVyrmProject(&callback)};
};

TEST_F(Project, CreatesItsFoldersOrSaysThatItCannot) {
    project->setWorkDir(folder.path("a/b/"));
    project->setTranslationDir(folder.path("translated"));
    EXPECT_TRUE(platform::isFolder(folder.path("a/b")));
    EXPECT_TRUE(platform::isFolder(folder.path("translated")));

    // A path below a plain file cannot become a folder; the failed call must leave the earlier
    // work folder set.
    const std::string belowAFile = folder.write("file", "") + "/folder";
    EXPECT_EQ(errorCodeOf([&] { project->setTranslationDir(belowAFile); }), 1105);
    EXPECT_EQ(errorCodeOf([&] { project->setWorkDir(belowAFile); }), 1104);
    EXPECT_EQ(project->getWorkDir(), folder.path("a/b/"));
}

TEST_F(Project, FindsTheLogFolderAboveTheWorkFolderOnce) {
    project->setWorkDir(folder.path("a/b"));
    EXPECT_EQ(project->getLogDir(), folder.path("a/b") + "/../..");
    folder.write("log/file", "");
    // The first answer is kept although log now exists; setting an empty log folder drops it, and
    // the next call searches again.
    EXPECT_EQ(project->getLogDir(), folder.path("a/b") + "/../..");
    project->setLogDir({});
    EXPECT_EQ(project->getLogDir(), folder.path("a/b") + "/../../log");
}

TEST_F(Project, LooksForTheLogFolderWhenAskedNotWhenTheWorkFolderIsSet) {
    project->setWorkDir(folder.path("a/b"));
    folder.write("log/file", "");
    EXPECT_EQ(project->getLogDir(), folder.path("a/b") + "/../../log");
}

TEST_F(Project, HasNoResourceBeforeALoadOrAfterAFailedOne) {
    EXPECT_EQ(errorCodeOf([&] { project->getTypes(CTypeSet::kAllWords); }), 1211);
    load();
    EXPECT_NE(project->getResource(), nullptr);
    EXPECT_NE(errorCodeOf([&] { project->loadResourcesFromString("<broken"); }), std::nullopt);
    // The failed load must not leave the earlier resource in use, so the code is the same as
    // before a load.
    EXPECT_EQ(errorCodeOf([&] { project->getNormalizationContext(); }), 1211);
}

TEST_F(Project, RebuildsItsComponentsForEachResource) {
    constexpr int kFirstEntityId = 5000;
    file("NonLingEntitiesConf.txt", "Number\t0\tN\tn").file("RegExp.ini", "[Number]\nregexp1=[0-9]+");
    load();
    EXPECT_TRUE(project->isNonLingEntityType(kFirstEntityId));
    EXPECT_NE(project->getNormalizationContext()->normalizationManager, nullptr);
    EXPECT_EQ(project->getTypes(CTypeSet::kResourceTerms)->getMode(), CTypeSet::kResourceTerms);
    EXPECT_EQ(project->getTypes(CTypeSet::kAllWords)->getMode(), CTypeSet::kAllWords);

    // The second load must replace what the first one built: entity 5000 was known before and is
    // unknown now, and the normalization manager is gone.
    preferences.setExtractNonLing(false);
    preferences.setNormalization(0);
    preferences.setLanguage(kFrench);
    load();
    std::string normalForm = "stale";
    EXPECT_STREQ(project->normalizeNonLingEntity("12", kFirstEntityId, normalForm), "");
    EXPECT_FALSE(project->isNonLingEntityType(kFirstEntityId));
    EXPECT_EQ(project->getNormalizationContext()->normalizationManager, nullptr);
    EXPECT_EQ(project->getNormalizationContext()->language, kFrench);
}

TEST_F(Project, HasOnlyTextModelRepositories) {
    project->setInputRepositoryFileW(L"modèle.xml");
    EXPECT_EQ(project->getInputRepository()->getPath(), "modèle.xml");
    project->setInputRepositoryDatabase("terms.db");
    // Choosing a database must also drop the XML repository set before.
    EXPECT_EQ(project->getInputRepository(), nullptr);
    EXPECT_FALSE(project->openOutputRepository(folder.path("out")));
}

}  // namespace
}  // namespace OVEX::test
