// The scoring component, loaded as a host loads it and driven through its exports.

#include <filesystem>
#include <random>

#include <gmock/gmock.h>

#include "hosts/server/Component.h"
#include "hosts/server/helper/BufferHelper.h"
#include "platform/FileSystem.h"
#include "quarbScore/HotelModel.h"
#include "support/TempFolder.h"

namespace OVEX::hosts {
namespace {

using namespace std::string_literals;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using WQZQ_940::FieldInfo;
using Rows = std::vector<std::string>;

// Hotel holds Room and Café, while Staff and Opinion stand beside it. Room and Staff share term 1,
// and Opinion goes by a type instead of single terms.
const std::string kCategories =
    category(1, "Hotel",
             rule("OR", term(2)) + category(2, "Room", rule("OR", term(4) + term(1))) +
                 category(3, "Café", rule("OR", term(5)))) +
    category(4, "Staff", rule("OR", term(1) + term(8))) + category(5, "Opinion", rule("OR", type(12)));

// The setting is repeated once for each category, and the output columns follow this order. "T F T
// F T" therefore reads Hotel, Room, Café, Staff, Opinion.
const std::vector<Setting> kAllCategories = {{"selected_categories", "Hotel"},
                                             {"selected_categories", "Hotel/Room"},
                                             {"selected_categories", "Hotel/Café"},
                                             {"selected_categories", "Staff"},
                                             {"selected_categories", "Opinion"}};

const Setting kRecordsMode = {"scoring_mode", "Records"};
const Setting kCategoryModel = {"model_type", "Categories"};

// Takes the list by value, so the shared constants stay as they are and additions can be chained.
std::vector<Setting> operator+(std::vector<Setting> settings, const Setting& more) {
    settings.push_back(more);
    return settings;
}

// Turns the exception by which the host's wrapper reports a failed call back into its status, so
// that statuses can be compared. Other exceptions pass through.
template <typename Work>
int statusOf(Work work) try {
    work();
    return ZQ_OK;
} catch (const ZqCppHelperV1::StatusException& error) {
    return error.status();
}

// Plays the host: flow_ holds the model, the settings and the input fields, and readRecord hands
// out input_ one record at a time. A test prepares flow_, then calls begin and next, or run for
// the whole cycle.
class ComponentTest : public testing::Test {
protected:
    // Members are built before this body runs, so component_ already exists while flow_ is still
    // empty. The model and the fields are first needed in configure.
    ComponentTest() {
        flow_.libraryPath = COMPONENT_PATH;
        flow_.model = hotelModel(kCategories);
        flow_.inputFields = {{"text", FieldInfo::STORAGE_STRING}};
        flow_.readRecord = [this](Record& record) {
            if (read_ == input_.size()) return false;
            record = input_[read_++];
            return true;
        };
    }

    /// The names and storage types of the component's own fields.
    std::string configure(const std::vector<Setting>& settings) {
        // Each configuration names "text" as the field to score; a test that wants this setting to
        // be missing has to call component_.configure itself.
        flow_.settings = settings + Setting{"text", "text"};
        const auto& fields = component_.configure();
        std::string names;
        // The component lists the input fields first and its own after them, so counting starts
        // behind the input.
        for (std::size_t i = flow_.inputFields.size(); i < fields.size(); ++i) {
            names += fields[i].GetFieldName() + ':' + std::string(fields[i].GetStorageName()) + ' ';
        }
        return names;
    }

    // Each text becomes a record of a single field. A test with more input fields fills input_
    // itself after this call, which works because records are read only when a row is asked for.
    void begin(const std::vector<Setting>& settings, const std::vector<Value>& texts) {
        input_.clear();
        for (const Value& text : texts) input_.push_back({text});
        read_ = 0;
        configure(settings);
        component_.begin();
    }

    /// The component's own values in the next row, or "end".
    std::string next() {
        Record row;
        if (!component_.nextRow(row)) return "end";
        std::string values;
        for (std::size_t i = flow_.inputFields.size(); i < row.size(); ++i) {
            if (!values.empty()) values += ' ';
            const auto* number = std::get_if<std::int64_t>(&row[i]);
            const auto* text = std::get_if<std::string>(&row[i]);
            // A null value becomes "null" in small letters, and so does any value that is neither
            // an integer nor a string.
            values += number ? std::to_string(*number) : text ? *text : "null";
        }
        return values;
    }

    Rows run(const std::vector<Setting>& settings, const std::vector<Value>& texts) {
        begin(settings, texts);
        Rows rows;
        // Stops at the first "end", so this suits only the default host, for which "end" comes
        // once, after the last record.
        for (std::string row; (row = next()) != "end";) rows.push_back(row);
        component_.end();
        return rows;
    }

