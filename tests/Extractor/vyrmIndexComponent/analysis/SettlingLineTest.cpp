/*
 * Checks that SettlingLine settles items in the order in which their tickets were claimed,
 * whatever order they become ready in. An item that is not at the head is kept until those before
 * it are settled. Both tests run on one thread and play the late and early arrivals by the order
 * of their calls.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Extractor/vyrmIndexComponent/analysis/SettlingLine.h"

namespace OVEX {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Settles an item at once when it heads the line, as a thread of a pass does, and keeps it otherwise.
struct Line {
    void ready(unsigned ticket, const std::string& entry) {
        // Only the head may settle. Any other entry is stored under its ticket, for the holder of
        // the head to settle later.
        if (!line.heads(ticket)) return line.keep(ticket, entry);
        line.settleHead([&] { settle(entry); }, settle);
    }

    SettlingLine<std::string> line;
    std::vector<std::string> settled;
    // A member, so that a test can replace it with one that throws. It captures this, so a Line
    // must not be copied or moved.
    std::function<void(const std::string&)> settle = [this](const std::string& entry) {
        settled.push_back(entry);
    };
};

TEST(SettlingLine, SettlesInTheOrderOfTheClaimsWhateverOrderTheyAreReadyIn) {
    Line line;
    const unsigned first = line.line.claim(), second = line.line.claim(), third = line.line.claim();
    line.ready(third, "c");
    line.ready(second, "b");
    EXPECT_THAT(line.settled, IsEmpty());
    // The first ticket heads the line, so this one call settles "a" and then the waiting "b" and
    // "c".
    line.ready(first, "a");
    EXPECT_THAT(line.settled, ElementsAre("a", "b", "c"));
    // Tickets go on from where the settled ones ended.
    const unsigned fourth = line.line.claim(), fifth = line.line.claim();
    line.ready(fourth, "d");
    line.ready(fifth, "e");
    EXPECT_THAT(line.settled, ElementsAre("a", "b", "c", "d", "e"));
}

TEST(SettlingLine, SettlesNothingMoreOnceSettlingHasThrown) {
    Line line;
    line.settle = [&](const std::string& entry) {
        if (entry == "b") throw std::runtime_error("the callback failed");
        line.settled.push_back(entry);
    };
    const unsigned first = line.line.claim(), second = line.line.claim(), third = line.line.claim();
    line.ready(second, "b");
    line.ready(third, "c");
    // "b" is settled within the call for "a", so its exception reaches the caller who brought "a".
    // "c" is behind it and stays unsettled.
    EXPECT_THROW(line.ready(first, "a"), std::runtime_error);
    // A ticket claimed after the failure is still accepted, but its entry is not settled either.
    const unsigned fourth = line.line.claim();
    line.ready(fourth, "d");
    EXPECT_THAT(line.settled, ElementsAre("a"));
}

}  // namespace
}  // namespace OVEX
