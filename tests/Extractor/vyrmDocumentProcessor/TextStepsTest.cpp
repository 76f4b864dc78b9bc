#include <algorithm>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Extractor/vyrmDocumentProcessor/text/CharacterReferences.h"
#include "Extractor/vyrmDocumentProcessor/text/Scanning.h"
#include "Extractor/vyrmDocumentProcessor/text/TextCheck.h"
#include "Extractor/vyrmDocumentProcessor/text/TextChunker.h"
#include "Extractor/vyrmDocumentProcessor/text/TextCleanser.h"
#include "Extractor/vyrmDocumentProcessor/text/TextControler.h"
#include "common/encoding/Windows1252.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

using namespace std::string_literals;
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

/// "id=text|" for each chunk.
std::string chunked(std::string_view marker, const std::string& text) {
    TextChunkerImp chunker;
    chunker.setDocIdMarker(marker);
    chunker.chunk(text, false, false);
    std::string out;
    for (const TextChunk& chunk : chunker.getTextChunks()) {
        out += chunk.docId + "=" + text.substr(chunk.start, chunk.end - chunk.start) + "|";
    }
    return out;
}

std::string cleansed(std::string text, int encoding = kEncodingWindows1252,
                     TextCleanserImp&& cleanser = TextCleanserImp()) {
    return cleanser.clean(text, encoding) ? text : "failed";
}

std::string controlled(std::string text, TextControlSettings settings = {.minChars = 0},
                       const char* path = "") {
    TextControler controler;
    controler.configure(settings, nullptr);
    EXPECT_TRUE(controler.clean(text, path));
    return text;
}

TEST(TextChunker, CutsAtMarkers) {
    const std::array<const char*, 3> cases[] = {
        {"<id>%s</id>", "head<id>1</id>aa\n<id>2</id>bb", "1=<id>1</id>aa|2=<id>2</id>bb|"},
        {"<id>%s</id>", "<id>1</id>aa <id>2 bb", "1=<id>1</id>aa|=<id>2 bb|"},
        {"<id>%s</id>", "head <id>", "=head <id>|"},
        {"No.%d", "No.1 a No.2 b", "1=No.1 a|2=No.2 b|"},
        {"<", "<doc>a</doc><doc>b</doc>", "=<doc>a</doc>|=<doc>b</doc>|"},
        {"<", "a < b", "=a < b|"},
        {":", "Title\nID: 1\nx\nID: 2\ny", "=ID: 1\nx|=ID: 2\ny|"},
        {":", "no label", "=no label|"},
        {"", "", "=|"},
    };
    for (const auto& [marker, text, chunks] : cases) EXPECT_EQ(chunked(marker, text), chunks) << marker;
}

TEST(TextChunker, IdentifiesTheEncodingOrFallsBack) {
    const std::tuple<const char*, bool, int> cases[] = {
        {"plain", true, kEncodingCp850},
        {"<?XML", false, kEncodingUtf8},
        {"<?xml", false, kEncodingCp850},
        {"<?xml", true, kEncodingUtf8},
        {"<?xml encoding='iso-8859-2'?>", true, kEncodingLatin2},
        {"<?xml encoding='koi8-r'?>", true, kEncodingCp850},
    };
    TextChunkerImp chunker;
    chunker.setEncodingDetection(true, kEncodingCp850);
    for (const auto& [text, hints, encoding] : cases) {
        chunker.chunk(text, hints, hints);
        EXPECT_EQ(chunker.getDetectedEncoding(), encoding) << text;
    }
}

TEST(TextCleanser, StripsMarkup) {
    const std::string far = "a <" + std::string(1499, 'x') + ">";
    for (const auto& [text, plain] : Cases{
             {"a<!-- x -->b<!-- y", "ab"},
             {"a<br> \n\r\nb", "a\n\n \r\nb"},
             {"a<br><BR>b<br><i>c<br>", "a\n\n\n\n.   b  c "},
             {"<P>x</P><div>y</div></h2>", "\n\n\nx\n\n\n\ny.\n"},
             {"<a href='u'>x</title><li>", "\n\n\n\nx .\n"},
             {"a<SCRIPT>f(1<2)</b></script>b<style>s</STYLE>c", "abc"},
             {"<Script>f()</Script><script>g()", "f()g()"},
             {"a<scr<script></script>ipt>hidden</script>b", "ab"},
             {"1 < 2", "1 < 2"},
             {far, far},
             {"a <" + std::string(1498, 'x') + ">", "a "},
         }) {
        EXPECT_EQ(cleansed(text), plain);
    }
}

