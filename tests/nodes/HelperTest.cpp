/*
 * Tests the C++ helpers that wrap the host's C tables: XML documents, elements and iterators, the
 * reading of the installation root, and the record values of DataHelper. Some tests run against
 * the workbench host; others fill in a single table entry with CountedCall, so they can count
 * calls and choose the status.
 */
#include <gmock/gmock.h>

#include "hosts/workbench/HostServices.h"
#include "hosts/workbench/PeerHost.h"
#include "nodes/common/DataHelper.h"
#include "nodes/common/HostDocuments.h"

namespace OVEX {
namespace {

using namespace VantoextCppHelper;
using testing::StrEq;
using testing::ThrowsMessage;

/// A host table entry that counts its calls and gives one status.
struct CountedCall {
    // The compiler deduces the arguments from the table entry this is assigned to, so one function
    // fits entries of different signatures. The context pointer leads back to the counter.
    template <typename... Arguments>
    static int entry(void* context, Arguments...) {
        auto& self = *static_cast<CountedCall*>(context);
        ++self.calls;
        return self.status;
    }

    int status = kVantoextOk;
    int calls = 0;
};

class HostXml : public testing::Test {
protected:
    // Declared before host_, which is built from its table.
    hosts::HostServices services_{"/opt/app/lib/node.so"};
    const HostHelper host_{services_.table()};
};

TEST_F(HostXml, TextsLongerThanTheFirstBufferComeWhole) {
    // Too long for the buffer the helper tries first, so it has to ask again with more room.
    const std::string value(20000, 'x');
    XMLDocument document = host_.createNew("a");
    document.addAttribute("long", value);
    document.addElement("b").addAttribute("n", -1);
    EXPECT_EQ(document.getAttribute("long"), value);
    EXPECT_EQ(document.doc2string(), "<a long=\"" + value + "\"><b n=\"-1\"/></a>");
}

TEST_F(HostXml, FindsChildrenByNameAndIndex) {
    const XMLDocument document = host_.createFromContents("<a><b n='12abc'/><c><Host/></c><b n='abc'/></a>");
    std::int64_t number = 0;
    // Leading digits are enough: "12abc" gives 12. "abc" gives false and leaves the number as it
    // was. The index counts from 0 among the children of that name.
    EXPECT_TRUE(document.getElement("b").getAttribute("n", number));
    EXPECT_FALSE(document.getElement("b", 1).getAttribute("n", number));
    EXPECT_EQ(number, 12);
    // An index past the end gives an invalid element that throws when used, but a name without any
    // child throws at once. Host is a grandchild and so is not found.
    EXPECT_FALSE(document.getElement("b", 5).isValid());
    EXPECT_THROW(document.getElement("b", 5).doc2string(), XMLException);
    EXPECT_THAT([&] { document.getElement("Host"); },
                ThrowsMessage<XMLException>(StrEq("No child elements with name 'Host' found.")));
    EXPECT_THROW(host_.createFromContents("<a>"), XMLException);
}

TEST_F(HostXml, TheInstallationRootIsTwoLevelsAboveTheLibrary) {
    const auto root = [&](const std::string& detail) {
        return nodes::readInstallationRoot(host_.createFromContents("<i>" + detail + "</i>"));
    };
    EXPECT_EQ(nodes::readInstallationRoot(host_.getHostInformation(nullptr)), "/opt/app");
    EXPECT_EQ(root(R"(<LibraryDetail path='C:\prog\ext\bin\node.dll'/>)"), R"(C:\prog\ext)");
    // With one folder above the library, nothing is left two levels up, and the root is empty. No
    // path at all gives no value instead.
    EXPECT_EQ(root("<LibraryDetail path='bin/node.so'/>"), "");
    EXPECT_EQ(root("<LibraryDetail/>"), std::nullopt);
}

TEST(HostHandles, AHostThatAlwaysWantsMoreRoomIsAskedOnlyTwice) {
    CountedCall toString{kVantoextBufferTooSmall};
    VantoextHostElement table{};
    table.context = &toString;
    table.toString = CountedCall::entry;
    EXPECT_THROW(XMLElement(&table).doc2string(), XMLException);
    // One call with the first buffer and one with a larger one; after that the helper gives up, so
    // such a host cannot keep it in a loop.
    EXPECT_EQ(toString.calls, 2);
}

TEST(HostHandles, TheLastCopyOfADocumentReleasesItAndIgnoresAFailure) {
    CountedCall release{kVantoextFailed};
    VantoextHostElement table{};
    table.context = &release;
    table.release = CountedCall::entry;
    {
        XMLDocument first(&table);
        const XMLDocument& same = first;
        // Assigning a document to itself must not release it. After first.release() the copy in
        // second still holds the document, so the host is called when the block ends, and the
        // failed status is ignored there.
        first = same;
        const XMLDocument second = first;
        first.release();
        EXPECT_FALSE(first.isValid());
        EXPECT_EQ(release.calls, 0);
    }
    EXPECT_EQ(release.calls, 1);
    // An explicit release of the sole copy does report the failure. The count rises by one, so the
    // destructor does not release again.
    EXPECT_THROW(XMLDocument(&table).release(), XMLException);
    EXPECT_EQ(release.calls, 2);
}

TEST(HostHandles, AssigningOverTheLastCopyOfAnIterationClosesIt) {
    CountedCall close;
    VantoextHostElementIterator table{};
    table.context = &close;
    table.close = CountedCall::entry;
    XMLElementIterator iteration(&table);
    const XMLElementIterator& same = iteration;
    // Assigning to itself must not close the iteration; putting an empty one in its place must.
    iteration = same;
    EXPECT_EQ(close.calls, 0);
    iteration = XMLElementIterator();
    EXPECT_EQ(close.calls, 1);
    EXPECT_THROW(iteration.hasMore(), XMLException);
}

std::optional<std::string> bytesAt(const DataHelper& helper, std::size_t index) {
    // Starts with a pointer that is not null and a length of 1, so a null value is seen only if
    // the helper really sets it.
    const void* data = &helper;
    std::size_t length = 1;
    EXPECT_EQ(helper.getRecordValue(index, &data, &length, nullptr), kVantoextOk);
    if (!data) return std::nullopt;
    return std::string(static_cast<const char*>(data), length);
}

TEST(DataHelper, GivesItsOwnValuesAndForwardsTheOthersOnlyWhenAsked) {
    const hosts::NodeSetup setup{.readRecord = [](hosts::Record& record) {
        record = {"in0", "in1", "in2"};
        return true;
    }};
    hosts::PeerHost host(setup);
    DataHelper helper(&host.inputTable(), true);
    ASSERT_TRUE(helper.nextRecord());
    // The values are set out of order and beyond the three input fields. The later of two settings
    // for index 0 wins, and the null at index 1 hides "in1".
    helper.setOutputStringValue(4, "own");
    helper.setOutputStringValue(0, "replaced");
    helper.setOutputIntegerValue(0, 0x41);
    helper.setOutputNull(1);
    helper.setOutputRealValue(3, 2.0);

    // Numbers are given as their eight bytes in memory, lowest first: 0x41 is 'A' and seven zeros,
    // and the double 2.0 has 0x40 in its last byte.
    EXPECT_EQ(bytesAt(helper, 0), std::string("A\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(bytesAt(helper, 1), std::nullopt);
    EXPECT_EQ(bytesAt(helper, 2), "in2");
    EXPECT_EQ(bytesAt(helper, 3), std::string("\0\0\0\0\0\0\0\x40", 8));
    EXPECT_EQ(bytesAt(helper, 4), "own");
    // Moving to the next record drops the values set for the one before, so the input shows again.
    // Without forwarding, a value that was not set throws.
    ASSERT_TRUE(helper.nextRecord());
    EXPECT_EQ(bytesAt(helper, 0), "in0");
    EXPECT_THROW(bytesAt(DataHelper(&host.inputTable(), false), 0), DataHelper::DataHelperException);
}

}  // namespace
}  // namespace OVEX
