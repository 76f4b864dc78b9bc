/*
 * Checks that entries reach the callback in the order of their claims even when they are readied
 * in another, and that a callback which throws ends the settling for good. Both tests draw their
 * tickets first and hold back the first one, so that the later entries have to wait.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Extractor/vyrmExtractComponent/analysis/SettlingLine.h"

namespace OVEX {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SettlingLine, SettlesInTheOrderOfTheClaimsWhateverOrderTheyAreReadyIn) {
    SettlingLine<std::string> line;
    std::vector<std::string> settled;
    const auto record = [&](const std::string& entry) { settled.push_back(entry); };
    const unsigned first = line.claim(), second = line.claim(), third = line.claim();
    line.ready(third, "c", record);
    line.ready(second, "b", record);
    EXPECT_THAT(settled, IsEmpty());
    line.ready(first, "a", record);
    EXPECT_THAT(settled, ElementsAre("a", "b", "c"));
    // Tickets go on from where the settled ones ended.
    const unsigned fourth = line.claim();
    line.ready(fourth, "d", record);
    EXPECT_THAT(settled, ElementsAre("a", "b", "c", "d"));
}

TEST(SettlingLine, SettlesNothingMoreOnceSettlingHasThrown) {
    SettlingLine<std::string> line;
    std::vector<std::string> settled;
    const auto failOnB = [&](const std::string& entry) {
        if (entry == "b") throw std::runtime_error("the callback failed");
        settled.push_back(entry);
    };
    const unsigned first = line.claim(), second = line.claim(), third = line.claim();
    line.ready(second, "b", failOnB);
    line.ready(third, "c", failOnB);
    // This call readies only "a" but also settles the waiting "b", so the failure over "b" reaches
    // whoever readied "a". "c" stays behind it, and "d" below is taken without a throw yet never
    // settles.
    EXPECT_THROW(line.ready(first, "a", failOnB), std::runtime_error);
    const unsigned fourth = line.claim();
    line.ready(fourth, "d", failOnB);
    EXPECT_THAT(settled, ElementsAre("a"));
}

}  // namespace
}  // namespace OVEX
