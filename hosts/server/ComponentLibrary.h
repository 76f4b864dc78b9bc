#pragma once

#include <string>

#include "mrxscoringzqmodule/ZqComponent.h"
#include "platform/SharedLibrary.h"

namespace OVEX::hosts {

/// The exports of a component's library, bound at run time.
class ComponentLibrary {
public:
    /// Throws std::runtime_error when the library does not load or lacks an export.
    explicit ComponentLibrary(const std::string& path);

    decltype(&zq_initialise) initialise;
    decltype(&zq_getModuleInformation) getModuleInformation;
    decltype(&zq_create_component) createComponent;
    decltype(&zq_component_configure) configure;
    decltype(&zq_component_getDataModel) getDataModel;
    decltype(&zq_component_getExecutionRequirements) getExecutionRequirements;
    decltype(&zq_component_beginExecution) beginExecution;
    decltype(&zq_component_nextRecord) nextRecord;
    decltype(&zq_component_getRecordValue) getRecordValue;
    decltype(&zq_component_getRecordOneRowInOneRowOut) getRecordOneRowInOneRowOut;
    decltype(&zq_component_getMessages) getMessages;
    decltype(&zq_component_endExecution) endExecution;
    decltype(&zq_component_cancelExecution) cancelExecution;
    decltype(&zq_destroy_component) destroyComponent;
    decltype(&zq_cleanup) cleanup;

private:
    template <typename Function>
    void bind(Function*& function, const char* name);

    platform::SharedLibrary library_;
};

}  // namespace OVEX::hosts
