// Tab-separated tables, the record source and sink of the hosts.
//
// The first line names the fields as `name`, `name:integer`, `name:real` or `name:string` (which a
// writer uses only for a string field whose own name ends in one of the three); every further line is
// one record. A byte-order mark before the first line is passed over. In a cell, \t, \n, \r and \\ stand for
// a tab, a line feed, a carriage return and a backslash, and a cell of \N alone is null. An empty cell of a
// number field is null too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ReplacedFiles.h"

namespace OVEX::hosts {

enum class Storage { String, Integer, Real };

/// "string", "integer" or "real".
std::string_view storageName(Storage storage);

struct Field {
    std::string name;
    Storage storage = Storage::String;

    bool operator==(const Field&) const = default;
};

/// One cell; std::monostate is null.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
using Record = std::vector<Value>;

/// A malformed table. The message names the line.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a table one record at a time. The stream must outlive the reader.
class TableReader {
public:
    /// Reads the header line. Throws TableError when there is none.
    explicit TableReader(std::istream& in);

    const std::vector<Field>& fields() const { return fields_; }

    /// Replaces `record` with the next one; false at the end of the table. Throws TableError for a
    /// wrong number of cells, a cell that is not the number it should be, or a failing stream.
    bool read(Record& record);

private:
    bool readCells();
    Value toValue(std::string_view cell, const Field& field) const;
    template <typename Number>
    Value toNumber(std::string_view cell, const Field& field) const;
    [[noreturn]] void fail(const std::string& reason) const;

    std::istream& in_;
    std::vector<Field> fields_;
    std::size_t lineNumber_ = 0;
    std::string line_;
    std::vector<std::string_view> cells_;
};

/// Writes a table that TableReader reads back to the same values. The stream must outlive the
/// writer; a failure to write shows in the stream's state.
class TableWriter {
public:
    /// Writes the header line. Throws std::invalid_argument for a table without fields, which no line
    /// could hold.
    TableWriter(std::ostream& out, const std::vector<Field>& fields);

    void write(const Record& record);

private:
    std::ostream& out_;
    std::string line_;
};

/// The file that a host writes a table to. It takes the place of an earlier file only whole, when
/// commit() puts it there (platform::ReplacedFiles): a run that fails, a full disk, a second run or a
/// signal leaves the earlier file as it was.
class OutputFile {
public:
    /// Throws std::runtime_error "cannot write PATH: REASON" when the file cannot be made.
    explicit OutputFile(std::string path);

    std::ostream& stream() { return out_; }
    /// Throws std::runtime_error "cannot write PATH: REASON" when any of it failed; the earlier file then
    /// stays.
    void commit();

private:
    std::string path_;
    // Declared before the stream, so that the stream is closed before its part is removed.
    platform::ReplacedFiles files_;
    std::ofstream out_;
};

}  // namespace OVEX::hosts
