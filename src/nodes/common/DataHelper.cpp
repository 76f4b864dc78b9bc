#include "nodes/common/DataHelper.h"

#include <string_view>

#include "common/strings/Strings.h"

namespace VantoextCppHelper {
namespace {

constexpr const char* kNextRecord = "vantoext_iterator_nextRecord";
constexpr const char* kGetRecordValue = "vantoext_iterator_getRecordValue";

std::string describe(int status, int detail, const std::string& operation) {
    if (operation.empty()) return "The record has no such field";
    return operation + " failed with status " + std::to_string(status) + ", detail code " +
           std::to_string(detail);
}

}  // namespace

DataHelper::DataHelperException::DataHelperException(int status, int detail, const std::string& operation)
    : std::runtime_error(describe(status, detail, operation)),
      code(status),
      detailCode(detail),
      operationName(operation) {}

bool DataHelper::nextRecord() {
    clear();
    if (!input_) return false;
    int detail = 0;
    const int status = input_->nextRecord(input_->context, &detail);
    if (status == kVantoextEndOfData || status == kVantoextCancelled) return false;
    if (status != kVantoextOk) throw DataHelperException(status, detail, kNextRecord);
    return true;
}

std::optional<std::string> DataHelper::getInputStringValue(std::size_t index) const {
    if (!input_) throw DataHelperException(kVantoextNullArgument, 0, kGetRecordValue);
    const void* data = nullptr;
    std::size_t length = 0;
    int detail = 0;
    const int status = input_->getRecordValue(input_->context, index, &data, &length, &detail);
    if (status != kVantoextOk) throw DataHelperException(status, detail, kGetRecordValue);
    if (!data) return std::nullopt;
    const std::string_view text(static_cast<const char*>(data), length);
    return std::string(OVEX::upToZero(text));
}

int DataHelper::getRecordValue(std::size_t index, const void** data, std::size_t* length,
                               int* errorCode) const {
    if (index >= values_.size() || std::holds_alternative<std::monostate>(values_[index])) {
        if (!forwardToInput_ || !input_) throw DataHelperException(0, 0, "");
        return input_->getRecordValue(input_->context, index, data, length, errorCode);
    }

    const auto give = [&](const void* address, std::size_t size) {
        *data = address;
        *length = size;
        return kVantoextOk;
    };
    const RecordValue& value = values_[index];
    if (const auto* text = std::get_if<std::string>(&value)) return give(text->c_str(), text->size());
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return give(integer, sizeof *integer);
    if (const auto* real = std::get_if<double>(&value)) return give(real, sizeof *real);
    return give(nullptr, 0);
}

DataHelper::RecordValue& DataHelper::slot(std::size_t index) {
    if (index >= values_.size()) values_.resize(index + 1);
    return values_[index];
}

}  // namespace VantoextCppHelper
