#include "hosts/server/ServerHost.h"

#include "hosts/common/XmlElement.h"
#include "hosts/server/helper/BufferHelper.h"

namespace OVEX::hosts {

namespace BufferHelper = ZqCppHelperV1::BufferHelper;

/// A member function as an entry of a record whose handle is the host.
template <typename... Arguments, int (ServerHost::*kOperation)(Arguments...)>
struct ServerHost::Entry<kOperation> {
    static int call(void* handle, Arguments... arguments) {
        auto& host = *static_cast<ServerHost*>(handle);
        try {
            return (host.*kOperation)(arguments...);
        } catch (...) {
            host.failure_ = std::current_exception();
            return ZQ_FAILED;
        }
    }
};

ServerHost::ServerHost(const DataFlow& flow) : flow_(flow) {
    host_.handle = context_.handle = iterator_.handle = container_.handle = item_.handle = this;
    host_.getHostInformation = Entry<&ServerHost::getHostInformation>::call;
    context_.getContextInformation = Entry<&ServerHost::getContextInformation>::call;
    context_.getParameters = Entry<&ServerHost::getParameters>::call;
    context_.getInputDataModel = Entry<&ServerHost::getInputDataModel>::call;
    context_.getInputIterator = Entry<&ServerHost::getInputIterator>::call;
    context_.report = Entry<&ServerHost::report>::call;
    context_.openContainer = Entry<&ServerHost::openContainer>::call;
    iterator_.nextRecord = Entry<&ServerHost::nextRecord>::call;
    iterator_.getRecordValue = Entry<&ServerHost::getRecordValue>::call;
    container_.openItem = Entry<&ServerHost::openItem>::call;
    container_.close = item_.close = Entry<&ServerHost::close>::call;
    item_.readMetadata = Entry<&ServerHost::readMetadata>::call;
    item_.read = Entry<&ServerHost::read>::call;
}

void ServerHost::rethrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
}

int ServerHost::getHostInformation(char* buffer, std::size_t size, std::size_t* needed, int*) {
    XmlElement host("Host");
    host.addAttribute("appName", flow_.applicationName);
    return BufferHelper::copy(host.toString(), buffer, size, needed);
}

int ServerHost::getContextInformation(char* buffer, std::size_t size, std::size_t* needed, int*) {
    XmlElement context("Context");
    context.addElement("LibraryDetail").addAttribute("path", flow_.libraryPath);
    return BufferHelper::copy(context.toString(), buffer, size, needed);
}

int ServerHost::getParameters(char* buffer, std::size_t size, std::size_t* needed, int*) {
    XmlElement parameters("Parameters");
    for (const auto& [name, value] : flow_.settings) {
        parameters.addElement("Parameter").addAttribute("name", name).addAttribute("value", value);
    }
    return BufferHelper::copy(parameters.toString(), buffer, size, needed);
}

int ServerHost::getInputDataModel(std::size_t input, char* buffer, std::size_t size, std::size_t* needed,
                                  int*) {
    if (input != 0) return ZQ_FAILED;
    XmlElement dataModel("DataModel");
    XmlElement& fields = dataModel.addElement("Fields");
    fields.addAttribute("count", std::to_string(flow_.inputFields.size()));
    for (const auto& field : flow_.inputFields) {
        fields.addElement("Field")
            .addAttribute("name", field.GetFieldName())
            .addAttribute("storage", field.GetStorageName());
    }
    return BufferHelper::copy(dataModel.toString(), buffer, size, needed);
}

// With one component in the flow, there is nobody to pass a report on to.
int ServerHost::report(const int*, std::size_t, int*) { return ZQ_OK; }

int ServerHost::getInputIterator(std::size_t input, ZQIterator** iterator, int*) {
    if (input != 0) return ZQ_FAILED;
    *iterator = &iterator_;
    return ZQ_OK;
}

int ServerHost::nextRecord(int*) { return flow_.readRecord(record_) ? ZQ_OK : ZQ_NO_MORE_RECORDS; }

int ServerHost::getRecordValue(std::size_t index, void** value, std::size_t* length, int*) {
    Value& cell = record_.at(index);
    if (auto* text = std::get_if<std::string>(&cell)) {
        *value = text->data();
        *length = text->size();
        return ZQ_OK;
    }
    *value = std::get_if<std::int64_t>(&cell);
    if (!*value) *value = std::get_if<double>(&cell);
    *length = *value ? sizeof(double) : 0;
    return ZQ_OK;
}

int ServerHost::openContainer(const char* name, ZQContainer** container, int*) {
    if (std::string_view(name) != "plexaml") return ZQ_FAILED;
    *container = &container_;
    return ZQ_OK;
}

int ServerHost::openItem(std::size_t index, const char*, ZQItem** item, int*) {
    if (index != 0) return ZQ_FAILED;
    unreadModel_ = flow_.model;
    *item = &item_;
    return ZQ_OK;
}

int ServerHost::readMetadata(char* buffer, std::size_t size, std::size_t* needed, int*) {
    return BufferHelper::copy("<Metadata/>", buffer, size, needed);
}

int ServerHost::read(char* buffer, std::size_t size, std::size_t* bytesRead, int*) {
    *bytesRead = unreadModel_.copy(buffer, size);
    unreadModel_.remove_prefix(*bytesRead);
    return ZQ_OK;
}

int ServerHost::close(int*) {
    unreadModel_ = {};
    return ZQ_OK;
}

}  // namespace OVEX::hosts
