#include "hosts/workbench/Node.h"

#include <cstring>
#include <mutex>

#include "common/files/Paths.h"
#include "hosts/common/XmlElement.h"
#include "nodes/common/BufferHelper.h"

namespace OVEX::hosts {
namespace {

using VantoextCppHelper::BufferHelper;

std::string reportedPath(const std::string& libraryPath, const std::string& root) {
    return root.empty() ? libraryPath : joinPath(joinPath(root, "lib"), getFileName(libraryPath));
}

Storage toStorage(std::string_view word) {
    if (word == "string" || word == "unknown") return Storage::String;
    return word == "real" ? Storage::Real : Storage::Integer;
}

template <typename Number>
Value toNumber(const void* data, std::size_t length) {
    Number number{};
    if (length != sizeof number) throw std::runtime_error("the node gave a number of the wrong size");
    std::memcpy(&number, data, sizeof number);
    return number;
}

Value toValue(Storage storage, const void* data, std::size_t length) {
    if (!data) return {};
    if (storage == Storage::Integer) return toNumber<std::int64_t>(data, length);
    if (storage == Storage::Real) return toNumber<double>(data, length);
    return std::string(static_cast<const char*>(data), length);
}

}  // namespace

Node::Node(const std::string& libraryPath, NodeSetup nodeSetup, const Options& options)
    : setup_(std::move(nodeSetup)),
      services_(reportedPath(libraryPath, options.installationRoot)),
      library_(libraryPath) {
    // A peer keeps the services that its module has at that moment, and each Node brings its own.
    static std::mutex creation;
    const std::lock_guard lock(creation);
    if (library_.initialise(&services_.table()) == kVantoextOk) createPeer(options.kind);
    if (!peer_) throw std::runtime_error("cannot create a peer of " + libraryPath);
}

Node::~Node() {
    if (executing_) end();
    library_.destroyPeer(peer_);
    library_.cleanup();
}

void Node::createPeer(std::optional<PeerKind> wanted) {
    const int first = static_cast<int>(wanted.value_or(PeerKind::dataReader));
    const int last = static_cast<int>(wanted.value_or(PeerKind::documentBuilder));
    for (int kind = first; kind <= last; ++kind) {
        kind_ = static_cast<PeerKind>(kind);
        if (library_.createPeer(&host_.peerTable(), kind, nullptr, &peer_, &errorCode_) !=
            kVantoextWrongPeerKind)
            return;
    }
}

int Node::configure() {
    errorCode_ = 0;
    const int status = library_.configure(peer_, &errorCode_);
    return status == kVantoextOk ? readDataModel() : status;
}

int Node::readDataModel() {
    BufferHelper buffer(BufferHelper::kDocumentSize);
    const int status =
        buffer.fill([&](auto... into) { return library_.getDataModel(peer_, nullptr, into...); });
    if (status == kVantoextNotSupported) return kVantoextOk;
    if (status != kVantoextOk) return status;

    dataModel_ = buffer.text();
    fields_.clear();
    XmlElement model = XmlElement::parse(dataModel_);
    if (XmlElement* list = model.getElement("Fields")) {
        for (const XmlElement* field : list->getElementsDirect("Field")) {
            fields_.push_back({field->getAttribute("name"), toStorage(field->getAttribute("storage"))});
        }
    }
    return kVantoextOk;
}

std::string Node::errorText(int errorCode) const {
    int code = errorCode;
    BufferHelper buffer(BufferHelper::kDocumentSize);
    const int status =
        buffer.fill([&](auto... into) { return library_.getErrorDetail(peer_, into..., &code); });
    if (status != kVantoextOk) return {};
    try {
        XmlElement detail = XmlElement::parse(buffer.text());
        const XmlElement* const message = detail.getElement("Message");
        return message ? message->text : std::string();
    } catch (const XmlError&) {
        return {};
    }
}

int Node::begin() {
    errorCode_ = 0;
    executing_ = true;
    return library_.beginExecution(peer_, &host_.inputTable(), &host_.progressTable(), &errorCode_);
}

int Node::next(Record& record) {
    if (kind_ == PeerKind::documentBuilder) return kVantoextEndOfData;
    errorCode_ = 0;
    if (const int status = library_.nextRecord(peer_, &errorCode_); status != kVantoextOk) return status;

    record.clear();
    for (const Field& field : fields_) {
        const void* data = nullptr;
        std::size_t length = 0;
        const int status = library_.getRecordValue(peer_, record.size(), &data, &length, &errorCode_);
        if (status != kVantoextOk) return status;
        record.push_back(toValue(field.storage, data, length));
    }
    return kVantoextOk;
}

int Node::end() {
    errorCode_ = 0;
    executing_ = false;
    return library_.endExecution(peer_, &errorCode_);
}

}  // namespace OVEX::hosts
