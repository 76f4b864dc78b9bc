#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace OVEX::nodes {

/// The fields of an output record, in order.
enum FeedField : std::size_t {
    kTitleField,
    kShortDescriptionField,
    kDescriptionField,
    kAuthorsField,
    kContributorsField,
    kPublishedDateField,
    kModifiedDateField,
    kFeedFieldCount,
};

/// What the service is told about one URL: a text for each FeedField, then the start record.
using FeedChannelSettings = std::array<std::string, kFeedFieldCount + 1>;
/// By URL.
using FeedChannels = std::map<std::string, FeedChannelSettings>;

/// The node's settings. Most mean something only to the feed service.
struct FeedSourceNodeParameters {
    /// An unknown name changes nothing, nor does a value that should be a number and is not.
    void set(const std::string& name, const std::string& value);
    static bool knows(std::string_view name);

    /// Nothing when there are channel lists and not each has a line for each URL.
    std::optional<FeedChannels> buildChannelMap() const;

    std::string urls;  ///< One on each line.
    std::array<std::string, kFeedFieldCount> fieldNames;
    FeedChannelSettings channelLists;  ///< A line for each URL.
    bool recentEntries = false;
    std::int64_t limitEntries = 0;
    bool usePrevious = false;
    std::string usePreviousLabel;

    std::string htmlAlg;
    bool discardLines = false;
    bool discardWords = false;
    bool discardScw = false;
    std::int64_t minWords = 0;
    std::int64_t minAvgLen = 0;
    std::int64_t maxScw = 0;
    bool discardTags = false;
    bool discardSpecWords = false;
    std::string tags;
    std::string words;

private:
    using Target = std::variant<std::string*, bool*, std::int64_t*>;
    static constexpr std::size_t kSettingCount = 31;
    /// Each setting's name, and the member that it sets.
    std::array<std::pair<std::string_view, Target>, kSettingCount> targets();
};

}  // namespace OVEX::nodes
