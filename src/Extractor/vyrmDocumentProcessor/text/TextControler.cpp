// Stored models hold terms that were extracted from text prepared by exactly these rules, in this order,
// so even the odd ones must stay. Extraction threads wait while this runs: every pass works in place,
// and most of them only search the text unless it holds what they change.

#include "Extractor/vyrmDocumentProcessor/text/TextControler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <numeric>

#include "Extractor/vyrmDocumentProcessor/text/HtmlLayout.h"
#include "Extractor/vyrmDocumentProcessor/text/MailText.h"
#include "Extractor/vyrmDocumentProcessor/text/Scanning.h"
#include "common/encoding/CharClassTable.h"
#include "common/encoding/Unicode.h"
#include "common/encoding/Windows1252.h"
#include "common/files/Paths.h"
#include "common/messages/Messages.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr const char* kSource = "../Extractor/src/vyrmDocumentProcessor/textControler";
constexpr std::size_t kNone = std::string::npos;
/// From this extraction-patterns setting on, the text is taken as a list of terms.
constexpr int kTermListPatterns = 2;
constexpr char kBarrier = '\xFE';
constexpr char kEndMark = '\xFF';

/// Every byte of `from` becomes the one byte of `to`.
constexpr Replacement kPunctuation[] = {{"\"„“”\u00A0¤«¸»×ÿ"_w, " "}, {"…†‡–—¡"_w, ";"}, {"‘’´"_w, "'"}};
/// Only in the western code page: in the central-European one most of these bytes are letters.
constexpr Replacement kWesternPunctuation[] = {
    {"\x83\x8E\x8F", "é"_w}, {"Œ"_w, "œ"_w}, {"\x8D", "ç"_w}, {"\x90", "ê"_w}, {"ºø"_w, " "}, {"¿"_w, ";"},
};

bool isWestern() { return CharClassTable::instance().charset() == kEncodingWindows1252; }

const std::array<char, 256>& punctuationMap() {
    static const std::array<char, 256> kMap = [] {
        std::array<char, 256> map{};
        std::iota(map.begin(), map.end(), 0);
        const auto add = [&map](const auto& rules) {
            for (const Replacement& rule : rules) {
                for (const unsigned char byte : rule.from) map[byte] = rule.to.front();
            }
        };
        add(kPunctuation);
        if (isWestern()) add(kWesternPunctuation);
        return map;
    }();
    return kMap;
}

template <class Visit>
void forEachOccurrence(const std::string& text, char byte, Visit visit) {
    for (std::size_t at = text.find(byte); at != kNone; at = text.find(byte, at + 1)) visit(at);
}

void replaceByte(std::string& text, char from, char to) {
    forEachOccurrence(text, from, [&](std::size_t at) { text[at] = to; });
}

void normalizePunctuation(std::string& text) {
    forEachOccurrence(text, '<', [&](std::size_t at) {
        if (at > 0 && text[at - 1] == ':') text[at - 1] = ';';
    });
    if (isAscii(text)) return replaceByte(text, '"', ' ');
    const std::array<char, 256>& map = punctuationMap();
    for (char& byte : text) byte = map[static_cast<unsigned char>(byte)];
}

void lineEndsToLineFeeds(std::string& text) {
    Rewriter rewriter(text);
    forEachOccurrence(text, '\r',
                      [&](std::size_t at) { rewriter.replace(at, text[at + 1] == '\n' ? 2 : 1, "\n"); });
}

void dropBlankAfterCarriageReturns(std::string& text) {
    Rewriter rewriter(text);
    forEachOccurrence(text, '\r', [&](std::size_t at) {
        if (text[at + 1] == ' ') rewriter.replace(at + 1, 1);
    });
}

/// Makes every comma and full stop a list separator, but for a full stop inside a word or number.
void separateTerms(std::string& text) {
    const CharClassTable& classes = CharClassTable::instance();
    replaceByte(text, ',', ';');
    forEachOccurrence(text, '.', [&](std::size_t at) {
        if (at == 0 || !classes.isAlphaNumeric(text[at - 1]) || !classes.isAlphaNumeric(text[at + 1]))
            text[at] = ';';
    });
}

/// A single line end is only wrapping. An empty line ends a paragraph, or a sentence in structured text.
void unwrapLines(std::string& text, bool structured) {
    forEachOccurrence(text, '\r', [&](std::size_t at) {
        if (text[at + 1] != '\r') {
            text[at] = ' ';
        } else if (structured) {
            text[at] = '.';
            text[at + 1] = ' ';
        }
    });
}

