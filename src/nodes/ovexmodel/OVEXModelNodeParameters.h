#pragma once

#include <cassert>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "nodes/common/HostDocuments.h"

namespace OVEX::nodes {

/// The latest value of each of the text-model node's settings. One that was not given is empty, false
/// and 0.
class OVEXModelNodeParameters {
public:
    /// Whether the node reads a setting of that name.
    static bool knows(std::string_view name);

    /// A value that is not a number leaves the setting's number as it was.
    void set(const NodeParameter& parameter) {
        Value& value = values_[parameter.name];
        value.text = parameter.value;
        VantoextCppHelper::scanInteger(parameter.value, value.number);
    }

    std::string text(const std::string& key) const { return find(key).text; }
    bool flag(const std::string& key) const { return text(key) == "true"; }
    std::int64_t number(const std::string& key) const { return find(key).number; }
    /// The number as a model document holds it, in 32 bits.
    int integer(const std::string& key) const { return static_cast<int>(number(key)); }

    bool cutsIntoParagraphs() const { return text("unity") == "0"; }

private:
    struct Value {
        std::string text;
        std::int64_t number = 0;
    };

    Value find(const std::string& key) const {
        assert(knows(key));
        const auto found = values_.find(key);
        return found == values_.end() ? Value() : found->second;
    }

    std::map<std::string, Value> values_;
};

}  // namespace OVEX::nodes