TEST(TextCleanser, DecodesReferences) {
    for (const auto& [text, plain] : Cases{
             {"&#233;&eacute;&#xe9;&amp;#233;&yuml;&iexcl;", windows1252("ééééÿ¡")},
             {"&nbsp;&amp;&lt b", " &< b"},
             {"&#8364;&#321;&Lstrok;", "\x80\xA3\xA3"},
             {"&#X41;&unknown;&#8592;&#711;", "&#X41&unknown&#8592&#711"},
             {"&abcdefghi; AT&T", "&abcdefghi; AT&T"},
             {"&amp;#123456789;", "&#123456789;"},
         }) {
        EXPECT_EQ(cleansed(text), plain);
    }
    std::string utf8 = "a&eacute;b";
    decodeEntities(utf8, kEncodingUtf8);
    EXPECT_EQ(utf8, "ab");
}

TEST(TextCleanser, ConvertsToTheDefaultEncoding) {
    EXPECT_EQ(cleansed("\uFEFFcafé 日&eacute;", kEncodingUtf8), "café  é"_w);
    EXPECT_EQ(cleansed(" ascii", kEncodingUtf8), "ascii");
    EXPECT_EQ(cleansed("\xB9", kEncodingLatin2), "š"_w);
    EXPECT_EQ(cleansed("\xFF\xFE<\0i\0>\0x\0\xE9\0"s, kEncodingUtf16Le), "xé"_w);
    EXPECT_EQ(cleansed("café", kEncodingLatin1), "café");
}

TEST(TextCleanser, KeepsTheRegisteredXmlElements) {
    for (const auto& [text, plain] : Cases{
             {"<doc><title>A <b>big</b> day</title></doc>", "A  (big)  day .\n"},
             {"<titles>no</titles><p k=a>x</p><p>no</p><title l='e'>1 < 2</title>", "x .\n1  2 .\n"},
             {"<title>never closed", "failed"},
             {"<?xml ?><other/>", "failed"},
         }) {
        TextCleanserImp cleanser;
        for (const char* element : {"<title>", "<p k=a>", "<?XML>", "<>", ""})
            cleanser.addXmlElement(element);
        EXPECT_EQ(cleansed(text, 0, std::move(cleanser)), plain);
    }
}

TEST(TextCleanser, KeepsStructuredTags) {
    const std::array<const char*, 3> cases[] = {
        {"<T>", "x<T>a</T>y", "\n<T>a</T>\r\n"},
        {"<T>", "x<T>a", "failed"},
        {"<T>", "none", "failed"},
        {"Title", "Title: <i>a", "\nTitle: a"},
    };
    for (const auto& [tag, text, plain] : cases) {
        TextCleanserImp cleanser;
        cleanser.addStructuredTag(tag);
        EXPECT_EQ(cleansed(text, 0, std::move(cleanser)), plain);
    }
}

TEST(TextControl, TurnsLayoutIntoPunctuation) {
    for (const auto& [text, result] : Cases{
             {"a\r\nb\rc\nd", "a b c d"},
             {"a\r\n\r\n\r\nb", "a\r b"},
             {"\n\na", "  a"},
             {"x – “y” l’a¿ Œ •", "x ; y l'a; œ . "},
             {"say \"a\":<b,,,  c", "say a ;<b, c"},
             {"a\tb\0c"s, "a. b. c"},
             {"caf=E9=20=e9&nbsp;l&#146;a", "café =e9 l'a"},
             {"a<TR> b", "a\r b"},
             {"Content-Transfer-Encoding: base64\nX-UIDL: 12ab rest",
              "Content-Transfer-Encoding: X-UIDL: rest"},
             {"k.vu a K.VU.b\nc", "kvu a KVUb c"},
             {"one<BR><BR>two<br>three<p>four", "one\r ; two three\r four"},
             {"a<A HREF=x>b</a>c", "a\r <EF=x>b\r c"},
             {"<b>a</B></font><strong>gone</STRONG>b", "a<strong> </STRONG>b"},
             {"<style>12345678rest <select", "<style> rest "},
             {"<option value=1>a</option>", "<option value=1 a /option>"},
             {"a\nContent-Type: multipart/mixed; boundary=b\nContent-Disposition: attachment; goneþb",
              "a Content-Type: multipart/mixed; boundary=b Content-Disposition: attachment; gone b"},
         }) {
        EXPECT_EQ(controlled(windows1252(text)), windows1252(result));
    }
}

