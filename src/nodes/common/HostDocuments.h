// Reading and writing the documents that all nodes exchange with the host. A failing host call
// throws XMLException.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nodes/common/HostHelper.h"

namespace OVEX::nodes {

using VantoextCppHelper::HostHelper;
using VantoextCppHelper::XMLDocument;
using VantoextCppHelper::XMLElement;

inline constexpr const char* kRightsNotice = "Copyright (c) the OVEX authors";

struct NodeParameter {
    std::string name;
    std::string value;
};

/// The Parameter elements that have both a name and a value, in document order.
std::vector<NodeParameter> readParameters(const XMLElement& settings);

/// The path of the host information's LibraryDetail without its last two components; nothing when
/// there is no such path.
std::optional<std::string> readInstallationRoot(const XMLElement& hostInformation);

/// One Field of a DataModel document. An empty direction is not written.
struct FieldDescription {
    std::string name;
    std::string storage;
    std::string type;
    std::string direction;
};

XMLDocument buildDataModel(const HostHelper& host, const std::vector<FieldDescription>& fields);

/// The position of the last fully described field called `name`. Nothing when there is none, or when
/// one has a storage that is not listed. A data model without Fields is not checked and gives 0.
std::optional<std::size_t> findInputField(const XMLElement& dataModel, std::string_view name,
                                          std::initializer_list<std::string_view> storages);

enum class Severity { None, Information, Warning, Error, Fatal };

/// One message to the host. What is absent is not written.
struct Diagnostic {
    Severity severity = Severity::None;
    std::optional<int> code = {};
    std::optional<int> subCode = {};
    std::string message = {};
    std::optional<std::string> parameter = {};  ///< Stands for "{0}" in the message.
};

XMLDocument buildStatusDetail(const HostHelper& host, const Diagnostic& diagnostic);
/// A `message` that is empty is not written.
XMLDocument buildErrorDetail(const HostHelper& host, int errorCode, const std::string& message = {});
XMLDocument buildModuleInformation(const HostHelper& host, const std::string& moduleName);

}  // namespace OVEX::nodes
