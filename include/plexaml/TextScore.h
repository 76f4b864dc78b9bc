#pragma once

#include <utility>

#include "plexaml/Index.h"
#include "plexaml/LexGroup.h"
#include "plexaml/Object.h"

namespace OVEX {

/// The result of a categorisation.
class OVEX_API TextScore_ : public Object_, public Serializable_ {
public:
    TextScore_() : Object_(OBJ_TEXTSCORE) {}

    boost::shared_ptr<Index_> getIndex() const { return index_; }
    void setIndex(boost::shared_ptr<Index_> index) { index_ = std::move(index); }

    /// Merges the other's groups (see PlexaMLUtil::testLexGroupMerge) and its index.
    void merge(boost::shared_ptr<TextScore_> other);

    void toXML(std::ostream& os, void* context) override;

    SharedList<lexGroup_> lexGroups;

private:
    boost::shared_ptr<Index_> index_;
};

}  // namespace OVEX