// An attachment is blanked from its header to the line of a boundary that the mail declared before it,
// and nothing is blanked where no such line follows.
TEST(TextControl, BlanksOnlyTheAttachmentsPart) {
    const std::string mail =
        "From: a@example.com\nContent-Type: multipart/mixed;\n boundary=\"XB\"\n\n--XB\nHi there\n--XB\n"
        "Content-Type: text/plain; name=a.txt\nContent-Disposition: attachment; filename=a.txt\n\nQUJD\n"
        "-- \nsig\n--XB\ncontent-type: application/pdf\nCONTENT-DISPOSITION: Attachment\n\nJVBE\n--XB--\n"
        "bye";
    for (const auto& [text, result] : Cases{
             // A real mail with two attachments, one with a signature line, one with its headers in capitals.
             {mail,
              "From: a@example.com Content-Type: multipart/mixed; boundary= XB \r --XB Hi there --XB "
              "Content-Type: text/plain; name=a.txt --XB content-type: application/pdf --XB-- bye"},
             // Lower-case headers and an unquoted boundary.
             {"content-type: multipart/mixed; boundary=b1\n--b1\ncontent-disposition: "
              "attachment\nQUJD\n--b1--",
              "content-type: multipart/mixed; boundary=b1 --b1 --b1--"},
             // A page on HTTP and a Markdown code block: no boundary, so nothing is lost.
             {"HTTP/1.1 200 OK\nContent-Disposition: attachment; filename=x.zip\n\nthe page text\n-- \nend",
              "HTTP/1.1 200 OK Content-Disposition: attachment; filename=x.zip\r the page text -- end"},
             {"```\nContent-Disposition: attachment\n```\nmore text",
              "``` Content-Disposition: attachment ``` more text"},
             // A boundary declared, but no line of it after the attachment: a cut mail keeps its text.
             {"Content-Type: multipart/mixed; boundary=q\n--q\nContent-Disposition: attachment\nkept\n--r",
              "Content-Type: multipart/mixed; boundary=q --q Content-Disposition: attachment kept --r"},
             // Only the declared boundary ends it, not a longer one, nor one declared inside the attachment.
             {"Content-Type: multipart/mixed; boundary=o\n--o\nContent-Disposition: attachment\n"
              "Content-Type: multipart/mixed; boundary=in\n--in\n--ox\n--o\nafter",
              "Content-Type: multipart/mixed; boundary=o --o --o after"},
             // "attachments" is another word, and a header that does not begin a line is quoted.
             {"Content-Type: multipart/mixed; boundary=b\nContent-Disposition: attachments\nx\n--b",
              "Content-Type: multipart/mixed; boundary=b Content-Disposition: attachments x --b"},
             {"Content-Type: multipart/mixed; boundary=b\nquoted Content-Disposition: attachment; x\n--b",
              "Content-Type: multipart/mixed; boundary=b quoted Content-Disposition: attachment; x --b"},
             // A part that is a mail of its own, its boundary folded onto a tab, and CR LF line ends.
             {"Content-Type: multipart/mixed; boundary=o\r\n\r\n--o\r\nContent-Type: "
              "multipart/alternative;\r\n"
              "\tboundary=in\r\n\r\n--in\r\ncontent-disposition: attachment\r\n\r\nQUJD\r\n--in--\r\nkept\r\n"
              "--o--",
              "Content-Type: multipart/mixed; boundary=o\r --o Content-Type: multipart/alternative; . "
              "boundary=in\r "
              "--in --in-- kept --o--"},
         }) {
        EXPECT_EQ(controlled(windows1252(text)), windows1252(result)) << text;
    }
}

TEST(TextControl, FollowsTheSettings) {
    EXPECT_EQ(controlled("a\t b", {.minChars = 4}), "a\t b");
    EXPECT_EQ(controlled("a\r\nb  =20", {.documentType = kXmlText, .minChars = 0}), "a\nb =20");
    EXPECT_EQ(controlled("a,b 1.5 c. d.", {.minChars = 0, .extractionPatterns = 2}), "a;b 1.5 c; d;");
    EXPECT_EQ(controlled("a</A>b", {.minChars = 0, .applyTla = true}), "a</A>b");
    EXPECT_EQ(controlled("a\nb\n", {.minChars = 0}, "sheet.XLS"), "a.b.");
    EXPECT_EQ(controlled("\x93  a\r\nb\xFFz", {.language = kJapanese, .minChars = 0}), "\x93  a b");
}

TEST(TextControl, CutsParagraphs) {
    const auto cut = [](const std::string& text, int minChars, int maxChars) {
        return controlled(text, {.minChars = minChars, .maxChars = maxChars, .cutParagraphs = true});
    };
    EXPECT_EQ(cut("first one\n\nsecond one\n\n", 5, 0), "first one\r\r second one\r ");
    EXPECT_EQ(cut("Hi\n\nthe long one\n\nend", 5, 0), "Hi the long one\r\r end");
    EXPECT_EQ(cut("ab. cdefg; hi. j", 1, 6), "ab. cdefg;\r\r hi. j");
    EXPECT_EQ(cut(std::string(1000, '.'), 1, 1).size(), 2000U);
}

