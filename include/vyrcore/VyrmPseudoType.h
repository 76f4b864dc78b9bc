#pragma once

#include <string>

#include "common/Export.h"

namespace OVEX {

/// A type that text-link analysis invents for a type name that the resource does not know.
class OVEX_API VyrmPseudoType {
public:
    void init(int id, const std::string& name) {
        id_ = static_cast<unsigned>(id);
        name_ = name;
    }

    unsigned getId() const { return id_; }
    const std::string& getName() const { return name_; }
    const std::string& getCode() const { return code_; }

private:
    unsigned id_ = ~0U;
    std::string name_;
    std::string code_;
};

}  // namespace OVEX
