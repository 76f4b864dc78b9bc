/*
 * Checks the XML that documents and single elements are written as, and that it can be read again
 * without loss. Whole documents go through files or strings, while elementOf() writes one object
 * without the header. Further tests cover counts completed while writing, characters that XML
 * cannot hold, output encodings and failures that must leave the target as it was. The last one
 * calls the printing helpers directly and fixes their exact output.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ModelText.h"
#include "platform/FileSystem.h"
#include "plexaml/PlexaMLOutput.h"
#include "plexaml/PlexaMLUtil.h"
#include "support/ErrorCode.h"
#include "support/TempFolder.h"

namespace OVEX::test {
namespace {

using boost::make_shared;
using testing::EndsWith;

// The output object is told the encoding in which the object holds its strings, here UTF-8.
std::string elementOf(Serializable_& object) {
    PlexaMLOutput output("utf-8");
    std::ostringstream stream;
    object.toXML(stream, &output);
    return stream.str();
}

TEST(Writer, EveryElementSurvivesWritingReadingAndWriting) {
    // The optional is opened with value(), so an unreadable sample file ends the test with an
    // exception instead of comparing empty texts.
    const std::string xml = platform::readFile(EVERY_ELEMENT_XML).value();
    const TempFolder folder;
    // The written file has to equal the sample byte for byte in both rounds, so the encoding used
    // for strings in memory must not show in it. The sample therefore has to keep the writer's own
    // layout. The accent in the file name tests paths beyond ASCII.
    for (const int encoding : {kEncodingUtf8, kEncodingWindows1252}) {
        PlexaML first;
        first.parseFromString(xml, encoding);
        first.writeToFile(folder.path("modèle.xml"));
        PlexaML second;
        second.parseFromFile(folder.path("modèle.xml"), encoding);
        EXPECT_EQ(folder.read("modèle.xml"), xml);
        EXPECT_EQ(xmlOf(second), xml);
    }
}

TEST(Writer, ANewDocumentHasOnlyItsHeader) {
    PlexaML document;
    EXPECT_THAT(xmlOf(document),
                EndsWith(" applicationName=\"OVEX\" applicationVersion=\"18.0\" lang=\"en\">\n</plexaml>\n"));
}

TEST(Writer, WritesWhatIsNotReadBack) {
    const auto match = make_shared<Match_>();
    match->setMatchesElemDescription(true);
    // Only the reference to the document is written, and the one to the file is left out.
    match->refs = {make_shared<LocalRefObject_>(OBJ_DOCUMENT, 4, 1),
                   make_shared<LocalRefObject_>(OBJ_FILE, 1, 1)};
    Document_ document(kEnglish, 4);
    // The carriage return is written as a character reference, because an XML reader would
    // otherwise turn it into a plain line feed.
    document.setText("a<b\r\n");
    document.setTranslatedText("c");
    document.segments.emplace_back(make_shared<Segment_>())->matches = {match};
    EXPECT_EQ(
        elementOf(document),
        "<doc id=\"d4\">\n<text>\na&lt;b&#xD;\n</text>\n<translation>\nc</translation>\n<seg>\n"
        "<match conf=\"0\" matchesElemDescription=\"1\">\n<doc id=\"d4\"/>\n</match>\n</seg>\n</doc>\n");

    DescriptorContainer_ rule;
    rule.setXtr(false);
    rule.setDocuments(2);
    // A term is not an operand that a rule can write, so the element comes out empty.
    rule.descriptors = {make_shared<Term_>()};
    EXPECT_EQ(elementOf(rule), "<descriptors op=\"OR\" xtr=\"0\" nbD=\"2\">\n</descriptors>\n");
}

TEST(Writer, CompletesOpenCounts) {
    // The index states one count, nbFiles, and leaves the others open. The stated 9 is kept
    // although there is just one file, and the open ones are counted as 1 document and 2 segments.
    PlexaML document = modelOf(
        "<lexGroup role='TAXONOMY'><tv id='1' ts='1 2 3'/><tm/></lexGroup>"
        "<index nbFiles='9'><file><doc><seg/><seg/></doc></file></index>");
    const auto model = document.getTextModel();
    // Leaves the files out of the written index, but they are still counted for its attributes.
    model->getIndex()->setOutputIndex(false);
    EXPECT_THAT(contentOf(document),
                EndsWith("<index nbFiles='9' nbDocsSeen='1' nbSegsSeen='2'></index></textModel>"));
    // The count that was written is not stored in the index. The group's counts and the vector's
    // size of 3, in contrast, come from what they hold.
    EXPECT_EQ(model->getIndex()->getDocCount(), 0);
    EXPECT_EQ(model->lexGroups[0]->getNumOfElements(), 2);
    EXPECT_EQ(model->lexGroups[0]->getNumOfRecursElements(), 2);
    EXPECT_EQ(find<TermVector_>(document, "r1")->getArity(), 3);
}

TEST(Writer, WhateverAStringHoldsCanBeReadBack) {
    // Control characters and U+FFFF are not allowed in XML and become question marks. Bytes that
    // are invalid in the held encoding become U+FFFD, one for each byte, as ED A0 gives two. Tabs
    // and line ends must come back unchanged, although XML readers turn them into spaces when they
    // stand unescaped in an attribute. The Latin-1 string has its length given because it contains
    // a zero byte.
    const std::tuple<EncodingId, std::string, std::string> cases[] = {
        {kEncodingUtf8, "<&>\"' a\tb\r\nc ", "<&>\"' a\tb\r\nc "},
        {kEncodingLatin1, std::string("a\x01\0z\xE9", 5), "a??zé"},
        {kEncodingUtf8, "a\xFFz\xED\xA0", "a\uFFFDz\uFFFD\uFFFD"},
        {kEncodingUtf8, "a\xEF\xBF\xBFz", "a?z"},
        {kEncodingShiftJis, "\x92\x86\x92", "中\uFFFD"},
    };
    for (const auto& [encoding, held, read] : cases) {
        PlexaML document;
        // The strings are set directly as bytes, so the document has to be told beforehand which
        // encoding they are in.
        document.setToEncoding(encodingIdToName(encoding));
        document.setCreatedBy(held);
        document.setProjectName(held);
        PlexaML copy;
        copy.parseFromString(xmlOf(document), kEncodingUtf8);
        EXPECT_EQ(copy.getCreatedBy(), read);
        EXPECT_EQ(copy.getProjectName(), read);
    }
}

TEST(Writer, EverySupportedEncodingButUtf16HoldsADocument) {
    // Markup characters, digits and the escaped ampersand have to come through in each of these,
    // including those with multi-byte or escape sequences.
    for (const int encoding :
         {kEncodingAscii, kEncodingEucJp, kEncodingCp850, kEncodingIso2022Jp, kEncodingLatin1,
          kEncodingLatin2, kEncodingUtf8, kEncodingWindows1250, kEncodingShiftJis}) {
        PlexaML copy;
        copy.parseFromString("<plexaml createdBy='a-1 &amp; b_2'/>", encoding);
        EXPECT_EQ(copy.getCreatedBy(), "a-1 & b_2") << encoding;
        EXPECT_THAT(xmlOf(copy), testing::HasSubstr(" createdBy=\"a-1 &amp; b_2\" ")) << encoding;
    }
}

TEST(Writer, ReportsFailures) {
    const TempFolder folder;
    PlexaML document;
    // The first path cannot be opened. The second is a Linux device that opens normally but
    // refuses data, so the writer has to check for errors after writing too.
    for (const std::string& path : {folder.path("no/such/folder"), std::string("/dev/full")}) {
        EXPECT_EQ(errorCodeOf([&] { document.writeToFile(path); }), kXmlOutputError) << path;
    }
    // Markup and numbers are ASCII, so an encoding that does not hold ASCII as itself gives no XML.
    const std::string path = folder.write("model.xml", "kept");
    for (const char* encoding : {"unknown", "utf-16", "UTF-32", "ibm-037"}) {
        document.setToEncoding(encoding);
        // The encoding has to be rejected before the file is opened for writing, because opening
        // it would already discard the old content.
        EXPECT_EQ(errorCodeOf([&] { document.writeToFile(path); }), kXmlOutputError) << encoding;
        std::string xml = "kept";
        // The string passed in is replaced only on success, so a failed call leaves the caller's
        // value in place.
        EXPECT_EQ(errorCodeOf([&] { document.writeToString(xml); }), kXmlOutputError) << encoding;
        EXPECT_EQ(xml, "kept");
    }
    EXPECT_EQ(folder.read("model.xml"), "kept");
}

TEST(Writer, PrintOperationsServeCallers) {
    PlexaMLOutput output("windows-1252");
    std::ostringstream os;
    // An empty comment prints nothing at all. The next one is converted to UTF-8, and its angle
    // brackets are not escaped.
    PlexaMLUtil::printComment("", os, &output);
    PlexaMLUtil::printComment("<\xE9>", os, &output);
    PlexaMLUtil::printStartElement("a", os, &output);
    PlexaMLUtil::printAttribute("skipped", "", os, &output, false, true);
    // An empty value is normally left out, as in the call before. The flag that is true here
    // forces it to be written.
    PlexaMLUtil::printAttribute("forced", "", os, &output, true, false);
    // The quote is escaped, but the byte E9 passes through unconverted, unlike in the comment
    // above.
    PlexaMLUtil::printAttribute("raw", "'\xE9", os, &output, false, true);
    PlexaMLUtil::printAttribute("flag", false, os, &output);
    // Nothing was written inside the element, so it is closed in the short form.
    PlexaMLUtil::printEndElement(os, &output);
    EXPECT_EQ(os.str(), "<!--<é>-->\n<a forced=\"\" raw=\"&apos;\xE9\" flag=\"0\"/>\n");
}

}  // namespace
}  // namespace OVEX::test
