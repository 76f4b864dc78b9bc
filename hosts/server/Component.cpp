#include "hosts/server/Component.h"

#include <cstring>

#include "hosts/common/XmlElement.h"
#include "hosts/server/helper/WQPeer.h"

namespace OVEX::hosts {
namespace {

namespace BufferHelper = ZqCppHelperV1::BufferHelper;
using WQZQ_940::FieldInfo;

template <typename Number>
Number numberAt(const void* bytes) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    return number;
}

std::string describe(const XmlElement& message) {
    const bool isError = message.getAttribute("type") == std::to_string(WQZQ_940::WQPeer::kError);
    std::string line = (isError ? "error " : "warning ") + message.getAttribute("code");
    for (const XmlElement& argument : message.children) line += ": " + argument.text;
    return line + '\n';
}

}  // namespace

Component::Component(const ComponentLibrary& library, ServerHost& host) : library_(library), host_(host) {
    check(library_.initialise(&host_.host()), "loading the component");
    check(library_.createComponent(&host_.context(), nullptr, &component_, &errorCode_),
          "creating the component");
}

Component::~Component() {
    library_.destroyComponent(component_, &errorCode_);
    library_.cleanup();
}

const std::vector<FieldInfo>& Component::configure() {
    check(library_.configure(component_, &errorCode_), "configuring the component");
    XmlElement dataModel = XmlElement::parse(
        BufferHelper::fetch("reading the data model", std::bind_front(library_.getDataModel, component_)));
    fields_ = FieldInfo::fromDataModel(dataModel);
    return fields_;
}

void Component::begin() {
    check(library_.beginExecution(component_, nullptr, &errorCode_), "starting the run");
}

bool Component::nextRow(Record& row) {
    const int status = library_.nextRecord(component_, &errorCode_);
    if (status == ZQ_NO_MORE_RECORDS) return false;
    check(status, "scoring a record");

    row.resize(fields_.size());
    for (std::size_t i = 0; i < row.size(); ++i) readValue(i, row[i]);
    return true;
}

void Component::end() { check(library_.endExecution(component_, &errorCode_), "ending the run"); }

std::string Component::messages() const {
    const std::string xml =
        BufferHelper::fetch("reading the messages", std::bind_front(library_.getMessages, component_));
    try {
        std::string lines;
        for (const XmlElement& message : XmlElement::parse(xml).children) lines += describe(message);
        return lines;
    } catch (const XmlError&) {
        return xml + '\n';  // A message may quote bytes that XML does not allow.
    }
}

void Component::check(int status, const char* operation) const {
    if (status == ZQ_OK) return;
    host_.rethrowFailure();
    throw ZqCppHelperV1::StatusException(status, errorCode_, operation);
}

void Component::readValue(std::size_t index, Value& cell) {
    void* value = nullptr;
    std::size_t length = 0;
    check(library_.getRecordValue(component_, index, &value, &length, &errorCode_), "reading a value");

    if (!value) {
        cell = std::monostate{};
    } else if (!fields_[index].IsNumber()) {
        cell.emplace<std::string>(static_cast<const char*>(value), length);
    } else if (fields_[index].GetStorage() == FieldInfo::STORAGE_INTEGER) {
        cell = numberAt<std::int64_t>(value);
    } else {
        cell = numberAt<double>(value);
    }
}

}  // namespace OVEX::hosts
