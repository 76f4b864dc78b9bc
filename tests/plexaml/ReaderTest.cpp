/*
 * Checks how XML becomes a document: which fields attributes fill, how odd values are understood,
 * where elements are attached, how strings are encoded and which error codes bad input gives. Most
 * tests parse a short text and either look up objects by id or write the document again and
 * compare. Element names, attribute values and nesting are read leniently, while broken XML,
 * unreadable files and unusable encodings raise an error. The last tests set limits on depth,
 * external files and entity expansion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ModelText.h"
#include "support/ErrorCode.h"
#include "support/HostileXml.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"

namespace OVEX::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The encoding is the one in which strings will be held, not the one the XML is written in. The
// result is empty when parsing raises no error.
std::optional<int> errorOfParsing(const std::string& xml, int encoding = kEncodingUtf8) {
    return errorCodeOf([&] { PlexaML().parseFromString(xml, encoding); });
}

// Opens all categories before closing any, so each lies inside the one before. The group around
// them adds one more level.
std::string nestedCategories(int depth) {
    std::string xml = "<lexGroup>";
    for (int i = 0; i < depth; ++i) xml += "<category>";
    for (int i = 0; i < depth; ++i) xml += "</category>";
    return xml + "</lexGroup>";
}

TEST(Reader, PutsAttributesIntoTheirFields) {
    PlexaML document;
    // The strings are held in Latin-1, which is why the form of t1 is expected with the single
    // byte E9 for its last letter.
    document.parseFromFile(EVERY_ELEMENT_XML, kEncodingLatin1);

    const auto term = find<Term_>(document, "t1");
    EXPECT_EQ(term->getForm(), "caf\xE9");
    EXPECT_THAT(
        (std::vector{term->getType(), term->getOccurrences(), term->getDocuments(),
                     term->getGlobalOccurrences(), term->getGlobalDocuments(), term->getSenseNumber()}),
        ElementsAre(3, 2, 3, 4, 5, 6));
    EXPECT_EQ(find<Term_>(document, "t2")->getGlobalOccurrences(), 2);
    EXPECT_EQ(find<ConceptVector_>(document, "cv-1")->getArity(), 2);
    EXPECT_EQ(find<Category_>(document, "cat1")->getCode(), "10");

    // The checks below index into this list, so the test has to stop at once if its size is not 4.
    const auto operands = objectsOf<Descriptor_>(find<DescriptorContainer_>(document, "desc1")->descriptors);
    ASSERT_EQ(operands.size(), 4U);
    EXPECT_EQ(operands[1]->getRefObjectType(), OBJ_CLUSTER);
    EXPECT_EQ(operands[2]->getRefObjectID(), kNoId);
    EXPECT_EQ(operands[3]->getAStar(), WildcardPos::START);
    EXPECT_EQ(document.getTextModel()->getView()->getObjectType(), OBJ_VIEW);
}

TEST(Reader, ReadsValuesLeniently) {
    // Names ignore case, and unknown attributes, negative counts and words in place of numbers
    // leave no trace. Leading digits count, so '4th' gives 4, and inf wraps at 16 bits: 70000 -
    // 65536 = 4464. An occ that comes after gOcc overwrites it, so 4 becomes 2. In id lists t007
    // is read as 7, and a bad sense number becomes 0 so that the others keep their positions. What
    // counts as true depends on the attribute: a term accepts 'Yes' for used, but a cluster
    // rejects 'yes' for saturated.
    const std::pair<std::string, std::string> cases[] = {
        {"<TM F='a' unknown='1' nbD='-3' occ='x' sn='4th'/>", "<tm f='a' sn='4'/>"},
        {"<tm used='Yes' idx='0' xtr='0'/>", "<tm used='1' idx='0'/>"},
        {"<tm used='no' id='' kwa='nowhere' inf='70000'/>", "<tm id='t0' inf='4464'/>"},
        {"<tm gOcc='4' occ='2'/>", "<tm occ='2' gOcc='2'/>"},
        {"<ct ts=' t1  t007 ' sns='4 x 5'/>", "<ct ts='t1 t7' sns='4 0 5'/>"},
        {"<cluster saturated='TRUE'/>", "<cluster saturated='1'>"},
        {"<cluster saturated='yes'/>", "<cluster>"},
        {"<category nbD='3' sel='true' displayLabel='-1'/>", "<category displayLabel='1'>"},
        {"<category><descriptors op='and'><yd t='t4'/></descriptors></category>", "op='AND'><yd y='y4'/>"},
    };
    for (const auto& [read, written] : cases) {
        // The expected text is a part of the output. Where it ends with the closing bracket of the
        // start tag, it also proves that no further attribute was written.
        EXPECT_THAT(contentOf(modelOf("<lexGroup>" + read + "</lexGroup>")), HasSubstr(written)) << read;
    }
}

TEST(Reader, AttachesElementsByTheirParent) {
    // Elements without a fitting parent are dropped, such as a term outside a group. Unknown
    // elements are looked through, so a type inside them still reaches its container, and a type
    // inside a type becomes its sibling. The parent also decides the meaning: parameters in a text
    // model become a view, and a view in a service becomes parameters. Two text models end as one,
    // without the role of the first.
    const std::pair<std::string, std::string> cases[] = {
        {"<lexGroup><tm/></lexGroup><tm/><val v='1'/><td/><t/>", ""},
        {"<other><types><other><type/></other></types></other>", "<types><type/></types>"},
        {"<types><type><type/></type></types>", "<types><type/><type/></types>"},
        {"<textModel><types><type/></types><parameters/></textModel>",
         "<textModel><view></view></textModel>"},
        {"<textModel role='FULL'/><textModel/>", "<textModel></textModel>"},
        {"<textService><view><param><val/><val v=''/></param></view></textService>",
         "<textService><parameters><param><val/></param></parameters></textService>"},
        {"<textScore><index><match><doc id='d1'/><r tv='r2' t='t3'><t/></r><c "
         "y='5'/></match></index></textScore>",
         "<textScore><index><match conf='0'><r tv='r2'/><c c='c5'/></match></index></textScore>"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(contentOf(documentOf(read)), written) << read;
}

TEST(Reader, MarksPseudoTermsByTheExactRole) {
    PlexaML document = modelOf(
        "<lexGroup role='TLA_PSEUDO_TERM'><tm id='1'/></lexGroup>"
        "<lexGroup role='tla_pseudo_term'><tm id='2'/></lexGroup>");
    // Only the role in capitals marks its terms. The lower-case spelling gives an ordinary group,
    // and its term stays unmarked.
    EXPECT_EQ(find<Term_>(document, "t1")->isPseudoTerm(), 1);
    EXPECT_EQ(find<Term_>(document, "t2")->isPseudoTerm(), 0);
}

TEST(Reader, LanguageSetsTheLocaleUnlessOneFollows) {
    PlexaML document;
    // Attributes act in the order in which they stand: lang sets language and locale together, so
    // the 'fr' replaces the 'de' read before it.
    document.parseFromString("<plexaml locale='de' lang='fr'/>", kEncodingUtf8);
    EXPECT_EQ(document.getLocale(), kFrench);
    // The same document is parsed into again. Here locale comes last and changes only the locale,
    // so the language stays Spanish.
    document.parseFromString("<plexaml lang='es' locale='de'/>", kEncodingUtf8);
    EXPECT_EQ(document.getLanguage(), kSpanish);
    EXPECT_EQ(document.getLocale(), kGerman);
}

TEST(Reader, HoldsStringsInTheTargetEncoding) {
    // The input is UTF-8 each time and only the encoding for holding it differs. A character that
    // the target lacks becomes a question mark, as the Chinese one does in Windows-1250.
    // ISO-2022-JP needs escape sequences around it, and these belong to the held string.
    const std::tuple<EncodingId, std::string, std::string> cases[] = {
        {kEncodingWindows1250, "Ą中", "\xA5?"},
        {kEncodingShiftJis, "a中\\", "a\x92\x86\\"},
        {kEncodingIso2022Jp, "中", "\x1B$BCf\x1B(B"},
        {kEncodingUtf8, "中😀", "中😀"},
    };
    for (const auto& [encoding, text, held] : cases) {
        EXPECT_EQ(documentOf("<textService name='" + text + "'/>", encoding).textServices.at(0)->getName(),
                  held);
    }
}

TEST(Reader, RejectsBadInputWithACode) {
    // The string with a zero byte is given its length of 8, because the literal would otherwise
    // end at that byte. The nested categories are well formed and fail only through their depth.
    const std::string malformed[] = {"",
                                     "<plexaml>",
                                     "<a></b>",
                                     "<a b='\x01'/>",
                                     std::string("<a>\0</a>", 8),
                                     "<a>" + nestedCategories(100000) + "</a>",
                                     hostileDoctype(kDefaultOfManyEntities),
                                     hostileDoctype(kDefaultOnManyElements),
                                     hostileDoctype(kParameterEntityUsedOften)};
    for (const auto& xml : malformed) EXPECT_EQ(errorOfParsing(xml), kXmlFatalError) << xml.substr(0, 20);
    // A lone E9 byte is not valid UTF-8, and the text declares no other encoding. Which code is
    // raised is left open here.
    EXPECT_TRUE(errorOfParsing("<a b='caf\xE9'/>"));
    EXPECT_TRUE(errorOfParsing("<?xml version='1.0' encoding='none'?><a/>"));
    // The XML is fine in both cases, but strings cannot be held in an unknown encoding or in
    // UTF-16, so the reader has a code of its own for this.
    for (const int encoding : {999, int{kEncodingUtf16}}) {
        EXPECT_EQ(errorOfParsing("<plexaml createdBy='x'/>", encoding), kXmlReaderError) << encoding;
    }

    const TempFolder folder;
    const Watchdog watchdog;
    // A path that does not exist, an empty file and the folder itself all count as a file error,
    // not as broken XML.
    std::vector<std::string> paths = {folder.path("missing"), folder.write("empty", ""), folder.path()};
    for (const NotAFile kind : kNotFiles) paths.push_back(placeNotAFile(folder.path(describe(kind)), kind));
    for (const auto& path : paths) {
        EXPECT_EQ(errorCodeOf([&] { PlexaML().parseFromFile(path, kEncodingUtf8); }), kModelFileError)
            << path;
    }
}

// A file in UTF-16 is read up to its first zero byte; the error says so, not that the XML is broken, and
// keeps the reader's code and place.
TEST(Reader, SaysThatAFileHoldsZeroBytes) {
    const TempFolder folder;
    // The length is given because the text contains zero bytes. The two marker bytes and '<' take
    // positions 0 to 2, so the first zero is at byte 3, counted from zero as in the message.
    const std::string utf16 = folder.write("model.xml", std::string("\xFF\xFE<\0a\0/\0>\0", 10));
    try {
        PlexaML().parseFromFile(utf16, kEncodingUtf8);
        // Without this the test would pass if parsing raised nothing, since the checks stand in
        // the handler.
        ADD_FAILURE() << "no error";
    } catch (const CException& error) {
        EXPECT_EQ(error.getErrorCode(), kXmlFatalError);
        EXPECT_EQ(error.getFileName(), "src/SaxHandler");
        EXPECT_THAT(error.getMessage(), testing::HasSubstr("holds zero bytes, from byte 3 on"));
    }
    // A document that ends before its zero bytes still reads.
    PlexaML().parseFromFile(folder.write("padded.xml", std::string("<plexaml/>\0\0", 12)), kEncodingUtf8);
}

TEST(Reader, TheDeepestDocumentThatItTakesCanBeWalkedAndWritten) {
    // Root, text model and group add three levels to the 997 categories, which makes 1000 levels
    // in all.
    PlexaML document = modelOf(nestedCategories(997));
    ObjectList categories;
    document.getObjects(OBJ_CATEGORY, categories);
    EXPECT_EQ(categories.size(), 997U);
    // Writing must not add a level, or a document at the limit could be saved but not opened
    // again.
    EXPECT_EQ(errorOfParsing(xmlOf(document)), std::nullopt);
}

TEST(Reader, FetchesNothingAndBoundsEntities) {
    const TempFolder folder;
    const std::string part = folder.write("part.xml", "<textService name='secret'/>");
    const std::string dtd = folder.write("a.dtd", "<!ATTLIST plexaml createdBy CDATA 'secret'>");
    // One text pulls in an external entity, the other an external DTD with a default attribute.
    // Either file would bring the word 'secret' into the document if it were read.
    for (const std::string& xml :
         {"<!DOCTYPE plexaml [<!ENTITY e SYSTEM '" + part + "'>]><plexaml>&e;</plexaml>",
          "<!DOCTYPE plexaml SYSTEM '" + dtd + "'><plexaml/>"}) {
        PlexaML document;
        // The result is ignored on purpose: parsing may fail or skip the reference, as long as the
        // content does not arrive.
        errorCodeOf([&] { document.parseFromString(xml, kEncodingUtf8); });
        EXPECT_THAT(xmlOf(document), Not(HasSubstr("secret")));
    }

    // Each entity holds the one before it twice, so e40 stands for 2^40 copies of 'ha', about 2.2
    // million million characters from a short text.
    std::string entities = "<!ENTITY e0 'ha'>";
    for (int i = 1; i <= 40; ++i) {
        const std::string previous = "&e" + std::to_string(i - 1) + ";";
        entities += "<!ENTITY e" + std::to_string(i) + " '" + previous + previous + "'>";
    }
    EXPECT_TRUE(errorOfParsing("<!DOCTYPE plexaml [" + entities + "]><plexaml createdBy='&e40;'/>"));
}

}  // namespace
}  // namespace OVEX::test
