/*
 * Feeds files and texts to the document processor and checks the items that a pass hands out:
 * their text, number, range, language and error. The same input can be passed over repeatedly, and
 * a later pass replays what an earlier one settled, which is why many tests compare rounds or
 * change a file in between. In the lists that texts returns, an exclamation mark and a code stand
 * for an item that failed. One helper takes a pass apart into claiming, preparing and settling,
 * the steps that let items be read out of order.
 */
#include <sys/time.h>

#include <ctime>
#include <filesystem>

#include "Extractor/vyrmDocumentProcessor/DocumentIterators.h"
#include "Extractor/vyrmResource/native/VyrmNativeResource.h"
#include "ProcessorFixture.h"
#include "common/encoding/Unicode.h"
#include "common/encoding/Windows1252.h"
#include "common/strings/StructuredText.h"
#include "support/NotAFile.h"

namespace OVEX {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Pass = ProcessorFixture;

/// A native directory has no date limit of its own.
struct DatedResource : VyrmNativeResource {
    using VyrmNativeResource::VyrmNativeResource;
    const std::string& getSortDate() const override { return date; }

    // Day, month, year. A file last changed on 31 January 2005 at 23:59 lies before this limit and
    // is refused with 1194.
    std::string date = "01:02:2005";
};

// A failed item keeps its place in the sequence with a code of its own, and the items after it are
// still read.
TEST_F(Pass, ABadFileCostsOnlyItsOwnItem) {
    resource = resources.open();
    callback.setVerbose(true);
    add(folder.path("missing.txt"));
    add(folder.write("empty.txt", ""));
    add(folder.write("binary.txt", std::string(40, '\xF0')));
    add(folder.write("unconverted.pdf", "no converter is set up"));
    // The comment is never closed, so the text ends where it opens. This is not an error.
    add(folder.write("open.txt", "markup that <!-- never closes"));
    // Set up before the pipe and the endless device are placed, because a read from either might
    // never return.
    const test::Watchdog watchdog;
    for (const test::NotAFile kind : test::kNotFiles)
        add(test::placeNotAFile(folder.path(test::describe(kind)), kind));
    const std::string huge = test::placeSparseFile(folder.path("huge.txt"));
    add(huge);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The second round has to repeat the codes of the first. The callback messages below are still
    // expected once per file, so a replayed error is not reported again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(texts(), ElementsAre("!1202", "!1199", "!1204", "!1200", "markup that ", "!1200", "!1200",
                                         "!1200"));
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("Error reading file:  " + huge + ": it is too large to be read\n"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const std::string pipe = folder.path(test::describe(test::NotAFile::Pipe));
    const std::string device = folder.path(test::describe(test::NotAFile::EndlessDevice));
    EXPECT_THAT(callback.texts(1192),
                ElementsAre("Filtering issue (" + folder.path("unconverted.pdf") + ") - ",
                            "Filtering issue (" + pipe + ") - Could not open file: " + pipe +
                                ": it is not a regular file",
                            "Filtering issue (" + device + ") - Could not open file: " + device +
                                ": it is not a regular file",
                            "Filtering issue (" + huge + ") - Error reading file:  " + huge +
                                ": it is too large to be read"));
    // Index 3 is the PDF file, the fourth input added.
    EXPECT_EQ(pass()[3].getErrorMessage(), "Bad filtering");
}

TEST_F(Pass, OnlyPreprocessingChecksFiles) {
    resources.preferences.setCheckValidExtension(true);
    // The entry md has no dot and does not admit a.md, which gets 1196. The excluded path matches
    // older/a.txt in spite of its backslash and capitals, and although OLD is only the start of
    // the folder's name.
    resources.file("extensio.lst", ".txt\n$\nmd\n").file("exclurep.lst", folder.path() + "\\OLD\n");
    // Built by hand, since the resource has to be the subclass that carries a date limit.
    resource = std::make_unique<DatedResource>(&callback);
    resource->setPaths(resources.directory(), {}, {});
    // Zeroed because strptime sets only the fields in its format, and mktime reads the others too.
    std::tm lastDay{};
    strptime("2005-01-31 23:59", "%F %R", &lastDay);
    // The first entry is the access time and the second the time of the last change, so it is the
    // latter that the date limit is compared with.
    const timeval times[] = {{}, {std::mktime(&lastDay), 0}};
    for (const char* name : {"a.TXT", "README", "a.md", "older/a.txt", "a`.txt", "dated.txt"}) {
        folder.write(name, "long enough text");
        if (name == std::string("dated.txt")) utimes(folder.path(name).c_str(), times);
        add(folder.path(name));
    }
    // Without kept items there are no earlier verdicts to replay, and extraction by itself accepts
    // all six files.
    processor->setKeepItems(false);
    EXPECT_THAT(texts(), testing::Each("long enough text"));
    processor->setKeepItems(true);
    EXPECT_THAT(texts(kPassPreprocessing), ElementsAre("", "", "!1196", "!1197", "!1201", "!1194"));
    // Once preprocessing has refused a file, the refusal is kept, and extraction now repeats it
    // for files that it read a moment ago.
    EXPECT_THAT(texts(),
                ElementsAre("long enough text", "long enough text", "!1196", "!1197", "!1201", "!1194"));
}

