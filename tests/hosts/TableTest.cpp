/*
 * Checks the tab-separated table format and the replacement of output files. TableWriter writes
 * the header on construction and then a record per call; TableReader takes the fields from the
 * header and hands out records until read() returns false. OutputFile keeps new text apart from a
 * regular target until commit(), so its tests look at the folder before and after that call.
 */
#include <limits>
#include <sstream>

#include <gmock/gmock.h>

#include "hosts/common/Table.h"
#include "support/TempFolder.h"

namespace OVEX::hosts {
namespace {

using namespace std::string_literals;

std::vector<Record> recordsOf(const std::string& table) {
    std::istringstream in(table);
    TableReader reader(in);
    std::vector<Record> records;
    for (Record record; reader.read(record);) records.push_back(record);
    return records;
}

TEST(Table, ReadsBackWhatItWrote) {
    const std::vector<Field> fields = {{"id", Storage::Integer}, {"a:b", Storage::Real}, {"te\txt"}};
    // Values that are easily lost: text with tabs, line ends or a nul, a byte that is not UTF-8,
    // and reals that need all their digits. The text \N and the empty text must stay distinct from
    // Value{}, which is no value.
    const std::vector<Record> records = {
        {std::numeric_limits<std::int64_t>::min(), 1234567.8901234567, "tab\t line\r\n slash\\n nul\0 \xFF"s},
        {Value{}, Value{}, Value{}},
        {0, -1e300, "\\N"s},
        {1, 0.1, ""s},
    };
    std::stringstream table;
    TableWriter writer(table, fields);
    for (const Record& record : records) writer.write(record);

    // Reads from a copy of the text, so table is still at its start for the second reader.
    EXPECT_EQ(recordsOf(table.str()), records);
    EXPECT_EQ(TableReader(table).fields(), fields);
}

TEST(Table, ReadsBackNamesThatLookLikeStorageOrByteOrderMarks) {
    // A field such as n:integer has that whole name and holds text, so its ending must not be
    // taken for its storage. The first literal is split because the f of first would otherwise
    // extend the hex escape.
    const std::vector<Field> fields = {{"\xEF\xBB\xBF"
                                        "first"},
                                       {"n:integer"},
                                       {"x:real"},
                                       {"s:string"},
                                       {"i:string", Storage::Integer},
                                       {"r:integer", Storage::Real}};
    std::stringstream table;
    TableWriter(table, fields).write({"a"s, "b"s, "c"s, "d"s, 1, 2.5});
    EXPECT_EQ(TableReader(table).fields(), fields) << table.str();

    // An editor may add its own byte-order mark before one that begins the name.
    std::istringstream twice(
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "first\n");
    const std::vector<Field> read = TableReader(twice).fields();
    std::stringstream again;
    TableWriter{again, read};
    EXPECT_EQ(TableReader(again).fields(), read);
}

TEST(Table, AcceptsWhatEditorsWrite) {
    const std::vector<Record> expected = {{Value{}, "C:\\docs\\"s}, {2, "last"s}};
    // Accepted here are a byte-order mark, CR LF line ends, an empty line and a last line without
    // an end. The empty integer cell reads as no value, and the backslashes in the path stay as
    // they are.
    EXPECT_EQ(recordsOf("\xEF\xBB\xBFn:integer\ttext\r\n\tC:\\docs\\\r\n\r\n2\tlast"), expected);
}

TEST(Table, ErrorsNameTheLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1: the line that names the fields is missing"},
        {"a\tb\n1\t2\n3\n", "line 3: expected 2 cells, found 1"},
        {"n:integer\n1.5\n", "line 2: \"1.5\" does not fit the integer field n"},
        {"x:real\n1e999\n", "line 2: \"1e999\" does not fit the real field x"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { recordsOf(test.first); }, testing::ThrowsMessage<TableError>(test.second));
    }
}

TEST(OutputFile, ReplacesTheEarlierFileOnlyWhenWhole) {
    const test::TempFolder folder;
    const std::string path = folder.write("out.tsv", "earlier\n");
    {
        OutputFile unfinished(path);
        unfinished.stream() << "cut sh";
    }
    EXPECT_EQ(folder.read("out.tsv"), "earlier\n");
    EXPECT_THAT(folder.names(), testing::ElementsAre("out.tsv"));

    OutputFile whole(path);
    whole.stream() << "whole\n";
    EXPECT_EQ(folder.read("out.tsv"), "earlier\n");
    whole.commit();
    EXPECT_EQ(folder.read("out.tsv"), "whole\n");
    EXPECT_THAT(folder.names(), testing::ElementsAre("out.tsv"));
}

TEST(OutputFile, TwoWritersOfOneTableEachWriteTheirOwn) {
    const test::TempFolder folder;
    const std::string path = folder.path("out.tsv");
    OutputFile first(path);
    OutputFile second(path);
    // The longer text is committed first, so that a remainder of it behind the second would show.
    first.stream() << "first, and longer\n";
    second.stream() << "second\n";
    first.commit();
    EXPECT_EQ(folder.read("out.tsv"), "first, and longer\n");
    second.commit();
    EXPECT_EQ(folder.read("out.tsv"), "second\n");
    EXPECT_THAT(folder.names(), testing::ElementsAre("out.tsv"));
}

TEST(OutputFile, WritesWhatIsNoRegularFileInPlace) {
    OutputFile sink("/dev/null");
    sink.stream() << "gone";
    EXPECT_NO_THROW(sink.commit());

    OutputFile full("/dev/full");
    // /dev/full refuses writes for lack of space. These 65536 characters may overflow the stream's
    // buffer before commit(), which must report the failure all the same.
    full.stream() << std::string(1 << 16, 'x');
    EXPECT_THAT([&] { full.commit(); }, testing::ThrowsMessage<std::runtime_error>(
                                            "cannot write /dev/full: No space left on device"));
    EXPECT_THAT([] { OutputFile("/no/such/folder/out.tsv"); },
                testing::ThrowsMessage<std::runtime_error>(
                    "cannot write /no/such/folder/out.tsv: No such file or directory"));
}

}  // namespace
}  // namespace OVEX::hosts
