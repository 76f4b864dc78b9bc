/*
 * Fills a version 4 UUID template with random hexadecimal digits; y becomes 8, 9, a or b, the
 * standard variant.
 */
#include "platform/Uuid.h"

#include <random>

namespace OVEX::platform {

std::string newUuid() {
    std::random_device random;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
        if (digit == 'y') digit = "89ab"[random() % 4];
    }
    return uuid;
}

}  // namespace OVEX::platform