TEST_F(Pass, ChunksKeepTheirNumbersAndRangesInAReplay) {
    resources.preferences.setDocumentType(kXmlDatabaseText);
    resources.preferences.setCheckValidExtension(false);
    resource = resources.file("mtag.txt", "<t>\n<>\n").file("docId.txt", "unused\n<id>%s</id>\n").open();
    const std::string first = "<id>1</id><t>first</t>";
    // Three chunks in one file. The third has no t element and so gives 1207, but it still takes
    // up an item.
    add(folder.write("a.xml", first + "\n<id>2</id><t>second</t>\n<id>3</id><u>other</u>"));
    // Settles the chunks first, so that the pass below works as a replay.
    pass(kPassPreprocessing);

    const Items items = pass();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_STREQ(items[1].getDocId(), "2");
    EXPECT_STREQ(items[1].getText(), "second .\n");
    EXPECT_EQ(items[1].getSequenceNumber(), 2);
    // Offsets count from the start of the file: the second chunk begins after the first and the
    // line break, hence the + 1.
    EXPECT_EQ(items[1].getStartOffset(), std::ssize(first) + 1);
    EXPECT_EQ(items[0].getSize(), first.size());

    folder.write("a.xml", first);
    // The file now ends after its first chunk. That one still reads, the second lies beyond the
    // end and gives 1200, and the third keeps its earlier 1207.
    EXPECT_THAT(texts(), ElementsAre("first .\n", "!1200", "!1207"));
}

TEST_F(Pass, EncodingsAreIdentifiedPerFile) {
    resources.preferences.setDocumentType(kPelkDatabaseText);
    resource = resources.open();
    const std::string text = "<id>1</id><string>café</string><id>2</id><string>thé</string>";
    const std::u16string wide = utf8ToUtf16("\uFEFF" + text);
    // Writes the UTF-16 units byte for byte, two to a unit, so the file has the byte order of the
    // machine. The check for kEncodingUtf16Le relies on that being little-endian.
    add(folder.write("wide.txt", {reinterpret_cast<const char*>(wide.data()), wide.size() * 2}));
    add(folder.write("declared.xml", "<?xml version='1.0'?>" + text));
    add(folder.write("plain.txt", windows1252(text)));
    processor->addText(text);
    for (int round = 0; round < 2; ++round) {
        const Items items = pass();
        // Four inputs with two records each. Even indexes hold the first record of an input and
        // odd ones the second.
        ASSERT_EQ(items.size(), 8U);
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].getText(), i % 2 ? "thé .\n"_w : "café .\n"_w);
        EXPECT_EQ(items[0].getEncodingId(), kEncodingUtf16Le);
    }
}

TEST_F(Pass, StructuredTextKeepsItsFieldsAndCollectsTheirValues) {
    resources.preferences.setDocumentType(kStructuredText);
    // Title and Keys are the fields asked for, and the semicolon after Keys separates its values.
    // Pages is not named, so its 12 must not show up in the text.
    resource = resources.file("mvoxa.txt", "Title:\nKeys:;\n").open();
    // The second Title opens a new record, so this text makes two items.
    processor->addText("Title: A study\nPages: 12\nKeys: cats;dogs\nTitle: Another\nKeys: cats\n");
    processor->addText("Other: nothing of interest\n");
    const auto found = texts();
    EXPECT_THAT(found, ElementsAre(HasSubstr("A study"), HasSubstr("Another"), "!1207"));
    EXPECT_THAT(found[0], testing::Not(testing::ContainsRegex("12|cats")));
    // The values of Keys are collected here and kept out of the text. The word cats stands in both
    // records, hence 2.
    EXPECT_EQ(processor->getStructuredTextKeys()->at("cats").count, 2);
}

TEST_F(Pass, ANewResourceBringsItsOwnTags) {
    resources.preferences.setDocumentType(kXmlText);
    resource = resources.file("mtag.txt", "<a>\n").open();
    processor->addText("<doc><a>one</a><b>two</b></doc>");
    EXPECT_THAT(texts(), ElementsAre("one .\n"));
    resources.file("mtag.txt", "<b>\n");
    // Lets go of the old resource before the new one is opened. The processor and its input stay,
    // so the next pass has to cut the same text by the new tags.
    resource.reset();
    resource = resources.open();
    EXPECT_THAT(texts(), ElementsAre("two .\n"));
}

