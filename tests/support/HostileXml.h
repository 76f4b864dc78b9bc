#pragma once

#include <string>

#include "support/Repeated.h"

namespace OVEX::test {

/// Documents whose own DTD would make far more text of them than they hold.
enum HostileDefault {
    kDefaultOfManyEntities,  ///< One attribute default that refers to an entity 20,000 times.
    kDefaultOnManyElements,  ///< A default of 1,000 characters added to 1,100 elements.
};

inline std::string hostileDefault(HostileDefault kind) {
    if (kind == kDefaultOfManyEntities) {
        return "<!DOCTYPE a [<!ENTITY e '" + std::string(10'000, 'x') + "'><!ATTLIST a b CDATA '" +
               repeated("&e;", 20'000) + "'>]><a/>";
    }
    return "<!DOCTYPE a [<!ATTLIST b c CDATA '" + std::string(1'000, 'y') + "'>]><a>" +
           repeated("<b/>", 1'100) + "</a>";
}

}  // namespace OVEX::test
