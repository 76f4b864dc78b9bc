#include "hosts/server/helper/DataHelper.h"

namespace ZqCppHelperV1 {

bool DataHelper::nextRecord() {
    int detail = 0;
    const int status = input_.nextRecord(input_.handle, &detail);
    if (status != ZQ_OK && status != ZQ_NO_MORE_RECORDS)
        throw DataHelperException(status, detail, "nextRecord");
    return status == ZQ_OK;
}

std::optional<std::string_view> DataHelper::getInputStringValue(std::size_t index) const {
    void* value = nullptr;
    std::size_t length = 0;
    int detail = 0;
    const int status = input_.getRecordValue(input_.handle, index, &value, &length, &detail);
    if (status != ZQ_OK) throw DataHelperException(status, detail, "getRecordValue");
    if (!value) return std::nullopt;
    return std::string_view(static_cast<const char*>(value), length);
}

void DataHelper::copyInputValue(std::size_t index, const WQZQ_940::FieldInfo& field) {
    const auto bytes = getInputStringValue(index);
    if (bytes && field.IsNumber() && bytes->size() != sizeof(std::int64_t)) {
        throw DataHelperException(ZQ_FAILED, 0, "reading the number in " + field.GetFieldName());
    }
    setOutputStringValue(index, bytes);
}

void DataHelper::setOutputStringValue(std::size_t index, std::optional<std::string_view> text) {
    if (index >= output_.size()) output_.resize(index + 1);
    output_[index].bytes = text.value_or("");
    output_[index].isNull = !text;
}

void DataHelper::setOutputIntegerValue(std::size_t index, std::int64_t number) {
    setOutputStringValue(index, std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
}

ZqStatus DataHelper::getRecordValue(std::size_t index, void** value, std::size_t* length) {
    if (index >= output_.size()) return ZQ_FAILED;
    RecordValue& entry = output_[index];
    *value = entry.isNull ? nullptr : entry.bytes.data();
    *length = entry.bytes.size();
    return ZQ_OK;
}

}  // namespace ZqCppHelperV1
