#pragma once

#include "plexaml/LocalRefObject.h"
#include "plexaml/Match.h"
#include "plexaml/Object.h"

namespace OVEX {

/// A stretch of a document, with what occurs in it and what it matched.
class OVEX_API Segment_ : public Object_, public Serializable_ {
public:
    Segment_() : Object_(OBJ_SEGMENT) {}

    int getWordTokenCount() const { return wordTokenCount_; }
    void setWordTokenCount(int wordTokenCount) { wordTokenCount_ = wordTokenCount; }
    int getTermCount() const { return termCount_; }
    void setTermCount(int termCount) { termCount_ = termCount; }

    void toXML(std::ostream& os, void* context) override;

    SharedList<LocalRefObject_> refs;
    SharedList<Match_> matches;

private:
    int wordTokenCount_ = 0;
    int termCount_ = 0;
};

}  // namespace OVEX
