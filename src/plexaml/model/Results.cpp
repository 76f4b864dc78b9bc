// The index of a run, and the score that holds one.

#include "plexaml/Index.h"
#include "plexaml/TextScore.h"
#include "plexaml/model/ListMerges.h"

namespace OVEX {

boost::shared_ptr<Match_> Index_::addMatch(int matchedId) {
    // The caller gets a shared pointer to the match just stored, so what it sets there shows in
    // the index.
    return matches.emplace_back(boost::make_shared<Match_>(matchedId));
}

// The counts are overwritten, not added up: 5 files here and 3 in the other give 3. The lists of
// files and matches are left as they are.
void Index_::merge(boost::shared_ptr<Index_> other) {
    setRole(other->getRole());
    fileCount_ = other->fileCount_;
    docCount_ = other->docCount_;
    segmentCount_ = other->segmentCount_;
    docsSkipped_ = other->docsSkipped_;
    docTotalCount_ = other->docTotalCount_;
    docsUncategorized_ = other->docsUncategorized_;
    docsUncategorizable_ = other->docsUncategorizable_;
}

void TextScore_::merge(boost::shared_ptr<TextScore_> other) {
    mergeLexGroups(lexGroups, other->lexGroups);
    mergePart(index_, other->index_);
}

}  // namespace OVEX