TEST_F(Pass, OnlyIndexingCutsParagraphs) {
    resources.preferences.setTextualUnity(kUnityParagraph);
    resource = resources.open();
    processor->addText("first paragraph\n\nsecond one");
    // Extraction folds the blank line into a single carriage return. Indexing keeps two, and so
    // the paragraph break can still be seen.
    EXPECT_THAT(texts(kPassExtraction), ElementsAre("first paragraph\r second one"));
    EXPECT_THAT(texts(kPassIndexing), ElementsAre("first paragraph\r\r second one"));
}

TEST_F(Pass, EveryPassSeesEveryInputOnce) {
    for (const bool keep : {true, false}) {
        // Clears the input of the previous round, which would otherwise be passed over again in
        // this one.
        processor->reset();
        processor->setKeepItems(keep);
        add(folder.write("a.txt", "a"));
        processor->addText("b");

        DocumentProcessorItemUser item;
        // Left after its first item on purpose. The next pass must start again from the beginning
        // and not where this one stopped.
        const Iterator abandoned{processor->createItemIterator(nullptr, kPassExtraction, true, 0)};
        abandoned->next(&item);
        EXPECT_STREQ(item.getInputText(), "a");
        EXPECT_THAT(texts(), ElementsAre("a", "b"));
        // A newer pass ends the older iterator, though it had an item to go. Input added later
        // does not revive it.
        EXPECT_FALSE(abandoned->hasMore());

        processor->addText("c");
        EXPECT_FALSE(abandoned->hasMore());
        for (int round = 0; round < 2; ++round) EXPECT_THAT(texts(), ElementsAre("a", "b", "c"));
        const std::unique_ptr<IDocumentProcessorDetectedLanguageIterator> languages{
            processor->createDetectedLanguageIterator()};
        ASSERT_TRUE(languages->hasMore());
        // Three inputs count as 3 after several passes, so repeating a pass adds nothing to the
        // language counts.
        EXPECT_EQ(languages->next()->getCount(), 3);
    }
}

/// Claims every item before any is read, reads them on workers of their own in the reverse order, and then
/// settles them in order: the furthest that threads can drift apart.
ProcessorFixture::Items passOnWorkers(IDocumentProcessor& processor, IVyrmResource* resource) {
    const ProcessorFixture::Iterator iterator{
        processor.createItemIterator(resource, kPassExtraction, true, kAllLanguages)};
    // The cast reaches the pass behind the iterator. Being a cast to a reference, it throws if the
    // iterator is of another type.
    DocumentPass& pass = dynamic_cast<DocumentProcessorItemIteratorImp&>(*iterator).pass();
    ProcessorFixture::Items items;
    std::vector<DocumentPass::Claim> claims;
    std::vector<std::unique_ptr<DocumentPass>> workers;
    while (iterator->hasMore()) {
        // Claims follow the order of the input, which fixes the sequence numbers before anything
        // is read.
        claims.push_back(pass.claim(items.emplace_back()));
        workers.push_back(pass.createWorker());
    }
    // No thread is started: the worst order is played out on the calling thread and is the same
    // each time. The index is lowered inside the condition, so the loop runs from the last item
    // down to 0 and does nothing when there are no items.
    for (std::size_t i = items.size(); i-- > 0;) workers[i]->prepare(claims[i], items[i]);
    // Settling goes through the shared pass and in claim order, although the items were prepared
    // backwards.
    for (std::size_t i = 0; i < items.size(); ++i) pass.settle(claims[i], items[i]);
    return items;
}

TEST_F(Pass, ItemsReadOnManyThreadsAreThoseOfOne) {
    resource = resources.open();
    callback.setVerbose(true);
    add(folder.write("a.txt", "first text"));
    add(folder.path("missing.txt"));
    add(folder.write("unconverted.pdf", "no converter is set up"));
    processor->addText("a text of its own");
    add(folder.write("b.txt", "second text"));
    const auto describe = [](const Items& items) {
        std::vector<std::string> found;
        for (const auto& item : items) {
            found.push_back(std::to_string(item.getSequenceNumber()) + ":" + item.getText() +
                            (item.hasError() ? "!" + std::to_string(item.getErrorCode()) : ""));
        }
        return found;
    };
    const std::vector<std::string> read = describe(passOnWorkers(*processor, resource.get()));
    EXPECT_THAT(read,
                ElementsAre("1:first text", "2:!1202", "3:!1200", "4:a text of its own", "5:second text"));
    // The end of the items was seen before they were settled, and yet they are kept, errors and all.
    std::filesystem::remove(folder.path("b.txt"));
    std::vector<std::string> replayed = read;
    // A good file is opened again in a replay, so its loss shows as 1200. The file missing from
    // the start keeps its 1202.
    replayed.back() = "5:!1200";
    EXPECT_EQ(describe(passOnWorkers(*processor, resource.get())), replayed);
    EXPECT_EQ(describe(pass()), replayed);
    const std::string missing = folder.path("b.txt");
    // The removed file is reported once, though two passes ran into its absence.
    EXPECT_THAT(callback.texts(1192),
                ElementsAre("Filtering issue (" + folder.path("unconverted.pdf") + ") - ",
                            "Filtering issue (" + missing + ") - Could not open file: " + missing +
                                ": No such file or directory"));
}

