/*
 * Drives a node through configuration, begin, reading and end, and gathers its records, messages
 * and status in a NodeRun.
 */
#include "nodes/NodeDriver.h"

namespace OVEX::test {

std::string nodePath(std::string_view name) { return NODE_FOLDER "/lib" + std::string(name) + ".so"; }

void NodeDriver::setInput(std::vector<hosts::Field> inputFields, std::vector<hosts::Record> records) {
    setup().inputFields = std::move(inputFields);
    // The closure owns the records and its position, so once used up it keeps returning false.
    setup().readRecord = [all = std::move(records),
                          position = std::size_t{0}](hosts::Record& record) mutable {
        if (position == all.size()) return false;
        record = all[position++];
        return true;
    };
}

NodeRun NodeDriver::run() {
    NodeRun result;
    result.status = configure();
    result.errorCode = errorCode();
    return result.status == kVantoextOk ? execute() : result;
}

NodeRun NodeDriver::execute() {
    NodeRun result;
    // The temporary listener refers to the local result, so the earlier one must be back in place
    // before this returns.
    const auto listener = setup().onMessage;
    setup().onMessage = [&](const hosts::NodeMessage& message) {
        result.messages.push_back(message.severity + ": " + message.text);
        result.details.push_back(message);
        if (listener) listener(message);
    };

    result.status = begin();
    for (hosts::Record record; result.status == kVantoextOk;) {
        result.status = next(record);
        if (result.status == kVantoextOk) result.records.push_back(record);
    }
    // Read before end(), which runs even after a failure but decides the status only when all
    // records were read.
    result.errorCode = errorCode();
    const int endStatus = end();
    if (result.status == kVantoextEndOfData) result.status = endStatus;

    setup().onMessage = listener;
    return result;
}

}  // namespace OVEX::test
