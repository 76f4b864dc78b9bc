#pragma once

#include <string>

#include "nodes/FeedSourceNode/FeedSession.h"
#include "nodes/FeedSourceNode/FeedSourceNodeParameters.h"

namespace OVEX::nodes {

/// The text-model document, as XML, that tells the feed service what to fetch.
std::string buildFeedServiceRequest(const FeedSourceNodeParameters& settings, const FeedChannels& channels,
                                    const FeedSession& session);

}  // namespace OVEX::nodes
