/*
 * Feeds AtomReader small XML documents and checks the entries it gathers. Parsing adds to the
 * reader's `entries`, so tests that parse several documents with one reader count on what earlier
 * calls left there. Errors are expected as a CException with code 0, and entries begun before the
 * error stay. The last tests cover nesting depth, file input and entity expansion.
 */
#include <gmock/gmock.h>

#include "atomreader/AtomReader.h"
#include "support/ErrorCode.h"
#include "support/HostileXml.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"

namespace OVEX {
namespace {

using test::errorCodeOf;
using testing::ElementsAre;

Entry entryOf(const std::string& content, const std::string& encoding = "utf-8") {
    AtomReader reader;
    reader.setToEncoding(encoding);
    reader.parseFromString("<feed><entry>" + content + "</entry></feed>");
    EXPECT_EQ(reader.entries.size(), 1U);
    // Returns a copy, because the reader that holds the entry ends with this function. With no
    // entry, at(0) throws, whereas the EXPECT above only records the failure.
    return *reader.entries.at(0);
}

// Element names match in any case (ENTRY, Title), with or without the prefix. Position decides
// what counts: a name outside an author, a title inside an author and the fields of a source are
// passed over, so 2000 is not replaced by 3000. The empty name adds no author, and Bob is still
// found after the contributor.
TEST(AtomReader, ReadsTheFieldsOfEntriesAndNotThoseOfTheFeed) {
    AtomReader reader;
    reader.parseFromString(R"(<a:feed xmlns:a="http://www.w3.org/2005/Atom">
        <a:title>Feed</a:title><a:author><a:name>Owner</a:name></a:author>
        <a:ENTRY><Title>T &amp; U</Title><summary>S</summary><content><![CDATA[<p>C</p>]]></content>
          <published>1000</published><updated>2000</updated><problem_msg>M</problem_msg><name>Stray</name>
          <author><name>Ann</name><title>Dr</title></author><author><name/></author>
          <contributor><name>Cy</name></contributor><author><name>Bob</name></author>
          <source><title>Other</title><updated>3000</updated></source>
        </a:ENTRY><a:updated>4000</a:updated></a:feed>)");

    ASSERT_EQ(reader.entries.size(), 1U);
    Entry& entry = *reader.entries[0];
    EXPECT_EQ(entry.getTitle(), "T & U");
    EXPECT_EQ(entry.getShortDescription(), "S");
    EXPECT_EQ(entry.getDescription(), "<p>C</p>");
    EXPECT_EQ(entry.getPublishedDate(), "1000");
    EXPECT_EQ(entry.getModifiedDate(), "2000");
    EXPECT_EQ(entry.getProblemMessage(), "M");
    EXPECT_THAT(entry.authors, ElementsAre("Ann", "Bob"));
    EXPECT_THAT(entry.contributors, ElementsAre("Cy"));
}

// Inside content, the names of Atom elements mean nothing: the inner summary only adds its "c" to
// the text, and the inner entry starts no second one, which entryOf would notice by its count.
TEST(AtomReader, ContentKeepsAllTheTextOfItsMarkup) {
    Entry entry =
        entryOf("<summary>S</summary><content>a<div>b<summary>c</summary><entry/></div>d</content>");
    EXPECT_EQ(entry.getDescription(), "abcd");
    EXPECT_EQ(entry.getShortDescription(), "S");
}

// Feeds carry extensions (media groups, podcast and search metadata) whose elements share Atom's local names.
TEST(AtomReader, PassesOverElementsOfOtherNamespaces) {
    // Leaves the entry open; each use below appends the fields and the closing tags.
    const std::string feed =
        R"(<feed xmlns="http://www.w3.org/2005/Atom" xmlns:media="http://search.yahoo.com/mrss/"
        xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" xmlns:fs="urn:feed-service"><entry>)";
    // Elements in no namespace and in the older purl.org one count as Atom's, but a namespace
    // differing only in case (2005/atom) does not. A foreign element hides its children too, so
    // "Inner" is not the title. Content is the exception: it keeps the text of XHTML markup,
    // giving "ab".
    const struct {
        std::string entry;
        std::vector<std::string> fields;  // title, summary, content, authors
    } cases[] = {
        {"<title>Video</title><media:group><media:title>Clip</media:title><media:content url='v.mp4'/>"
         "<media:description>About</media:description></media:group><content>Text</content>",
         {"Video", "", "Text", ""}},
        {"<content>Text</content><media:content url='v.mp4'/>", {"", "", "Text", ""}},
        {"<summary>Short</summary><itunes:summary>Long</itunes:summary><itunes:author>Host</itunes:author>",
         {"", "Short", "", ""}},
        {"<author><name>Ann</name><itunes:name>Bob</itunes:name></author>"
         "<media:credit><author><name>Cy</name></author></media:credit>",
         {"", "", "", "Ann"}},
        {"<media:group><title>Inner</title></media:group><a:title xmlns:a='http://www.w3.org/2005/Atom'>Own"
         "</a:title>",
         {"Own", "", "", ""}},
        {"<content type='xhtml'><div xmlns='http://www.w3.org/1999/xhtml'>a<b>b</b></div></content>",
         {"", "", "ab", ""}},
        {"<title xmlns=''>Plain</title><TITLE xmlns='http://www.w3.org/2005/atom'>Other</TITLE>",
         {"Plain", "", "", ""}},
        {"<d:title xmlns:d='http://purl.org/atom/ns#'>Draft</d:title>", {"Draft", "", "", ""}},
    };
    for (const auto& [entry, fields] : cases) {
        AtomReader reader;
        reader.parseFromString(feed + entry + "</entry></feed>");
        ASSERT_EQ(reader.entries.size(), 1U) << entry;
        Entry& read = *reader.entries[0];
        std::string authors;
        // Joins the names with commas, so that one string per case can state the authors.
        for (const std::string& name : read.authors) authors += (authors.empty() ? "" : ",") + name;
        EXPECT_THAT(
            (std::vector{read.getTitle(), read.getShortDescription(), read.getDescription(), authors}),
            testing::ElementsAreArray(fields))
            << entry;
    }

    AtomReader reader;
    // The problem fields are read here although their prefix is bound to another namespace. Of the
    // later elements, media:entry is no entry, while the Atom entry inside the foreign wrapper is
    // one, which makes two.
    reader.parseFromString(feed +
                           "<fs:problem_type>4</fs:problem_type><fs:problem_msg>Gone</fs:problem_msg>"
                           "</entry><media:entry/><w:x xmlns:w='urn:wrapper'><entry/></w:x></feed>");
    ASSERT_EQ(reader.entries.size(), 2U);
    EXPECT_EQ(reader.entries[0]->getProblemType(), 4);
    EXPECT_EQ(reader.entries[0]->getProblemMessage(), "Gone");
}

// Digits are read up to the first other character, so "12abc" gives 12. A blank or a sign in front
// already ends the number, which leaves 0.
TEST(AtomReader, AProblemTypeBeginsWithADigit) {
    const std::pair<std::string, int> cases[] = {{"3", 3}, {"12abc", 12}, {"x3", 0},
                                                 {"", 0},  {" 3", 0},     {"-1", 0}};
    for (const auto& [text, type] : cases) {
        EXPECT_EQ(entryOf("<problem_type>" + text + "</problem_type>").getProblemType(), type) << text;
    }
}

TEST(AtomReader, TranscodesIntoTheTargetEncoding) {
    // The single "x" shifts the 6-byte pairs that follow, so an offset that is a power of two
    // falls inside a character: 4096 is the second byte of an emoji that starts at 3 + 6 * 682 =
    // 4095. A reader that converts block by block must carry such halves over.
    std::string longText = "x";
    for (int i = 0; i < 20000; ++i) longText += "é😀";
    // EXPECT_TRUE keeps a failure from printing two texts of 120001 bytes.
    EXPECT_TRUE(entryOf("<title>" + longText + "</title>").getTitle() == longText);
    // 0xE9 is é in windows-1252; 日 has no code there and becomes a question mark.
    EXPECT_EQ(entryOf("<title>é日</title>", "windows-1252").getTitle(), "\xE9?");
    EXPECT_EQ(errorCodeOf([] { entryOf("", "no-such-encoding"); }), 0);
}

// The first document adds no entry and the second adds one. The third breaks off at a wrong end
// tag, yet its entry stays with the title already read, so the count is 2.
TEST(AtomReader, EntriesAccumulateAndSurviveAnError) {
    AtomReader reader;
    reader.parseFromString("<feed/>");
    reader.parseFromString("<feed><entry/></feed>");
    EXPECT_EQ(errorCodeOf([&] { reader.parseFromString("<feed><entry><title>T</title></feed>"); }), 0);
    EXPECT_EQ(errorCodeOf([&] { reader.parseFromString(""); }), 0);
    ASSERT_EQ(reader.entries.size(), 2U);
    EXPECT_EQ(reader.entries[1]->getTitle(), "T");
}

TEST(AtomReader, BoundsTheDepthOfElements) {
    // Levels alternate from a div at level 0, so half of an even depth are entries. The tags are
    // closed in reverse order to keep the document well formed, leaving depth as the only reason
    // for an error.
    const auto nested = [](std::size_t depth) {
        std::string xml;
        for (std::size_t i = 0; i < depth; ++i) xml += i % 2 ? "<entry>" : "<div>";
        for (std::size_t i = depth; i-- > 0;) xml += i % 2 ? "</entry>" : "</div>";
        return xml;
    };
    AtomReader reader;
    reader.parseFromString(nested(AtomReader::kMaxDepth));
    EXPECT_EQ(reader.entries.size(), AtomReader::kMaxDepth / 2);
    try {
        reader.parseFromString(nested(AtomReader::kMaxDepth + 1));
        ADD_FAILURE() << "a document nested too deeply was read";
    } catch (const CException& error) {
        EXPECT_EQ(error.getErrorCode(), 0);
        EXPECT_THAT(error.getMessage(), testing::HasSubstr("nested more than 1000 deep"));
    }
}

TEST(AtomReader, ReadsAFileUpToItsFirstZeroByte) {
    const test::TempFolder folder;
    AtomReader reader;
    // The "<<" after the zero byte is not XML, so the call succeeds only if reading stops at the
    // zero.
    reader.parseFromFile(folder.write("feed", std::string("<entry/>") + '\0' + "<<"));
    EXPECT_EQ(reader.entries.size(), 1U);
    EXPECT_EQ(errorCodeOf([&] { reader.parseFromFile(folder.write("empty", "")); }), 0);
    EXPECT_EQ(errorCodeOf([&] { reader.parseFromFile(folder.path("missing")); }), 0);
    const test::Watchdog watchdog;
    for (const test::NotAFile kind : test::kNotFiles) {
        const std::string path = test::placeNotAFile(folder.path(test::describe(kind)), kind);
        try {
            reader.parseFromFile(path);
            ADD_FAILURE() << test::describe(kind);
        } catch (const CException& error) {
            EXPECT_EQ(error.getErrorCode(), 0);
            EXPECT_THAT(error.getMessage(), testing::StartsWith("Invalid input file"));
        }
    }
    // None of the failed reads added or removed an entry.
    EXPECT_EQ(reader.entries.size(), 1U);
}

TEST(AtomReader, FetchesNoEntityAndBoundsExpansion) {
    const test::TempFolder folder;
    AtomReader reader;
    // The error code is dropped: the parse may fail or pass, as long as the entry exists and its
    // title holds none of the file's text.
    errorCodeOf([&] {
        reader.parseFromString("<!DOCTYPE entry [<!ENTITY x SYSTEM 'file://" +
                               folder.write("secret", "secret") + "'>]><entry><title>&x;</title></entry>");
    });
    EXPECT_EQ(reader.entries.at(0)->getTitle(), "");

    // Each entity doubles the one before: e0 has 2 characters, e1 has 4, and e40 would have 2^41.
    // The document itself stays tiny, so only a bound on expansion can stop it.
    std::string bomb = "<!DOCTYPE entry [<!ENTITY e0 'ha'>";
    for (int i = 0; i < 40; ++i) {
        const std::string inner = "&e" + std::to_string(i) + ';';
        bomb += "<!ENTITY e" + std::to_string(i + 1) + " '" + inner + inner + "'>";
    }
    EXPECT_EQ(errorCodeOf([&] { reader.parseFromString(bomb + "]><entry><title>&e40;</title></entry>"); }),
              0);
    for (const auto kind : test::kHostileDoctypes) {
        EXPECT_EQ(errorCodeOf([&] { reader.parseFromString(test::hostileDoctype(kind)); }), 0) << kind;
    }
}

}  // namespace
}  // namespace OVEX
