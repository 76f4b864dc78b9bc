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

/// The file that a host writes its output to. It takes the place of an earlier file only when it is
/// whole: it is written beside it, as PATH.new-PROCESS-N, and renamed over it by commit(), so a run that
/// fails, a full disk or a signal leaves the earlier file as it was; only a killed run leaves its part. A
/// path that names no regular file, such as a terminal, a pipe or /dev/null, is written in place; a link is
/// replaced, not followed.
class OutputFile {
public:
    /// Throws std::runtime_error "cannot write PATH: REASON" when the file cannot be made.
    explicit OutputFile(std::string path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    /// Without commit(), what was written is removed.
    ~OutputFile();

    std::ostream& stream() { return out_; }
    /// Throws std::runtime_error "cannot write PATH: REASON" when any of it failed; the earlier file then
    /// stays.
    void commit();

private:
    std::string path_;
    std::string written_;  ///< The file beside path_, or path_ itself.
    std::ofstream out_;
    bool committed_ = false;
};

}  // namespace OVEX::hosts
