/*
 * Checks that an XmlElement tree survives toString() and parse(), and that parse() throws XmlError
 * for malformed input.
 */
#include <gtest/gtest.h>

#include "hosts/common/XmlElement.h"
#include "support/HostileXml.h"

namespace OVEX::hosts {
namespace {

TEST(XmlElement, ReadsBackWhatItWrote) {
    // An XML parser turns a raw CR LF into one line feed, and a raw tab in an attribute into a
    // blank, so toString() has to escape them.
    const std::string awkward = "<é & \"ü\">\t'\r\n";
    XmlElement root("Root");
    // Adding a twice keeps the later value.
    root.addElement("Child").addElement("Leaf").addAttribute("a", "first").addAttribute("a", awkward).text =
        awkward;

    XmlElement copy = XmlElement::parse(root.toString());
    EXPECT_TRUE(copy.getElementsDirect("Leaf").empty());
    const XmlElement* leaf = copy.getElement("Leaf");
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->getAttribute("a"), awkward);
    EXPECT_EQ(leaf->text, awkward);
}

TEST(XmlElement, WritesOtherControlCharactersAsBlanks) {
    XmlElement root("Root");
    // The length 7 takes in the nul at the end.
    root.addAttribute("a", std::string("x\x01y\x1F\tz\0", 7)).text = "\x08\n";

    const XmlElement copy = XmlElement::parse(root.toString());
    EXPECT_EQ(copy.getAttribute("a"), std::string("x y \tz ", 7));
    EXPECT_EQ(copy.text, " \n");
}

TEST(XmlElement, RefusesMalformedAndBottomlessDocuments) {
    std::string deep;
    // Nesting this deep must end in XmlError rather than exhaust the stack.
    for (int i = 0; i < 100'000; ++i) deep += "<a>";
    for (const std::string& xml :
         {std::string(), std::string("<a><b></a>"), std::string("<a>\xFF</a>"), deep}) {
        EXPECT_THROW(XmlElement::parse(xml), XmlError) << xml.substr(0, 20);
    }
    for (const auto kind : test::kHostileDoctypes)
        EXPECT_THROW(XmlElement::parse(test::hostileDoctype(kind)), XmlError) << kind;
}

}  // namespace
}  // namespace OVEX::hosts