TEST_F(Pass, ResetKeepsTheSequenceAndLeavesItemsUsable) {
    add(folder.write("a.txt", "a"));
    const Items before = pass();
    processor->reset();
    EXPECT_THAT(pass(), IsEmpty());
    // Items that the caller holds stay readable after the reset.
    EXPECT_EQ(before.at(0).getPath(), folder.path("a.txt"));
    processor->addText("b");
    // Numbering goes on from the inputs before the reset, so the new text is 2 and not 1.
    EXPECT_EQ(pass().at(0).getSequenceNumber(), 2);
}

TEST_F(Pass, ReadyMadeItemsAreCountedAndReplayedByLanguage) {
    const std::string path = folder.write("a.doc", "binary");
    // The ranges below point into this converted text: 0 and 2 give un, 3 and 3 give one, 7 and 4
    // give eins.
    const std::string converted = folder.write("a.txt", "un one eins");
    const auto addItem = [&](const std::string& file, int start, int length, int language, int error) {
        processor->addFileInput(file, start, 0, start, length, &converted, language, kEncodingLatin1, error);
    };
    addItem(path, 0, 2, kFrench, 0);
    addItem(path, 3, 3, kEnglish, 0);
    // A length of 0 takes in the whole converted text.
    addItem(path, 0, 0, kAllLanguages, 0);
    addItem(path, 7, 4, kGerman, 1199);
    addItem("rows.db", 0, 1, kEnglish, 0);
    addItem(path, 7, 4, kFrench, 0);
    // Six items were added, but the one that came with an error is not counted.
    EXPECT_EQ(processor->getInputCount(), 5);
    EXPECT_EQ(processor->getMainLanguage(), kFrench);
    // A pass for one language also takes the items open to all languages and leaves out the French
    // ones. The row from rows.db takes its turn and fails with 1200.
    EXPECT_THAT(texts(kPassExtraction, kEnglish), ElementsAre("one", "un one eins", "!1200"));

    std::vector<int> languages;
    const std::unique_ptr<IDocumentProcessorDetectedLanguageIterator> iterator{
        processor->createDetectedLanguageIterator()};
    while (iterator->hasMore()) languages.push_back(iterator->next()->getLanguage());
    // German is absent because its single item carried an error.
    EXPECT_THAT(languages, ElementsAre(kAllLanguages, kFrench, kEnglish));
}

TEST_F(Pass, AutomaticLanguageLeavesItemsOpen) {
    resource = resources.open();
    processor->setAutoLanguage(1, 0);
    processor->addText("long enough text");
    // Even with automatic language on, preprocessing does not tie the item to one language.
    EXPECT_EQ(pass(kPassPreprocessing).at(0).getLanguage(), kAllLanguages);
}

TEST_F(Pass, TheTextIteratorGivesSafeSections) {
    // Adds one text, renders it and returns what the iterator wrote last. The starting value of
    // out shows whether anything was written.
    const auto section = [&](const std::string& text, bool render, int limitKiB) {
        processor->addDocumentList(text, false, true);
        const std::unique_ptr<IDocumentProcessorTextIterator> iterator{
            processor->createTextIterator(nullptr, render, limitKiB)};
        int number = 0;
        std::string out = "untouched";
        while (iterator->hasMore()) iterator->next(number, out);
        EXPECT_GT(number, 0);
        return out;
    };
    // The three characters ]]> would close the section early, so the first bracket becomes a
    // space. The control character, which XML 1.0 forbids, becomes one as well, and the byte E9
    // comes out as é.
    EXPECT_EQ(section("\xE9]]>\x1E", true, 1), "<![CDATA[é ]> ]]>");
    // A limit of 1 KiB keeps 1024 of the 3000 letters, and the dots mark the cut. With a limit of
    // 0, the dots are all that remains.
    EXPECT_EQ(section(std::string(3000, 'x'), true, 1), "<![CDATA[" + std::string(1024, 'x') + "...]]>");
    EXPECT_EQ(section("text", true, 0), "<![CDATA[...]]>");
    // Without rendering, the number is still set but the string is left alone.
    EXPECT_EQ(section("text", false, 1), "untouched");
}

}  // namespace
}  // namespace OVEX
