/*
 * Writes the node's settings, its channels and the chosen session into one document and returns it
 * as XML. Each channel becomes a numbered parameter group, followed by a general group with the
 * options for fetching and cleaning. The session has to exist beforehand, since its id and
 * directory are part of the request.
 */
#include "nodes/FeedSourceNode/FeedServiceRequest.h"

#include "common/encoding/EncodingConverter.h"
#include "nodes/common/DocumentHeader.h"

namespace OVEX::nodes {
namespace {

// Keeps the lower half of a 64-bit setting and drops the rest: 4294967297 becomes 1, and
// 4294967295 becomes -1. Values that fit into 32 bits pass unchanged.
int low32Bits(std::int64_t number) { return static_cast<std::int32_t>(number); }

// The texts are picked by FeedField, so a new field in that enum also needs a line here.
void addChannel(ParameterContainer_& channel, const std::string& url, const FeedChannelSettings& texts) {
    channel.addParameter(PlexaMLDef::_PARAM_NAME_URL_STR, url);
    channel.addParameter(PlexaMLDef::_PARAM_NAME_TITLE_STR, texts[kTitleField]);
    channel.addParameter(PlexaMLDef::_PARAM_NAME_SHORT_DESC_STR, texts[kShortDescriptionField]);
    channel.addParameter(PlexaMLDef::_PARAM_NAME_DESCRIPTION_STR, texts[kDescriptionField]);
    channel.addParameter(PlexaMLDef::_PARAM_NAME_AUTHOR_STR, texts[kAuthorsField]);
    channel.addParameter(PlexaMLDef::_PARAM_NAME_CONTRIBUTORS_STR, texts[kContributorsField]);
    channel.addParameter(PlexaMLDef::_PARAM_NAME_PUBLISHED_DATE_STR, texts[kPublishedDateField]);
    channel.addParameter(PlexaMLDef::_PARAM_NAME_MODIFIED_DATE_STR, texts[kModifiedDateField]);
    // The start record has no FeedField of its own; it is the extra element behind the last field.
    channel.addParameter(PlexaMLDef::_PARAM_NAME_START_RECORD_STR, texts.back());
}

void addFetching(ParameterContainer_& general, const FeedSourceNodeParameters& settings,
                 const FeedSession& session) {
    // The options for reuse are read here as they stand after the session was chosen, which may
    // have switched reuse off.
    general.addParameter(PlexaMLDef::_PARAM_NAME_RECENT_ENTRIES_STR, settings.recentEntries);
    general.addParameter(PlexaMLDef::_PARAM_NAME_MAX_RECORDS_PER_URL_STR, low32Bits(settings.limitEntries));
    general.addParameter(PlexaMLDef::_PARAM_NAME_RE_USE_WEB_FEEDS_STR, settings.usePrevious);
    // A missing label is sent as the word "null", not as an empty text.
    general.addParameter(PlexaMLDef::_PARAM_NAME_RE_USE_WEB_FEEDS_LABEL_STR,
                         settings.usePreviousLabel.empty() ? "null" : settings.usePreviousLabel);
    general.addParameter(PlexaMLDef::_PARAM_NAME_SESSION_USER_NAME_STR, FeedSession::kApplicationName);
    general.addParameter(PlexaMLDef::_PARAM_NAME_SESSION_ROLE_STR, FeedSession::kSourceName);
    general.addParameter(PlexaMLDef::_PARAM_NAME_SESSION_DIR_STR, session.directory);
}

void addCleaning(ParameterContainer_& general, const FeedSourceNodeParameters& settings) {
    general.addParameter(PlexaMLDef::_PARAM_NAME_HTML_ALG, settings.htmlAlg);
    // With "None" the options below are left out of the request entirely. The comparison is exact,
    // so an empty or differently written name still sends them.
    if (settings.htmlAlg == "None") return;
    general.addParameter(PlexaMLDef::_PARAM_NAME_DISCARD_LINES, settings.discardLines);
    general.addParameter(PlexaMLDef::_PARAM_NAME_DISCARD_WORDS, settings.discardWords);
    general.addParameter(PlexaMLDef::_PARAM_NAME_DISCARD_SCW, settings.discardScw);
    // The three limits are 64-bit in the settings and go out as 32-bit numbers, like the limit on
    // entries.
    general.addParameter(PlexaMLDef::_PARAM_NAME_MIN_WORDS, low32Bits(settings.minWords));
    general.addParameter(PlexaMLDef::_PARAM_NAME_MIN_AVG_LEN, low32Bits(settings.minAvgLen));
    general.addParameter(PlexaMLDef::_PARAM_NAME_MAX_SCW, low32Bits(settings.maxScw));
    general.addParameter(PlexaMLDef::_PARAM_NAME_DISCARD_TAGS, settings.discardTags);
    general.addParameter(PlexaMLDef::_PARAM_NAME_DISCARD_SPEC_WORDS, settings.discardSpecWords);
    general.addParameter(PlexaMLDef::_PARAM_NAME_TAGS, settings.tags);
    general.addParameter(PlexaMLDef::_PARAM_NAME_WORDS, settings.words);
}

}  // namespace

std::string buildFeedServiceRequest(const FeedSourceNodeParameters& settings, const FeedChannels& channels,
                                    const FeedSession& session) {
    PlexaML request;
    request.setToEncoding(kUtf8Name);  // As the host's texts and the paths are.
    setDocumentHeader(request, "FeedSourceNode");
    request.setSessionID(session.id);

    TextService_& service = *request.addTextService(PlexaMLDef::_TEXTSERVICE_NAME_FEEDSOURCE_STR);
    int number = 0;
    // The channels come from a map, so they are numbered from 1 in the order of their URLs, not in
    // the order in which the user listed them.
    for (const auto& [url, texts] : channels) {
        addChannel(
            *service.addParameter(PlexaMLDef::_PARAMETERS_NAME_CHANNEL_NUMBER_STR + std::to_string(++number)),
            url, texts);
    }
    // Added after the channels, as one group that applies to them all.
    ParameterContainer_& general = *service.addParameter(PlexaMLDef::_PARAMETERS_NAME_GENERAL_STR);
    addFetching(general, settings, session);
    addCleaning(general, settings);

    std::string xml;
    request.writeToString(xml);
    return xml;
}

}  // namespace OVEX::nodes
