/*
 * Returns a reference to one static empty string, which outlives the call.
 */
#include "plexaml/Object.h"

namespace OVEX {

const std::string& Object_::getComment() const {
    static const std::string kNoComment;
    return kNoComment;
}

}  // namespace OVEX
