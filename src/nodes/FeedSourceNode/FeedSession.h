#pragma once

#include <optional>
#include <string>

// The node's rows in the session store. Failures are the store's CExceptions.
namespace OVEX::nodes {

struct FeedSession {
    static constexpr const char* kApplicationName = "Murexa";
    static constexpr const char* kSourceName = "Feed Source";

    std::string id;
    std::string directory;  ///< Where the service keeps its data.
};

/// The first persistent session with that label whose directory still exists. Any other session belongs
/// to a run that is going to delete it. A store that fails has none.
std::optional<FeedSession> findReusableSession(const std::string& label);

FeedSession createFeedSession(const std::string& label, bool persist);

}  // namespace OVEX::nodes
