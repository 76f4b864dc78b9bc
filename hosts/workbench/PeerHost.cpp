/*
 * Answers a node's calls from the NodeSetup that the host filled in. The constructor puts this
 * object into three tables as their context, beside the entries that lead to its methods.
 * Settings, data model and paths are read from the setup at each call and copied into the node's
 * buffer. Records take two steps: nextRecord() fills record_, then getRecordValue() points into
 * it. Status documents travel the other way, parsed into a NodeMessage for onMessage.
 */
#include "hosts/workbench/PeerHost.h"

#include "hosts/common/XmlElement.h"
#include "hosts/workbench/HostTable.h"
#include "nodes/common/BufferHelper.h"

namespace OVEX::hosts {
namespace {

using VantoextCppHelper::copyToBuffer;

// This host runs no Java of its own. Given no environment, the document filter starts a VM.
int getJavaEnvironment(void* /*context*/, void** environment, const char* /*name*/, int* /*errorCode*/) {
    *environment = nullptr;
    return kVantoextOk;
}

int releaseJavaEnvironment(void* /*context*/, void* /*environment*/, int* /*errorCode*/) {
    return kVantoextOk;
}

std::string describeFields(const std::vector<Field>& fields) {
    XmlElement model("DataModel");
    XmlElement& list = model.addElement("Fields");
    for (const Field& field : fields) {
        list.addElement("Field")
            .addAttribute("name", field.name)
            .addAttribute("storage", storageName(field.storage))
            .addAttribute("type", field.storage == Storage::String ? "discrete" : "range")
            .addAttribute("direction", "in");
    }
    return model.toString();
}

// A null value gives a null pointer and length 0, while an empty string gives length 0 with a
// non-null pointer.
std::string_view bytesOf(std::monostate) { return {}; }
std::string_view bytesOf(const std::string& text) { return text; }

// Takes the number by reference because the view covers its own bytes; a by-value parameter would
// leave the view dangling.
template <typename Number>
std::string_view bytesOf(const Number& number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string textOf(XmlElement& parent, std::string_view name) {
    const XmlElement* element = parent.getElement(name);
    return element ? element->text : std::string();
}

}  // namespace

// The tables keep the address of this object, so it must stay where it was built.
PeerHost::PeerHost(const NodeSetup& setup)
    : setup_(setup),
      inputTable_{this, kEntry<&PeerHost::nextRecord>, kEntry<&PeerHost::getRecordValue>},
      progressTable_{this, kEntry<&PeerHost::sendStatus>} {
    peerTable_.context = this;
    peerTable_.getParameters = kEntry<&PeerHost::getParameters>;
    peerTable_.getInputDataModel = kEntry<&PeerHost::getInputDataModel>;
    peerTable_.getContainerPath = kEntry<&PeerHost::getContainerPath>;
    peerTable_.getJavaEnvironment = getJavaEnvironment;
    peerTable_.releaseJavaEnvironment = releaseJavaEnvironment;
    peerTable_.checkFileAccess = kEntry<&PeerHost::checkFileAccess>;
}

int PeerHost::getParameters(char* buffer, std::size_t size, std::size_t* needed, int* /*errorCode*/) {
    XmlElement parameters("Parameters");
    for (const Setting& setting : setup_.settings) {
        parameters.addElement("Parameter")
            .addAttribute("name", setting.name)
            .addAttribute("value", setting.value);
    }
    return copyToBuffer(parameters.toString(), buffer, size, needed);
}

int PeerHost::getInputDataModel(char* buffer, std::size_t size, std::size_t* needed, int* /*errorCode*/) {
    // A document that is set wins over inputFields, even when it is empty.
    return copyToBuffer(setup_.inputDataModel.value_or(describeFields(setup_.inputFields)), buffer, size,
                        needed);
}

int PeerHost::getContainerPath(const char* /*key*/, char* buffer, std::size_t size, std::size_t* needed,
                               int* /*errorCode*/) {
    return copyToBuffer(setup_.outputPath, buffer, size, needed);
}

int PeerHost::checkFileAccess(const char* path, int /*mode*/, char* buffer, std::size_t size,
                              std::size_t* needed, int* /*errorCode*/) {
    // Without mayRead every path is accepted. The mode plays no part, and an accepted path is
    // handed back unchanged.
    if (setup_.mayRead && !setup_.mayRead(path)) return kVantoextAccessDenied;
    return copyToBuffer(path, buffer, size, needed);
}

int PeerHost::nextRecord(int* /*errorCode*/) {
    // Without readRecord the input acts as one with no records. Reading overwrites record_, so
    // pointers from getRecordValue() must not be kept across this call.
    return setup_.readRecord && setup_.readRecord(record_) ? kVantoextOk : kVantoextEndOfData;
}

int PeerHost::getRecordValue(std::size_t index, const void** data, std::size_t* length, int* /*errorCode*/) {
    // Indexes start at 0: in a record of three values, 2 is the last valid one and 3 fails.
    if (index >= record_.size()) return kVantoextFailed;
    const std::string_view bytes =
        std::visit([](const auto& value) { return bytesOf(value); }, record_[index]);
    *data = bytes.data();
    *length = bytes.size();
    return kVantoextOk;
}

int PeerHost::sendStatus(const char* statusXml, std::size_t length, int* /*errorCode*/) {
    if (!setup_.onMessage) return kVantoextOk;
    const std::string_view xml(statusXml, length);
    NodeMessage message;
    try {
        XmlElement status = XmlElement::parse(xml);
        XmlElement* diagnostic = status.getElement("Diagnostic");
        // Well-formed XML without a Diagnostic is refused and reaches no handler, unlike text that
        // fails to parse.
        if (!diagnostic) return kVantoextXmlFailure;
        message = {diagnostic->getAttribute("severity"), diagnostic->getAttribute("code"),
                   diagnostic->getAttribute("subCode"), textOf(*diagnostic, "Message"),
                   textOf(*diagnostic, "Parameter")};
    } catch (const XmlError&) {
        // A message may quote bytes that XML cannot hold, and is still worth showing.
        message.text = xml;
    }
    // Called outside the try block, so an XmlError thrown by the handler is not mistaken for a
    // malformed status.
    setup_.onMessage(message);
    return kVantoextOk;
}

}  // namespace OVEX::hosts
