#include "nodes/Vantoext.h"

unsigned int vantoext_peer_getRequiredInputFields(void* /*peer*/, char* /*buffer*/, std::size_t /*size*/,
                                                  std::size_t* /*needed*/, int* /*errorCode*/) {
    return kVantoextOk;
}
