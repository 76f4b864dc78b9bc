// Input: a table, and then, after kNextPart, the bytes of fields and records to be written.
//
// Whatever TableReader accepts, TableWriter writes so that TableReader reads it back the same; and so are
// the fields and records that the second part builds, whatever bytes their names and values hold.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "Fuzzer.h"
#include "hosts/common/Table.h"

namespace OVEX::fuzz {
namespace {

using hosts::Field;
using hosts::Record;
using hosts::Storage;
using hosts::Value;

struct Table {
    std::vector<Field> fields;
    std::vector<Record> records;
};

// NaN is not equal to itself, and a table keeps no NaN's payload.
bool sameValue(const Value& a, const Value& b) {
    const auto* x = std::get_if<double>(&a);
    const auto* y = std::get_if<double>(&b);
    if (x && y && std::isnan(*x)) return std::isnan(*y);
    return a == b;
}

bool sameTable(const Table& a, const Table& b) {
    if (a.fields != b.fields || a.records.size() != b.records.size()) return false;
    for (std::size_t i = 0; i < a.records.size(); ++i) {
        if (!std::equal(a.records[i].begin(), a.records[i].end(), b.records[i].begin(), b.records[i].end(),
                        sameValue))
            return false;
    }
    return true;
}

Table read(const std::string& text) {
    std::istringstream in(text);
    hosts::TableReader reader(in);
    Table table{reader.fields(), {}};
    for (Record record; reader.read(record);) table.records.push_back(record);
    return table;
}

std::string write(const Table& table) {
    std::ostringstream out;
    hosts::TableWriter writer(out, table.fields);
    for (const Record& record : table.records) writer.write(record);
    return out.str();
}

void requireRoundTrip(const Table& table) {
    if (!sameTable(read(write(table)), table)) std::abort();
}

std::string takeBytes(std::string_view& input, std::size_t count) {
    std::string bytes(input.substr(0, count));
    input.remove_prefix(bytes.size());
    return bytes;
}

template <typename Number>
Number takeNumber(std::string_view& input) {
    Number number{};
    const std::string bytes = takeBytes(input, sizeof number);
    std::memcpy(&number, bytes.data(), bytes.size());
    return number;
}

Value takeValue(std::string_view& input, Storage storage) {
    constexpr int kOneInNull = 5;
    if (takeChoice(input, kOneInNull) == 0) return {};
    switch (storage) {
        case Storage::Integer: return takeNumber<std::int64_t>(input);
        case Storage::Real: return takeNumber<double>(input);
        case Storage::String: break;
    }
    return takeBytes(input, static_cast<std::size_t>(takeChoice(input, 64)));
}

Table build(std::string_view input) {
    constexpr int kMostFields = 8;
    constexpr int kLongestName = 16;
    Table table;
    for (int count = 1 + takeChoice(input, kMostFields); count > 0; --count) {
        const auto storage = static_cast<Storage>(takeChoice(input, 3));
        table.fields.push_back(
            {takeBytes(input, static_cast<std::size_t>(takeChoice(input, kLongestName))), storage});
    }
    while (!input.empty()) {
        Record& record = table.records.emplace_back();
        for (const Field& field : table.fields) record.push_back(takeValue(input, field.storage));
    }
    return table;
}

}  // namespace

void readInput(std::string_view input) {
    const std::string text = takeUntil(input, kNextPart);
    try {
        requireRoundTrip(read(text));
    } catch (const hosts::TableError&) {
        // The reader's way to refuse a table.
    }
    requireRoundTrip(build(input));
}

}  // namespace OVEX::fuzz
