#pragma once

#include <string>

#include "support/Repeated.h"

namespace OVEX::test {

/// Documents whose own DTD would make far more text or work of them than they hold.
enum HostileDoctype {
    kDefaultOfManyEntities,     ///< One attribute default that refers to an entity 20,000 times.
    kDefaultOnManyElements,     ///< A default of 1,000 characters added to 1,100 elements.
    kParameterEntityUsedOften,  ///< A declaration of 9,000 characters, brought in 20,000 times by reference.
};

inline constexpr HostileDoctype kHostileDoctypes[] = {kDefaultOfManyEntities, kDefaultOnManyElements,
                                                      kParameterEntityUsedOften};

inline std::string hostileDoctype(HostileDoctype kind) {
    switch (kind) {
        case kDefaultOfManyEntities:
            return "<!DOCTYPE a [<!ENTITY e '" + std::string(10'000, 'x') + "'><!ATTLIST a b CDATA '" +
                   repeated("&e;", 20'000) + "'>]><a/>";
        case kDefaultOnManyElements:
            return "<!DOCTYPE a [<!ATTLIST b c CDATA '" + std::string(1'000, 'y') + "'>]><a>" +
                   repeated("<b/>", 1'100) + "</a>";
        case kParameterEntityUsedOften:
            return "<!DOCTYPE a [<!ENTITY % p \"<!ATTLIST z b CDATA '" + std::string(9'000, 'x') + "'>\">" +
                   repeated("%p;", 20'000) + "]><a/>";
    }
    return {};
}

}  // namespace OVEX::test