    std::vector<Record> input_;
    std::size_t read_ = 0;
    DataFlow flow_;
    // The order of these members matters: host_ refers to flow_, and component_ uses library_ and
    // host_, so component_ must be built last and destroyed first.
    ServerHost host_{flow_};
    const ComponentLibrary library_{COMPONENT_PATH};
    Component component_{library_, host_};
    int errorCode_ = 0;
};

TEST_F(ComponentTest, DocumentsTravelThroughTheCallersBuffer) {
    std::size_t needed = 0;
    // The first call has no buffer and only learns the size. That size includes the closing zero:
    // one byte less is refused, and the last byte, filled with x beforehand, must come back as
    // zero.
    ASSERT_EQ(library_.getModuleInformation(nullptr, 0, &needed, &errorCode_), ZQ_BUFFER_TOO_SMALL);
    std::string buffer(needed, 'x');
    EXPECT_EQ(library_.getModuleInformation(buffer.data(), needed - 1, &needed, &errorCode_),
              ZQ_BUFFER_TOO_SMALL);
    EXPECT_EQ(library_.getModuleInformation(buffer.data(), needed, &needed, &errorCode_), ZQ_OK);
    EXPECT_THAT(buffer, HasSubstr(R"(<Module name="MrxScoringData" provider="plexa" version="1.0.0.0")"));
    EXPECT_EQ(buffer.back(), '\0');

    // A field name of 3,000 letters makes the data model long. Its 7 fields are two of the input
    // and five categories.
    flow_.inputFields.emplace_back(std::string(3000, 'n'), FieldInfo::STORAGE_REAL);
    configure(kAllCategories);
    EXPECT_EQ(library_.getDataModel(component_.handle(), buffer.data(), 1, &needed, &errorCode_),
              ZQ_BUFFER_TOO_SMALL);
    EXPECT_EQ(errorCode_, ZQ_BUFFER_TOO_SMALL);
    buffer.resize(needed);
    EXPECT_EQ(library_.getDataModel(component_.handle(), buffer.data(), needed, &needed, &errorCode_), ZQ_OK);
    EXPECT_THAT(buffer, HasSubstr(R"(<Fields count="7">)"));
}

// A null handle, a call before configure and a null error pointer must each yield a status rather
// than a crash. Asking for messages without a component counts as having none left.
TEST_F(ComponentTest, CallsOutOfOrderOrWithoutAComponentGetAStatus) {
    EXPECT_EQ(library_.initialise(nullptr), ZQ_NULL_ARGUMENT);
    EXPECT_EQ(library_.configure(nullptr, &errorCode_), ZQ_NULL_ARGUMENT);
    EXPECT_EQ(library_.destroyComponent(nullptr, &errorCode_), ZQ_NULL_ARGUMENT);
    EXPECT_EQ(library_.getMessages(nullptr, nullptr, 0, nullptr, &errorCode_), ZQ_NO_MORE_RECORDS);
    EXPECT_EQ(library_.getExecutionRequirements(component_.handle(), nullptr, 0, nullptr, nullptr),
              ZQ_NO_REQUIREMENTS);
    EXPECT_EQ(library_.getDataModel(component_.handle(), nullptr, 0, nullptr, nullptr),
              ZQ_CONFIGURATION_FAILED);
    EXPECT_EQ(statusOf([&] { component_.begin(); }), ZQ_CONFIGURATION_FAILED);
    EXPECT_EQ(statusOf([&] { next(); }), ZQ_CONFIGURATION_FAILED);
}

TEST_F(ComponentTest, SettingsNameAndTypeTheOutputFields) {
    // The part before :: is the code of a category. It is dropped from the field name unless
    // category_codes asks for it, and add_as then decides on which side it goes; id has no code.
    const std::vector<Setting> two = {{"selected_categories", "A::Sport"}, {"selected_categories", "id"}};
    const Setting suffix = {"add_as", "Suffix"};
    const Setting codes = {"category_codes", "FieldNameExtension"};
    const auto extensions =
        two + Setting{"extension_category", "cat_"} + Setting{"extension_concept", "_con"};

    // Fields are integers for counts, or when the true and the false value are both numbers; an
    // empty false value makes them strings again. The first case writes records in small letters,
    // which does not switch the mode, so it still gives one field for each category.
    const std::pair<std::vector<Setting>, std::string> cases[] = {
        {two + Setting{"scoring_mode", "records"}, "Sport:string _id:string "},
        {two + Setting{"field_values", "Counts"}, "Sport:integer _id:integer "},
        {two + Setting{"true_value", "1"} + Setting{"false_value", "0"}, "Sport:integer _id:integer "},
        {two + Setting{"true_value", "1"} + Setting{"false_value", ""}, "Sport:string _id:string "},
        {two + codes, "A_Sport:string id:string "},
        {two + codes + suffix, "Sport_A:string id:string "},
        {extensions + kCategoryModel, "cat_Sport:string cat_id:string "},
        {extensions + suffix, "Sport_con:string id_con:string "},
        {two + kRecordsMode, "Concept:string Type:string Count:integer "},
        {two + kRecordsMode + kCategoryModel, "Category:string "},
        {{{"unity", "0"}}, ""},
        {{{"unity", "0"}, {"method", "ReadPath"}}, "Doc ID:integer Paragraph ID:integer "},
    };
    for (const auto& [settings, fields] : cases) {
        EXPECT_EQ(configure(settings), fields);
        // Starts at a value that is neither 0 nor 1, so a call that leaves it untouched is
        // noticed.
        std::uint64_t oneForOne = 7;
        library_.getRecordOneRowInOneRowOut(component_.handle(), &oneForOne);
        EXPECT_EQ(oneForOne, std::count(settings.begin(), settings.end(), kRecordsMode) == 0 ? 1u : 0u);
    }
}

TEST_F(ComponentTest, TheTextFieldMustBeNamedAndPresent) {
    EXPECT_EQ(statusOf([&] { component_.configure(); }), ZQ_CONFIGURATION_FAILED);
    EXPECT_EQ(component_.messages(), "error 1003: text\n");

    flow_.inputFields = {{"other", FieldInfo::STORAGE_STRING}};
    EXPECT_EQ(statusOf([&] { begin({}, {}); }), ZQ_CONFIGURATION_FAILED);
    // Messages add up over the failed attempts, so the first one is still there.
    EXPECT_EQ(component_.messages(), "error 1003: text\nerror 1003: text: the input has no field text\n");
}

TEST_F(ComponentTest, ABadModelGivesAStatusAndAMessage) {
    const std::pair<std::string, std::string> cases[] = {
        {"<plexaml><textModel>", " - 102 - "},
        {hotelModel(category(1, "Hotel", category(1, "Room", ""))),
         "category 1 shares its id with an ancestor"},
    };
    for (const auto& [model, message] : cases) {
        flow_.model = model;
        EXPECT_EQ(statusOf([&] { begin(kAllCategories, {"room"s}); }), ZQ_CONFIGURATION_FAILED);
        EXPECT_THAT(component_.messages(), HasSubstr(message));
        // After a failed start the component must not hand out rows either.
        EXPECT_EQ(statusOf([&] { next(); }), ZQ_CONFIGURATION_FAILED);
    }
}

TEST_F(ComponentTest, FailuresOfTheHostArePassedBack) {
    // 77 is an arbitrary status of the host and must come back unchanged through the component.
    host_.context().openContainer = [](void*, const char*, ZQContainer**, int*) { return 77; };
    EXPECT_EQ(statusOf([&] { begin({}, {}); }), 77);

    // The host reports success but writes neither a document nor its size, so there is no XML to
    // read.
    host_.context().getInputDataModel = [](void*, std::size_t, char*, std::size_t, std::size_t*, int*) {
        return 0;
    };
    EXPECT_EQ(statusOf([&] { configure({}); }), ZQ_XML_ERROR);
}

TEST_F(ComponentTest, FieldsModeGivesOneRowForEachRecord) {
    // The record without a text still gets its row, since in this mode rows and records go one for
    // one. The café text sets Hotel as well, although only its subcategory Café was found.
    const std::vector<Value> texts = {"The café is clean."s, Value{}, "A bathroom, a bathroom and a pool."s};
    EXPECT_THAT(run(kAllCategories, texts), ElementsAre("T F T F T", "F F F F F", "T T F F F"));
    EXPECT_THAT(run(kAllCategories + Setting{"field_values", "Counts"}, texts),
                ElementsAre("1 0 1 0 1", "0 0 0 0 0", "2 2 0 0 0"));
    EXPECT_THAT(run(kAllCategories + Setting{"false_value", "__$NULL$__"}, {"chef"s}),
                ElementsAre("null null null T null"));
}

TEST_F(ComponentTest, RecordsModeGivesOneRowForEachMatch) {
    const auto records = kAllCategories + kRecordsMode;
    // The text "nothing" gives no row at all, and the two mentions of chef share one row with a
    // count of 2. NULL in capitals is a string from the component, as next writes a null value in
    // small letters.
    EXPECT_THAT(run(records, {"The chef, the chef."s, "nothing"s, "dirty"s}),
                ElementsAre("Staff Métier 2", "Opinion NULL 1"));

    const auto categories = records + kCategoryModel;
    const Setting codes = {"category_codes", "PrefixToCategoryName"};
    // One café gives two rows, first the parent and then the category itself.
    EXPECT_THAT(run(categories, {"café"s}), ElementsAre("Hotel", "Hotel/Café"));
    EXPECT_THAT(run(categories + Setting{"category_path", "Abbreviated"}, {"café"s}),
                ElementsAre("Hotel", "../Café"));
    EXPECT_THAT(run(categories + Setting{"category_path", "BottomLevel"} + codes, {"café"s}),
                ElementsAre("K1_Hotel", "K3_Café"));
}

// With only Hotel selected, room belongs to the unselected Room and does not count, while pool is
// Hotel's own term. RollUpToParent passes the room on to Hotel. Selecting Hotel/Room alone leaves
// pool without a category.
TEST_F(ComponentTest, UnselectedCategoriesCountOnlyWhenRolledUp) {
    const std::vector<Setting> hotel = {{"selected_categories", "Hotel"}};
    EXPECT_THAT(run(hotel, {"room"s, "pool"s}), ElementsAre("F", "T"));
    EXPECT_THAT(
        run(hotel + Setting{"excluded_subcategories_descriptors", "RollUpToParent"}, {"room"s, "pool"s}),
        ElementsAre("T", "T"));
    EXPECT_THAT(run({{"selected_categories", "Hotel/Room"}}, {"room"s, "pool"s}), ElementsAre("T", "F"));
}

// Under this application name an "end" follows the rows of each record, and one more closes the
// input. The record "nothing" thus shows as a lone "end", and three records give three of them
// plus the last.
TEST_F(ComponentTest, OtherHostsAreToldWhereEachRecordEnds) {
    flow_.applicationName = "Workbench";
    begin(kAllCategories + kRecordsMode + kCategoryModel, {"café"s, "nothing"s, "chef"s});
    for (const char* expected : {"Hotel", "Hotel/Café", "end", "end", "Staff", "end", "end"}) {
        EXPECT_EQ(next(), expected);
    }
    begin(kAllCategories, {"chef"s, ""s});
    for (const char* expected : {"F F F T F", "end", "F F F F F", "end", "end"}) EXPECT_EQ(next(), expected);
}

TEST_F(ComponentTest, InputFieldsPassThroughUnchanged) {
    flow_.inputFields = {{"blob", FieldInfo::STORAGE_UNKNOWN}, {"n", FieldInfo::STORAGE_INTEGER},
                         {"x", FieldInfo::STORAGE_REAL},       {"when", FieldInfo::STORAGE_TIMESTAMP},
                         {"s", FieldInfo::STORAGE_STRING},     {"text", FieldInfo::STORAGE_STRING}};
    begin({{"selected_categories", "Staff"}}, {});
    // The s suffix keeps the zero byte, at which a plain literal would stop. The text "__$null$__"
    // resembles the marker for null but must remain a string, and the empty string in the second
    // record must not turn into a null.
    input_ = {{"\0\xFF"s, INT64_MAX, 1234567.891, 1798293600.25, "__$null$__"s, ""s},
              {Value{}, Value{}, Value{}, Value{}, ""s, Value{}}};

    for (Record expected : input_) {
        // The only thing added is the component's own value, F for Staff, because both texts are
        // blank or null.
        expected.emplace_back("F"s);
        Record row;
        ASSERT_TRUE(component_.nextRow(row));
        EXPECT_EQ(row, expected);
    }
}

TEST_F(ComponentTest, ARecordNamesFilesOnlyWithMethodReadPath) {
    const TempFolder folder;
    const Value list = "pool <path>" + folder.write("a.txt", "The chef.") + "</path>";
    const auto records = kAllCategories + kRecordsMode + kCategoryModel;
    // Without the method setting the field is plain text, so pool counts and the file stays
    // unread. With it only the file counts, and chef gives Staff.
    EXPECT_THAT(run(records, {list}), ElementsAre("Hotel"));
    // Two records name the same file, yet each gets its own numbers, which run on from record to
    // record.
    EXPECT_THAT(run(records + Setting{"method", "ReadPath"} + Setting{"unity", "0"}, {list, list}),
                ElementsAre("1 1 Staff", "2 2 Staff"));
}

TEST_F(ComponentTest, NoTextStopsARunOrAffectsAnotherRecord) {
    std::mt19937 random(7);
    std::string binary(100'000, '\0');
    for (char& byte : binary) byte = static_cast<char>(random());
    // Repeats whole pieces until size is reached, so the result can be a little longer: "dirty
    // pool " has 11 bytes, and 909,091 of them make 10,000,001.
    const auto repeated = [](const std::string& piece, std::size_t size) {
        std::string text;
        while (text.size() < size) text += piece;
        return text;
    };
    const std::string hostile[] = {"\0pool"s,
                                   binary,
                                   "\xC3 \xFF\xFE \xE2\x82",
                                   "<!-- <script> <![CDATA[ &#x; &amp",
                                   "dirty",
                                   repeated("<a b='", 1'000'000),
                                   repeated("x", 1'000'000),
                                   repeated("dirty pool ", 10'000'000)};

    std::vector<Value> texts;
    // Each difficult text is followed by a simple one, which would show any state left behind.
    for (const std::string& text : hostile) texts.insert(texts.end(), {text, "room chef"s});
    const Rows rows = run(kAllCategories, texts);
    // Also makes the indexes below valid. Of the difficult texts only the number of rows is
    // checked, not their values.
    ASSERT_EQ(rows.size(), texts.size());
    // Odd rows belong to "room chef", which gives Hotel, Room and Staff; i / 2 is the place of the
    // text before it.
    for (std::size_t i = 1; i < rows.size(); i += 2)
        EXPECT_EQ(rows[i], "T T F T F") << "after text " << i / 2;
}

TEST_F(ComponentTest, CancellingIsSeenBetweenRecordsAndEndsWithTheRun) {
    const auto settings = kAllCategories + kRecordsMode + kCategoryModel;
    const auto readRecord = flow_.readRecord;
    flow_.readRecord = [&](Record& record) {
        // The request arrives while the second record is being fetched. That record is still
        // delivered, but the third is never read, so read_ ends at 2. As "nothing" gives no row,
        // one nextRecord call passes over several records.
        if (read_ == 1) library_.cancelExecution(component_.handle(), nullptr);
        return readRecord(record);
    };
    begin(settings, {"nothing"s, "nothing"s, "chef"s});
    EXPECT_EQ(library_.nextRecord(component_.handle(), &errorCode_), ZQ_CANCELLED);
    EXPECT_EQ(errorCode_, ZQ_DETAIL_CANCELLED);
    EXPECT_EQ(read_, 2u);
    EXPECT_EQ(component_.messages(), "warning 1001\n");

    // The wrapper must go before the next run, which also passes read_ == 1 and would be cancelled
    // again.
    flow_.readRecord = readRecord;
    begin(settings, {"café"s, "chef"s});
    EXPECT_EQ(next(), "Hotel");
    component_.end();
    // Hotel was the first of two rows for café, so Hotel/Café is still waiting when the run ends.
    // Calling the component directly leaves read_ at 1, and the new run goes on with chef.
    component_.begin();
    EXPECT_EQ(next(), "Staff") << "the last run's pending row is gone";
}

TEST_F(ComponentTest, TheDebugDumpIsPrivateAndFollowsNoLink) {
    namespace fs = std::filesystem;
    const std::string dump = "/tmp/plexamlForScoring.xml";
    const TempFolder folder;
    fs::remove(dump);
    // A link now stands where the dump will be written. Writing through it would change the file
    // named victim.
    fs::create_symlink(folder.write("victim", "untouched"), dump);
    // The model becomes French, so that the language found in the dump must come from the model.
    // If "en" were not in it, replace would throw.
    flow_.model.replace(flow_.model.find("\"en\""), 4, "\"fr\"");

    begin({{"selected_categories", "Hotel/Room"}, {"debug_on", "true"}, {"language", "all"}}, {});

    EXPECT_EQ(folder.read("victim"), "untouched");
    // symlink_status looks at the entry itself and not at what a link points to, so this shows
    // that a new file with access for its owner alone has taken the link's place.
    EXPECT_EQ(fs::symlink_status(dump).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    PlexaML merged = parsed(platform::readFile(dump).value());
    fs::remove(dump);
    EXPECT_EQ(merged.getLanguage(), kFrench);
    // Only Hotel/Room was selected, so Café is left out of the merged model.
    EXPECT_FALSE(merged.findObjectByID(3, OBJ_CATEGORY));
    std::vector<std::string> values;
    for (const char* name : {"TextEncoding", "Language", "Normalization"})
        merged.getParamValues(name, values);
    // The values are gathered in the order of the names. Three names give only two values here.
    EXPECT_THAT(values, ElementsAre("utf-8", "0"));
}

}  // namespace
}  // namespace OVEX::hosts
