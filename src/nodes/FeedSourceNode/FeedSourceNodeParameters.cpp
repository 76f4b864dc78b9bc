/*
 * Keeps the node's settings and translates between the host's names and the members. One table
 * pairs each name with a pointer to its member; setting a value and testing a name both go through
 * it. Once the values are set, the lists with one line for each URL are turned into a map from URL
 * to its texts.
 */
#include "nodes/FeedSourceNode/FeedSourceNodeParameters.h"

#include <algorithm>
#include <variant>

#include "common/strings/Strings.h"
#include "nodes/common/XMLElement.h"

namespace OVEX::nodes {
namespace {

/// Unlike splitLines, this leaves a carriage return in its line.
std::vector<std::string_view> cutAtLineFeeds(std::string_view text) {
    std::vector<std::string_view> lines = splitFields(text, '\n');
    // A final line feed ends the last line and does not begin another. Only one is taken off, so a
    // text of two line feeds still has two empty lines.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void assign(std::string* setting, const std::string& value) { *setting = value; }
// Anything but exactly "true" counts as false, "True" and "1" included.
void assign(bool* setting, const std::string& value) { *setting = value == "true"; }
void assign(std::int64_t* setting, const std::string& value) {
    VantoextCppHelper::scanInteger(value, *setting);
}

}  // namespace

// The pointers lead into this object, so the table is built afresh for each use and must not
// outlive it. A new setting needs kSettingCount raised along with its entry: an entry too many
// does not compile, while one too few leaves an entry with an empty name and a null pointer.
auto FeedSourceNodeParameters::targets() -> std::array<std::pair<std::string_view, Target>, kSettingCount> {
    return {{
        {"urls", &urls},
        {"title_field", &fieldNames[kTitleField]},
        {"short_description_field", &fieldNames[kShortDescriptionField]},
        {"description_field", &fieldNames[kDescriptionField]},
        {"authors_field", &fieldNames[kAuthorsField]},
        {"contributors_field", &fieldNames[kContributorsField]},
        {"published_date_field", &fieldNames[kPublishedDateField]},
        {"modified_date_field", &fieldNames[kModifiedDateField]},
        {"title", &channelLists[kTitleField]},
        {"short_description", &channelLists[kShortDescriptionField]},
        {"description", &channelLists[kDescriptionField]},
        {"authors", &channelLists[kAuthorsField]},
        {"contributors", &channelLists[kContributorsField]},
        {"published_date", &channelLists[kPublishedDateField]},
        {"modified_date", &channelLists[kModifiedDateField]},
        {"start_record", &channelLists.back()},
        {"recent_entries", &recentEntries},
        {"limit_entries", &limitEntries},
        {"use_previous", &usePrevious},
        {"use_previous_label", &usePreviousLabel},
        {"html_alg", &htmlAlg},
        {"discard_lines", &discardLines},
        {"discard_words", &discardWords},
        {"discard_scw", &discardScw},
        {"min_words", &minWords},
        {"min_avg_len", &minAvgLen},
        {"max_scw", &maxScw},
        {"discard_tags", &discardTags},
        {"discard_spec_words", &discardSpecWords},
        {"tags", &tags},
        {"words", &words},
    }};
}

void FeedSourceNodeParameters::set(const std::string& name, const std::string& value) {
    for (const auto& [known, target] : targets()) {
        // The type of the pointer selects the matching assign().
        if (known == name) return std::visit([&value](auto* setting) { assign(setting, value); }, target);
    }
}

bool FeedSourceNodeParameters::knows(std::string_view name) {
    // The table needs an object to point into; this one serves only for its names.
    FeedSourceNodeParameters unset;
    return std::ranges::any_of(unset.targets(), [name](const auto& target) { return target.first == name; });
}

std::optional<FeedChannels> FeedSourceNodeParameters::buildChannelMap() const {
    const std::vector<std::string_view> urlLines = cutAtLineFeeds(urls);
    std::vector<FeedChannelSettings> settings(urlLines.size());
    // With all lists empty, each URL gets empty texts. As soon as one has content, all eight must
    // match the number of URLs: for two URLs, two titles and nothing else yield no map.
    if (!std::ranges::all_of(channelLists, &std::string::empty)) {
        for (std::size_t list = 0; list < channelLists.size(); ++list) {
            const std::vector<std::string_view> lines = cutAtLineFeeds(channelLists[list]);
            if (lines.size() != urlLines.size()) return std::nullopt;
            // Turns the lists around, from one list for each field to one set of texts for each
            // URL, and copies the views into strings.
            for (std::size_t i = 0; i < lines.size(); ++i) settings[i][list] = lines[i];
        }
    }
    FeedChannels channels;
    // A URL that is listed twice keeps the texts of its first line, as emplace does not replace an
    // entry.
    for (std::size_t i = 0; i < urlLines.size(); ++i) channels.emplace(urlLines[i], std::move(settings[i]));
    return channels;
}

}  // namespace OVEX::nodes
