#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/textlink/PtnOutputTemplate.h"

namespace OVEX {

class TlaPatternSet;

enum class OutputList {
    Relations,   ///< what a hit indexes and writes
    Dictionary,  ///< the resource's `outputdic` entries
};

/// One pattern of a set, with the templates that say what a hit produces.
class Pattern {
public:
    const std::string& getName() const { return name_; }
    const std::string& getSetName() const { return setName_; }
    /// The pattern's number among the patterns of all sets, from 1.
    unsigned getOrder() const { return order_; }

    const std::vector<PtnOutputTemplate>& getOutputList(OutputList list = OutputList::Relations) const {
        return outputs_[static_cast<std::size_t>(list)];
    }

private:
    std::string name_;
    std::string setName_;
    unsigned order_ = 0;
    std::array<std::vector<PtnOutputTemplate>, 2> outputs_;
};

}  // namespace OVEX