void collapseRepeats(std::string& text) {
    static constexpr ByteSet kRepeatable("\r ,");
    // No branch on the bytes: blanks are too frequent to predict. The terminator serves as the last `next`.
    char* out = text.data();
    const char* in = out;
    const char* const end = in + text.size();
    const auto step = [&] {
        const char byte = *in;
        const bool repeated = static_cast<int>(byte == in[1]) & static_cast<int>(kRepeatable.contains(byte));
        *out = byte;
        out += repeated ? 0 : 1;
        ++in;
    };
    // Sixteen bytes at a time, each compared with the byte behind it.
    for (ByteBlock block, next; end - in >= static_cast<std::ptrdiff_t>(sizeof block); in += sizeof block) {
        std::memcpy(&block, in, sizeof block);
        std::memcpy(&next, in + 1, sizeof next);
        const unsigned repeats =
            hitBits((block == next) & ((block == ' ') | (block == ',') | (block == '\r')));
        if (repeats == 0) {
            std::memcpy(out, &block, sizeof block);
            out += sizeof block;
            continue;
        }
        for (unsigned kept = ~repeats & 0xFFFF; kept != 0; kept &= kept - 1)
            *out++ = block[std::countr_zero(kept)];
    }
    while (in != end) step();
    text.resize(out - text.data());

    if (isWestern()) {
        replaceByte(text, kBarrier, ' ');
    } else {
        std::erase(text, kBarrier);
    }
}

/// Marks the end of each paragraph with two carriage returns.
std::string segmentParagraphs(std::string_view text, int minChars, int maxChars) {
    static constexpr ByteSet kEnds("\r.;");
    std::string out;
    out.reserve(text.size());
    std::ptrdiff_t paragraphStart = 0;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, findByte(text, kEnds, 0) + 1);
        text.remove_prefix(piece.size());
        out.append(piece);
        const std::ptrdiff_t length = std::ssize(out) - paragraphStart;
        if (piece.back() != '\r') {
            if (!kEnds.contains(piece.back()) || maxChars <= 0 || length <= maxChars) continue;
            out.append("\r\r");
        } else if (length < minChars) {
            out.pop_back();
            if (!out.ends_with(' ') && !text.starts_with(' ')) out.push_back(' ');
            continue;
        } else if (length > 1 && !text.empty() && text != " ") {
            out.push_back('\r');
        }
        paragraphStart = std::ssize(out);
    }
    return out;
}

/// Tabs, other control bytes and bullets end a sentence.
void controlBytesToSentenceEnds(std::string& text) {
    static constexpr ByteSet kSentenceEnds = [] {
        ByteSet set("•"_w);
        for (unsigned char byte = 0; byte < ' '; ++byte) {
            if (byte != '\n' && byte != '\r') set.insert(byte);
        }
        return set;
    }();
    std::string out;
    std::size_t copied = 0;
    const auto candidates = [](ByteBlock block) {
        return hitBits((block < ' ') | (block == static_cast<unsigned char>("•"_w.front())));
    };
    for (std::size_t at; (at = findRareByte(text, kSentenceEnds, copied, candidates)) < text.size();
         copied = at + 1) {
        out.append(text, copied, at - copied).append(". ");
    }
    if (copied > 0) text.replace(0, copied, out);
}

}  // namespace

void TextControler::configure(const TextControlSettings& settings, StructuredTextSettings* structuredText) {
    settings_ = settings;
    structuredText_ = structuredText;
}

bool TextControler::clean(std::string& text, std::string_view path) try {
    if (text.empty() || std::ssize(text) <= settings_.minChars) return true;
    const bool usable = runPasses(text, path);
    controlBytesToSentenceEnds(text);
    return usable;
} catch (const std::bad_alloc&) {
    throw engineError(kOutOfMemoryCode, kSource);
}

bool TextControler::runPasses(std::string& text, std::string_view path) {
    if (settings_.language == kJapanese) {
        text.resize(std::min(text.find(kEndMark), text.size()));
        lineEndsToLineFeeds(text);
        return convertLayout(text, path);
    }

    normalizePunctuation(text);
    lineEndsToLineFeeds(text);
    if (settings_.documentType >= kXmlText) {
        collapseRepeats(text);
        return true;
    }
    if (settings_.extractionPatterns >= kTermListPatterns) {
        separateTerms(text);
        return true;
    }
    cleanMailText(text);
    return convertLayout(text, path);
}

bool TextControler::convertLayout(std::string& text, std::string_view path) {
    const bool singleByte = settings_.language != kJapanese;
    const bool structured = settings_.documentType == kStructuredText;

    dropBlankAfterCarriageReturns(text);
    replaceByte(text, '\n', '\r');
    if (structured) convertStructuredText(*structuredText_, text);
    if (singleByte) {
        applyHtmlLayout(text, !settings_.applyTla);
        removeInlineTags(text);
        if (structured && structuredText_->separator == '>') blankTags(text);
    }

    if (isSpreadsheetExtension(getFileExtension(path))) {
        replaceByte(text, '\r', '.');
    } else {
        unwrapLines(text, structured);
    }
    if (singleByte) collapseRepeats(text);

    if (settings_.cutParagraphs && settings_.documentType == kPelkDatabaseText) {
        replaceByte(text, '\r', ' ');
    } else if (settings_.cutParagraphs) {
        text = segmentParagraphs(text, settings_.minChars, settings_.maxChars);
    }
    if (text.starts_with('\r')) text.front() = ' ';
    return !structured || structuredText_->state >= 0;
}

}  // namespace OVEX
