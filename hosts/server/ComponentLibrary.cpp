#include "hosts/server/ComponentLibrary.h"

#include <stdexcept>

namespace OVEX::hosts {

template <typename Function>
void ComponentLibrary::bind(Function*& function, const char* name) {
    function = library_.find<Function>(name);
    if (!function) throw std::runtime_error(std::string("the component does not export ") + name);
}

ComponentLibrary::ComponentLibrary(const std::string& path) : library_(path) {
    if (!library_.isLoaded()) throw std::runtime_error(library_.error());
    library_.keepLoaded();  // The engine's OpenMP threads outlive a run.

    bind(initialise, "zq_initialise");
    bind(getModuleInformation, "_Z23zq_getModuleInformationPcmPmPi");
    bind(createComponent, "zq_create_component");
    bind(configure, "zq_component_configure");
    bind(getDataModel, "zq_component_getDataModel");
    bind(getExecutionRequirements, "zq_component_getExecutionRequirements");
    bind(beginExecution, "zq_component_beginExecution");
    bind(nextRecord, "zq_component_nextRecord");
    bind(getRecordValue, "zq_component_getRecordValue");
    bind(getRecordOneRowInOneRowOut, "zq_component_getRecordOneRowInOneRowOut");
    bind(getMessages, "zq_component_getMessages");
    bind(endExecution, "zq_component_endExecution");
    bind(cancelExecution, "zq_component_cancelExecution");
    bind(destroyComponent, "zq_destroy_component");
    bind(cleanup, "zq_cleanup");
}

}  // namespace OVEX::hosts
