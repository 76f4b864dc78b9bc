#include "nodes/common/HostDocuments.h"

#include <algorithm>

#include "common/files/Paths.h"

namespace OVEX::nodes {
namespace {

using VantoextCppHelper::XMLElementIterator;

bool hasAttributes(const XMLElement& element, std::initializer_list<const char*> names) {
    return std::all_of(names.begin(), names.end(),
                       [&](const char* name) { return element.hasAttribute(name); });
}

// A message may quote a file name or a service's output. XML cannot hold most control characters, and
// one of them would make the whole status unreadable, its severity included.
std::string withoutControlCharacters(std::string text) {
    const auto isControl = [](unsigned char c) { return c < ' ' && c != '\t' && c != '\n' && c != '\r'; };
    std::replace_if(text.begin(), text.end(), isControl, ' ');
    return text;
}

void addSeverity(XMLElement& diagnostic, Severity severity) {
    switch (severity) {
        case Severity::Information: return diagnostic.addAttribute("severity", "information");
        case Severity::Warning: return diagnostic.addAttribute("severity", "warning");
        case Severity::Error: return diagnostic.addAttribute("severity", "error");
        case Severity::Fatal: return diagnostic.addAttribute("severity", "fatal");
        case Severity::None: return;
    }
}

}  // namespace

std::vector<NodeParameter> readParameters(const XMLElement& settings) {
    std::vector<NodeParameter> parameters;
    for (XMLElementIterator elements = settings.getElementsDirect("Parameter"); elements.hasMore();) {
        const XMLElement element = elements.next();
        if (!hasAttributes(element, {"name", "value"})) continue;
        parameters.push_back({element.getAttribute("name"), element.getAttribute("value")});
    }
    return parameters;
}

std::optional<std::string> readInstallationRoot(const XMLElement& hostInformation) {
    XMLElementIterator details = hostInformation.getElementsDirect("LibraryDetail");
    if (!details.hasMore()) return std::nullopt;
    const XMLElement library = details.next();
    if (!library.hasAttribute("path")) return std::nullopt;
    return std::string(getFolderName(getFolderName(library.getAttribute("path"))));
}

XMLDocument buildDataModel(const HostHelper& host, const std::vector<FieldDescription>& fields) {
    XMLDocument document = host.createNew("DataModel");
    XMLElement list = document.addElement("Fields");
    for (const FieldDescription& field : fields) {
        XMLElement element = list.addElement("Field");
        element.addAttribute("name", field.name);
        element.addAttribute("storage", field.storage);
        element.addAttribute("type", field.type);
        if (!field.direction.empty()) element.addAttribute("direction", field.direction);
    }
    return document;
}

std::optional<std::size_t> findInputField(const XMLElement& dataModel, std::string_view name,
                                          std::initializer_list<std::string_view> storages) {
    XMLElementIterator lists = dataModel.getElementsDirect("Fields");
    if (!lists.hasMore()) return 0;

    std::optional<std::size_t> found;
    XMLElementIterator fields = lists.next().getElementsDirect("Field");
    for (std::size_t index = 0; fields.hasMore(); ++index) {
        const XMLElement field = fields.next();
        if (!hasAttributes(field, {"name", "storage", "type", "direction"})) continue;
        if (field.getAttribute("name") != name) continue;
        if (std::find(storages.begin(), storages.end(), field.getAttribute("storage")) == storages.end())
            return std::nullopt;
        found = index;
    }
    return found;
}

XMLDocument buildStatusDetail(const HostHelper& host, const Diagnostic& diagnostic) {
    XMLDocument document = host.createNew("StatusDetail");
    XMLElement element = document.addElement("Diagnostic");
    if (diagnostic.code) element.addAttribute("code", *diagnostic.code);
    if (diagnostic.subCode) element.addAttribute("subCode", *diagnostic.subCode);
    addSeverity(element, diagnostic.severity);
    element.addElement("Message").setText(withoutControlCharacters(diagnostic.message));
    if (diagnostic.parameter) element.addElement("Parameter").setText(*diagnostic.parameter);
    return document;
}

XMLDocument buildErrorDetail(const HostHelper& host, int errorCode, const std::string& message) {
    XMLDocument document = host.createNew("ErrorDetail");
    XMLElement element = document.addElement("Diagnostic");
    addSeverity(element, Severity::Error);
    element.addAttribute("code", errorCode);
    if (!message.empty()) element.addElement("Message").setText(withoutControlCharacters(message));
    return document;
}

XMLDocument buildModuleInformation(const HostHelper& host, const std::string& moduleName) {
    XMLDocument document = host.createNew("ModuleInformation");
    XMLElement element = document.addElement("Module");
    element.addAttribute("name", moduleName);
    element.addAttribute("provider", "Plexa");
    element.addAttribute("version", "1.0.0.0");
    element.addAttribute("copyright", kRightsNotice);
    return document;
}

}  // namespace OVEX::nodes