TEST(TextCheck, RefusesShortBinaryAndGermanTexts) {
    const std::string german = windows1252("Käse und Müsli, das ist gut");
    const std::tuple<std::string, bool, DocumentError> cases[] = {
        {"ab", false, kDocumentTooShort},
        {std::string(16, '\xC8'), false, kDocumentBinary},
        {std::string(15, '\xC8') + "four\xC8", false, kDocumentValid},
        {german, true, kDocumentGerman},
        {german, false, kDocumentValid},
        {windows1252("Käse und das Brot"), true, kDocumentValid},
        {windows1252("Ò Ó Ô"), true, kDocumentForeignBytes},
        {windows1252("Ò Ó O"), true, kDocumentValid},
    };
    for (const auto& [text, filter, error] : cases)
        EXPECT_EQ(checkDocumentText(text, 3, filter), error) << text;
}

/// Random texts over a few bytes, most of them ones that a step looks for.
std::string randomText(std::mt19937& random, std::string_view alphabet, std::size_t longest) {
    std::string text(random() % (longest + 1), ' ');
    for (char& byte : text) byte = alphabet[random() % alphabet.size()];
    return text;
}

/// The layout of a text without markup or mail codes, byte by byte: a line end alone is a blank,
/// a repeated blank, comma or paragraph end is one, and a barrier becomes a blank.
std::string plainLayout(std::string text) {
    std::replace(text.begin(), text.end(), '\n', '\r');
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && text[at + 1] != '\r') text[at] = ' ';
    }
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool repeatable = text[at] == ' ' || text[at] == ',' || text[at] == '\r';
        if (!repeatable || text[at + 1] != text[at]) out += text[at];
    }
    std::replace(out.begin(), out.end(), '\xFE', ' ');
    if (out.starts_with('\r')) out.front() = ' ';
    return out;
}

TEST(TextControl, CollapsesRepeatsLikeAPlainScan) {
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = randomText(random, "  ,,\n\nab\xFE", 70);
        ASSERT_EQ(controlled(text), plainLayout(text)) << testing::PrintToString(text);
    }
}

TEST(TextCheck, FindsRunsOfHighBytesAnywhere) {
    const auto hasRun = [](std::string_view text) {
        const auto high = [](unsigned char byte) { return byte > 192; };
        for (std::size_t at = 0; at < text.size(); ++at) {
            const std::string_view window = text.substr(at, 19);
            if (high(text[at]) && std::count_if(window.begin(), window.end(), high) > 15) return true;
        }
        return false;
    };
    std::mt19937 random(3);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = randomText(random, "a \xC8\xC8\xC8\xC8\xC0\xC1\x90", 60);
        ASSERT_EQ(checkDocumentText(text, 0, false), hasRun(text) ? kDocumentBinary : kDocumentValid)
            << testing::PrintToString(text);
    }
}

/// Passing over blocks finds what a byte-by-byte search finds, from any position, at the ends too.
TEST(Scanning, FindsRareBytesLikeAPlainSearch) {
    constexpr ByteSet kSet("&Kk");
    // A candidate that is no member, like the line ends among the control bytes.
    const auto candidates = [&](ByteBlock block) { return bytesAmong(block, "&Kka"); };
    std::mt19937 random(11);
    for (int round = 0; round < 5000; ++round) {
        const std::string text = randomText(random, "&Kkabcdefghijklmnopqrstuvwxyz", 70);
        for (std::size_t from = 0; from <= text.size(); ++from)
            ASSERT_EQ(findRareByte(text, kSet, from, candidates), findByte(text, kSet, from)) << text << from;
    }
}

/// Scripts go in one forward pass; erasing the first one again and again must give the same.
TEST(TextCleanser, RemovesScriptsLikeRepeatedErasure) {
    const char* const pieces[] = {"<script", "</script", "<scr", "ipt", "</", "script", "x", "y"};
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (auto count = random() % 14; count > 0; --count) text += pieces[random() % std::size(pieces)];
        std::string expected = text;
        for (std::size_t at, end;
             (end = expected.find("</script", at = expected.find("<script"))) != text.npos;) {
            expected.erase(at, end - at + std::string_view("</script>").size());
        }
        ASSERT_EQ(cleansed(text), expected) << text;
    }
}

}  // namespace
}  // namespace OVEX
