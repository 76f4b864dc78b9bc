/*
 * Reads and writes tables as lines of tab-separated cells, the first of which names the fields and
 * their storage. The reader takes that line in its constructor, and its fields then decide how
 * each later cell is converted. Its cells are views into the current line, so they hold only until
 * the next line is read. The writer escapes tabs, line breaks and backslashes in text, so that
 * splitting at raw tabs and line ends gives the cells back.
 */
#include "hosts/common/Table.h"

#include <cerrno>
#include <charconv>
#include <istream>
#include <optional>
#include <ostream>

#include "hosts/common/Program.h"
#include "platform/FileSystem.h"

namespace OVEX::hosts {
namespace {

// Text made of these same two characters is written with its backslash doubled, so it is never
// mistaken for a null.
constexpr std::string_view kNull = "\\N";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Each of kSpecial is written as a backslash and the letter at the same place in kEscapeLetters.
constexpr std::string_view kSpecial = "\t\n\r\\";
constexpr std::string_view kEscapeLetters = "tnr\\";

std::string unescaped(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    // A backslash in last place has no letter after it and stays as it is. For an empty cell,
    // size() - 1 wraps round to npos, and the loop does not start.
    for (auto slash = cell.find('\\'); slash < cell.size() - 1; slash = cell.find('\\')) {
        const auto escape = kEscapeLetters.find(cell[slash + 1]);
        const bool known = escape != std::string_view::npos;
        text.append(cell, 0, slash);
        text += known ? kSpecial[escape] : '\\';
        // An unknown escape loses nothing: its backslash has been copied, and the letter after it
        // stays in the cell as plain text.
        cell.remove_prefix(slash + (known ? 2 : 1));
    }
    return text.append(cell);
}

void append(std::string& line, std::monostate) { line += kNull; }

void append(std::string& line, const std::string& text) {
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A quick way past ordinary characters: apart from the backslash, none of kSpecial lies
        // above '\r'.
        if (text[i] > '\r' && text[i] != '\\') continue;
        const auto special = kSpecial.find(text[i]);
        if (special == std::string_view::npos) continue;
        // `plain` is where the text not yet copied begins. For "a", tab, "b", the tab at 1 copies
        // "a" and the escape and sets `plain` to 2, and the append after the loop adds "b".
        line.append(text, plain, i - plain).append({'\\', kEscapeLetters[special]});
        plain = i + 1;
    }
    line.append(text, plain);
}

template <typename Number>
void append(std::string& line, Number number) {
    // Enough for the longest results: 20 characters for an int64_t and 24 for a double, which
    // to_chars writes in the shortest form that reads back to the same value.
    char digits[32];
    line.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

constexpr Storage kStorages[] = {Storage::String, Storage::Integer, Storage::Real};

/// The storage that ends the header cell, as ":integer"; nothing when no storage's name ends it.
std::optional<Storage> storageSuffix(std::string_view cell) {
    // Only the last colon counts, so "a:b:real" is a real field named "a:b", and "a:b" is a string
    // field with its colon kept.
    const auto colon = cell.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    for (const Storage storage : kStorages) {
        if (cell.substr(colon + 1) == storageName(storage)) return storage;
    }
    return std::nullopt;
}

Field toField(std::string_view cell) {
    const std::optional<Storage> storage = storageSuffix(cell);
    if (!storage) return {unescaped(cell), Storage::String};
    return {unescaped(cell.substr(0, cell.rfind(':'))), *storage};
}

/// A string field goes without its storage, unless its name ends as if it named one.
std::string headerCell(const Field& field) {
    // A string field named "x:real" is written as "x:real:string", since it would otherwise be
    // read back as a real field named "x".
    if (field.storage == Storage::String && !storageSuffix(field.name)) return field.name;
    return field.name + ':' + std::string(storageName(field.storage));
}

}  // namespace

std::string_view storageName(Storage storage) {
    switch (storage) {
        case Storage::Integer: return "integer";
        case Storage::Real: return "real";
        case Storage::String: break;
    }
    return "string";
}

TableReader::TableReader(std::istream& in) : in_(in) {
    if (!readCells()) fail("the line that names the fields is missing");
    // Shortens only the view of the first cell, so the mark does not become part of the first
    // field's name.
    if (cells_.front().starts_with(kByteOrderMark)) cells_.front().remove_prefix(kByteOrderMark.size());
    for (const auto cell : cells_) fields_.push_back(toField(cell));
}

bool TableReader::read(Record& record) {
    do {
        if (!readCells()) return false;
    } while (line_.empty() && fields_.size() > 1);  // With one field, an empty line is an empty cell.

    if (cells_.size() != fields_.size()) {
        fail("expected " + std::to_string(fields_.size()) + " cells, found " + std::to_string(cells_.size()));
    }
    // The caller's record is reused: it gets one value for each field, and all of its earlier
    // values are replaced.
    record.resize(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i) record[i] = toValue(cells_[i], fields_[i]);
    return true;
}

bool TableReader::readCells() {
    // Counted before the read and for skipped empty lines too, so the number in an error is that
    // of the line in the input, with the header as 1.
    ++lineNumber_;
    if (!std::getline(in_, line_)) {
        // The end of the input also fails getline, but only a real read error sets bad().
        if (in_.bad()) fail("cannot be read");
        return false;
    }
    // Accepts lines that end in CR LF. The writer escapes a carriage return within text, so its
    // own cells lose nothing here.
    if (line_.ends_with('\r')) line_.pop_back();

    cells_.clear();
    std::string_view rest = line_;
    for (auto tab = rest.find('\t'); tab != std::string_view::npos; tab = rest.find('\t')) {
        cells_.push_back(rest.substr(0, tab));
        rest.remove_prefix(tab + 1);
    }
    // What follows the last tab is a cell too, so even an empty line gives one, and cells_ is
    // never empty after a successful read.
    cells_.push_back(rest);
    return true;
}

Value TableReader::toValue(std::string_view cell, const Field& field) const {
    // Compared before unescaping, which would turn the escaped form of the same text into these
    // very characters.
    if (cell == kNull) return {};
    if (field.storage == Storage::String) return unescaped(cell);
    // An empty cell is a null in a number field but an empty text in a string field.
    if (cell.empty()) return {};
    return field.storage == Storage::Integer ? toNumber<std::int64_t>(cell, field)
                                             : toNumber<double>(cell, field);
}

template <typename Number>
Value TableReader::toNumber(std::string_view cell, const Field& field) const {
    Number number{};
    const char* const end = cell.data() + cell.size();
    const auto result = std::from_chars(cell.data(), end, number);
    // The number must fill the cell: "12x" stops at the "x" and is refused, as are a value out of
    // range and a leading "+" or space.
    if (result.ec != std::errc{} || result.ptr != end) {
        fail("\"" + std::string(cell) + "\" does not fit the " + std::string(storageName(field.storage)) +
             " field " + field.name);
    }
    return number;
}

void TableReader::fail(const std::string& reason) const {
    throw TableError("line " + std::to_string(lineNumber_) + ": " + reason);
}

TableWriter::TableWriter(std::ostream& out, const std::vector<Field>& fields) : out_(out) {
    if (fields.empty()) throw std::invalid_argument("a table needs a field");
    Record header;
    // The names go out as string values through write(), which gives them the same escapes as any
    // cell.
    for (const Field& field : fields) header.emplace_back(headerCell(field));
    // The reader takes one mark away, as an editor's, so a name that begins with one keeps it.
    if (fields.front().name.starts_with(kByteOrderMark)) out_ << kByteOrderMark;
    write(header);
}

void TableWriter::write(const Record& record) {
    line_.clear();
    for (const Value& value : record) {
        // Compares addresses, not contents, so a later value equal to the first still gets its
        // tab.
        if (&value != &record.front()) line_ += '\t';
        std::visit([this](const auto& cell) { append(line_, cell); }, value);
    }
    out_ << line_ << '\n';
}

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
    errno = 0;
    // The stream writes to the path that add() returns, and commit() must follow for the file to
    // be put in place.
    out_.open(files_.add(path_), std::ios::binary | std::ios::trunc);
    if (!out_) throw cannot("write", path_, errno);
}

void OutputFile::commit() {
    // A write that failed earlier left its reason, since the stream makes no further call.
    if (!out_.fail()) errno = 0;
    // Closing flushes what is still buffered, so a full disk may show only here. It has to succeed
    // before the files are committed.
    out_.close();
    if (out_.fail()) throw cannot("write", path_, errno);
    if (!files_.commit()) throw cannot("write", path_, errno);
}

}  // namespace OVEX::hosts
