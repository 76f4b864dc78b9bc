#include "nodes/ovexmodel/COVEXModelCallback.h"

#include <algorithm>

#include "nodes/common/StatusDiagnostic.h"

namespace OVEX::nodes {
namespace {

constexpr int kSilencedCodes[] = {2215, 2216};

}  // namespace

void COVEXModelCallback::reportStatus(const StatusMessage& message) {
    if (message.subCode == StatusMessage::kVerbose && !isVerbose()) return;
    if (std::ranges::count(kSilencedCodes, message.code) != 0) return;
    peer_.sendStatus(toDiagnostic(message));
}

}  // namespace OVEX::nodes
