/*
 * Parses small in-memory documents with the reader from createXmlReader and checks either the text
 * that comes out or that the parse is refused. textOf carries each check: it reduces a parse to
 * one string, the collected characters or "refused". Many of the documents are short seeds that
 * entities or attribute defaults multiply, and several come in pairs just within and just beyond a
 * bound. Every call makes its own reader, so no count carries over from one document to the next.
 */
#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "common/encoding/Unicode.h"
#include "common/xml/XmlReader.h"
#include "support/Repeated.h"
#include "support/TempFolder.h"

namespace OVEX {
namespace {

// Appends, because a parser may deliver one run of text in several calls. It is the error handler
// too: DefaultHandler throws on a fatal error, and that exception is what textOf turns into
// "refused".
struct TextCollector : xercesc::DefaultHandler {
    void characters(const XMLCh* chars, XMLSize_t length) override { text += utf16ToUtf8({chars, length}); }
    std::string text;
};

std::string textOf(const std::string& xml) {
    // Declared first, so it is destroyed last, after the reader that depends on it.
    const XmlPlatform platform;
    const auto reader = createXmlReader();
    TextCollector collector;
    reader->setContentHandler(&collector);
    reader->setErrorHandler(&collector);
    try {
        reader->parse(
            xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "test"));
    } catch (const xercesc::SAXException&) {
        // The text gathered before the exception is dropped, so a refusal never looks like a
        // shorter document.
        return "refused";
    }
    return collector.text;
}

using test::repeated;

TEST(XmlReader, ReadsNothingButItsInput) {
    const test::TempFolder folder;
    const std::string secret = folder.write("secret", "secret");
    const std::string dtd = folder.write("a.dtd", "<!ENTITY e 'secret'>");
    // Three ways to an outside file: an external general entity, an external DTD and an external
    // parameter entity. Each would make the text "secret"; a refusal and an empty result both
    // pass.
    for (const std::string& doctype : {"[<!ENTITY e SYSTEM '" + secret + "'>]", "SYSTEM '" + dtd + "'",
                                       "[<!ENTITY % p SYSTEM '" + dtd + "'>%p;]"}) {
        EXPECT_NE(textOf("<!DOCTYPE a " + doctype + "><a>&e;</a>"), "secret") << doctype;
    }
}

TEST(XmlReader, BoundsEntitiesButNotEscapes) {
    // One f stands for 100 references to e, so a single use gives 100 characters and 100 uses give
    // 10,000, in content and in an attribute value alike. The 10,000 predefined and character
    // references of the last check must not count.
    const std::string doctype = "<!DOCTYPE a [<!ENTITY e 'x'><!ENTITY f '" + repeated("&e;", 100) + "'>]>";
    EXPECT_EQ(textOf(doctype + "<a>&f;</a>"), std::string(100, 'x'));
    EXPECT_EQ(textOf(doctype + "<a>" + repeated("&f;", 100) + "</a>"), "refused");
    EXPECT_EQ(textOf(doctype + "<a b='" + repeated("&f;", 100) + "'/>"), "refused");
    EXPECT_EQ(textOf("<a>" + repeated("&amp;&#65;", 5000) + "</a>"), repeated("&A", 5000));
}

TEST(XmlReader, BoundsEntitiesInsideTheDoctype) {
    std::string general = "<!ENTITY e0 'x'>";
    std::string backwards = general;
    std::string parameters = "<!ENTITY % e0 '<!--x-->'>";
    // Each level names the one below seven times, so e6 stands for 7^6 = 117,649 copies of e0.
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "e" + std::to_string(i);
        const std::string previous = "e" + std::to_string(i - 1) + ";";
        const std::string declaration = "<!ENTITY " + name + " '" + repeated("&" + previous, 7) + "'>";
        general += declaration;
        // Puts each entity ahead of the ones it refers to, so the bound cannot rely on the order
        // of declaration.
        backwards.insert(0, declaration);
        // The character reference gives a percent sign only once the value is read, since the
        // internal subset allows no parameter reference inside a declaration.
        parameters += "<!ENTITY % " + name + " '" + repeated("&#37;" + previous, 7) + "'>";
    }
    const std::string use = "<!ATTLIST a b CDATA '&e6;'>";
    for (const std::string& subset : {general + use, backwards + use, parameters + "%e6;"}) {
        EXPECT_EQ(textOf("<!DOCTYPE a [" + subset + "]><a/>"), "refused") << subset;
    }
    // The first declaration of e binds and the later 'x' is ignored; declaring amp again, as XML
    // permits, must not upset the count.
    EXPECT_EQ(textOf("<!DOCTYPE a [<!ENTITY e '&amp;'><!ENTITY amp '&#38;#38;'><!ENTITY e 'x'>]><a>&e;</a>"),
              "&");
}

