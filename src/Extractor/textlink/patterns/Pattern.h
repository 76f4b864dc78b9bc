#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/textlink/output/PtnOutputTemplate.h"
#include "Extractor/textlink/patterns/PtnExpansable.h"

namespace OVEX {

enum class OutputList {
    Relations,   ///< what a hit indexes and writes
    Dictionary,  ///< the resource's `outputdic` entries
};

/// One top-level element of a pattern: what `$n` and `#n` name in its templates.
struct PatternPart {
    std::string text;  ///< without question marks
    int typeId;        ///< of the macro that the text names, or -1
};

/// One pattern of a set, with the templates that say what a hit produces.
class Pattern : public PtnExpansable {
public:
    Pattern(unsigned order, const MacroTable& macros, std::string setName, std::string name,
            std::string_view text);

    const std::string& getName() const { return name_; }
    const std::string& getSetName() const { return setName_; }
    /// The pattern's number among the patterns of all sets, from 1.
    unsigned getOrder() const { return order_; }
    const std::vector<PatternPart>& getParts() const { return parts_; }

    const std::vector<PtnOutputTemplate>& getOutputList(OutputList list = OutputList::Relations) const {
        return outputs_[static_cast<std::size_t>(list)];
    }
    void addOutput(OutputList list, const std::string& text) {
        outputs_[static_cast<std::size_t>(list)].emplace_back(text);
    }

private:
    std::string name_;
    std::string setName_;
    unsigned order_;
    std::vector<PatternPart> parts_;
    std::array<std::vector<PtnOutputTemplate>, 2> outputs_;
};

}  // namespace OVEX
