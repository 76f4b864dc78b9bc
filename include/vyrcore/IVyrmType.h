#pragma once

#include <string>

#include "common/Export.h"

namespace OVEX {

/// A type that concepts can have.
class OVEX_API IVyrmType {
public:
    IVyrmType() = default;
    IVyrmType(const IVyrmType&) = default;
    IVyrmType& operator=(const IVyrmType&) = default;
    virtual ~IVyrmType() = default;

    virtual int getId() const = 0;
    virtual const std::string& getName() const = 0;
    virtual const std::string& getCode() const = 0;
    /// Whether it is the type of a non-linguistic entity, such as dates or amounts.
    virtual bool isNonLing() const = 0;
    virtual bool isUserDefined() const = 0;
    /// Both counters are 0 for the engine's own types.
    virtual int getCounterA() const = 0;
    virtual int getCounterB() const = 0;
    virtual const std::string& getColor() const = 0;
    /// Its part-of-speech codes.
    virtual const std::string& getPoses() const = 0;
};

}  // namespace OVEX