// Defaults reach every element that lacks the attribute, so a short DTD must not multiply into much text.
TEST(XmlReader, BoundsWhatAttributeDefaultsAdd) {
    const auto withDefault = [](const std::string& value, int elements) {
        return "<!DOCTYPE r [<!ENTITY e '" + std::string(10'000, 'x') + "'><!ATTLIST a b CDATA '" + value +
               "'>]><r>" + repeated("<a/>", elements) + "</r>";
    };
    // Both the sum and the single value are bounded: 900 elements with 1,000 characters pass and
    // 1,100 do not, while one value of 10,000 passes and one of 20,000 does not.
    const struct {
        std::string xml;
        bool refused;
    } cases[] = {
        {withDefault(std::string(1'000, 'y'), 900), false},
        {withDefault(std::string(1'000, 'y'), 1'100), true},
        {withDefault(std::string(100'000, 'y'), 1), true},
        {withDefault("&e;", 90), false},
        {withDefault("&e;&e;", 1), true},
        {withDefault(repeated("&e;", 20'000), 1), true},
    };
    for (const auto& [xml, refused] : cases) {
        EXPECT_EQ(textOf(xml) == "refused", refused) << xml.substr(xml.find("<r>"), 20) << xml.size();
    }
}

// Each reference brings in the whole entity again, though the document holds only its name.
TEST(XmlReader, BoundsHowOftenTheDoctypeExpandsEntities) {
    // The default belongs to an element z that the document never uses, so a refusal can only come
    // from the expansions inside the doctype.
    const auto withUses = [](int uses) {
        return "<!DOCTYPE a [<!ENTITY % p \"<!ATTLIST z b CDATA '" + std::string(9'000, 'x') + "'>\">" +
               repeated("%p;", uses) + "]><a>t</a>";
    };
    const int bound = static_cast<int>(XmlReaderLimits::kMaxDoctypeExpansions);
    for (const auto& [uses, text] : {std::pair{1, "t"}, {bound, "t"}, {bound + 1, "refused"}}) {
        EXPECT_EQ(textOf(withUses(uses)), text) << uses;
    }
}

// A refusal in the middle of a declaration leaves Xerces holding what it had built of it. The reader must
// still give it all back: LeakSanitizer fails this test otherwise.
TEST(XmlReader, ReturnsTheMemoryOfARefusedDeclaration) {
    // The first three break off inside a content model, in a sequence, a nested choice and mixed
    // content; the last goes one expansion beyond the bound.
    const std::string refused[] = {
        "<!DOCTYPE a [<!ELEMENT a (b%c)>]><a/>",
        "<!DOCTYPE a [<!ENTITY % c 'd'><!ELEMENT a (b,(c|d)%c;)>]><a/>",
        "<!DOCTYPE a [<!ELEMENT a (#PCDATA|b%c)*>]><a/>",
        "<!DOCTYPE a [<!ENTITY % p '<!--x-->'>" +
            repeated("%p;", static_cast<int>(XmlReaderLimits::kMaxDoctypeExpansions) + 1) + "]><a/>",
    };
    for (const std::string& xml : refused) EXPECT_EQ(textOf(xml), "refused") << xml.substr(0, 60);
    EXPECT_EQ(textOf("<!DOCTYPE a [<!ENTITY % c 'b'><!ELEMENT a (b|c)*><!ENTITY e 'x'>]><a>&e;</a>"), "x");
}

}  // namespace
}  // namespace OVEX
