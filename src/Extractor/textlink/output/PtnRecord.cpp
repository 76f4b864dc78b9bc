/*
 * Turns one matched sentence into the pieces of text that the chosen format writes for it, and
 * builds the legend of the numbered format. makeRecord sets up a RecordBuilder for the sentence,
 * whose build fills pieces_ through the method for the format and then moves them out with the
 * label. Hits are rendered in the encoding of the texts; the plain-text formats convert each
 * rendering to UTF-8 as they add it, while the XML formats pass theirs through escaped.
 * makeRelationId serves both the numbered rows and the legend, so that their numbers agree.
 */
#include "Extractor/textlink/output/PtnRecord.h"

#include <algorithm>

#include "Extractor/textlink/patterns/TlaDefinitions.h"
#include "Extractor/textlink/patterns/TlaPatternSet.h"
#include "common/encoding/EncodingConverter.h"
#include "common/encoding/Unicode.h"
#include "common/strings/Strings.h"
#include "common/strings/XmlText.h"

namespace OVEX {
namespace {

std::string toUtf8(std::string_view text, std::string_view encoding) {
    // Each thread has its own converter, so records can be built on several threads at once
    // without a lock. ASCII text skips it, which is right only for encodings that keep ASCII bytes
    // as they are.
    thread_local EncodingConverter converter;
    return isAscii(text) ? std::string(text) : converter.toUtf8(encoding, text);
}

/// XML has no way to write most control characters, so they become blanks.
std::string escaped(std::string_view text, XmlEscape mode = XmlEscape::Windows1252) {
    std::string xml = escapeXmlText(text, mode);
    // The test takes an unsigned char because bytes from 0x80 up would be negative in a signed
    // char, compare below the blank and be wiped out.
    std::replace_if(
        xml.begin(), xml.end(),
        [](unsigned char c) { return c < ' ' && !containsChar("\t\n\r", static_cast<char>(c)); }, ' ');
    return xml;
}

std::string rendered(const PtnMatch& hit, const PtnOutputTemplate& output, TermForm terms = TermForm::Lead) {
    std::string text;
    hit.renderOutput(output, text, terms, TypeForm::Name);
    return text;
}

std::string fullNameOf(const Pattern& pattern) { return pattern.getSetName() + '/' + pattern.getName(); }

class RecordBuilder {
public:
    // A label is a path, which is UTF-8 already, or a document's id in the encoding of the texts.
    RecordBuilder(const MatchedSentence& source, std::string_view encoding)
        : source_(source),
          encoding_(encoding),
          label_(isValidUtf8(source.documentLabel) ? std::string(source.documentLabel)
                                                   : utf8(source.documentLabel)) {}

    // Works once for each builder, as the label and the pieces are moved out at the end.
    // PtnFormat::None yields the label without pieces.
    PtnRecord build(PtnFormat format) {
        switch (format) {
            case PtnFormat::None: break;
            case PtnFormat::Numbered: addNumberedRows(); break;
            case PtnFormat::BothForms: addBothForms(); break;
            case PtnFormat::Blocks: addBlock(); break;
            case PtnFormat::XmlTokens:
            case PtnFormat::XmlRuns: addXml(format == PtnFormat::XmlTokens); break;
            case PtnFormat::TabLines: addTabLines(); break;
        }
        return {std::move(label_), std::move(pieces_)};
    }

private:
    std::string utf8(std::string_view text) const { return toUtf8(text, encoding_); }
    void add(std::string piece) { pieces_.push_back(std::move(piece)); }

    /// Calls `visit` with each hit, each of its templates that is not null and the lead-term rendering.
    template <class Visit>
    void forEachOutput(Visit visit) const {
        for (const PtnMatch& hit : source_.hits) {
            for (const PtnOutputTemplate& output : hit.getPattern().getOutputList()) {
                // Empty renderings are passed on too, and the visitor decides: the blocks write
                // them, the other two users skip them.
                if (!output.isNull()) visit(hit, output, utf8(rendered(hit, output)));
            }
        }
    }

    void addNumberedRows() {
        for (const PtnMatch& hit : source_.hits) {
            const auto& outputs = hit.getPattern().getOutputList();
            // A relation is numbered by the place of its template, as in the legend.
            int k = 0;
            for (const PtnOutputTemplate& output : outputs) {
                // Counted before an empty relation is skipped, so that the ones after it keep
                // their numbers. In segment 3, the second of two outputs of pattern 7 gives a row
                // of 3, 702 and the relation.
                ++k;
                const std::string relation = rendered(hit, output);
                if (relation.empty()) continue;
                add('\t' + std::to_string(source_.segmentNumber) + '\t' +
                    makeRelationId(hit.getPattern().getOrder(), outputs.size(), k) + '\t' + utf8(relation) +
                    '\n');
            }
        }
    }

    void addBothForms() {
        // The lead-term rendering alone decides whether there is a line; the surface form is
        // rendered only for lines that are written.
        forEachOutput([&](const PtnMatch& hit, const PtnOutputTemplate& output, const std::string& relation) {
            if (relation.empty()) return;
            add(relation + '\t' + label_ + '\t' + utf8(rendered(hit, output, TermForm::Surface)) + '\n');
        });
    }

    // Both input lines are written even when there are no hits, and the empty line at the end
    // parts this block from the next.
    void addBlock() {
        add("input : " + utf8(source_.sentence.getText()) + '\n');
        add("inputForMatching : " + utf8(source_.sentence.getFormatchingText(MatchingText::Display)) + '\n');
        forEachOutput([&](const PtnMatch& hit, const PtnOutputTemplate&, const std::string& relation) {
            add("output " + utf8(fullNameOf(hit.getPattern())) + ": " + label_ + '\t' + relation + '\n');
        });
        add("\n");
    }

    void addTabLines() {
        forEachOutput([&](const PtnMatch& hit, const PtnOutputTemplate&, const std::string& relation) {
            if (relation.empty()) return;
            add(relation + '\t' + utf8(fullNameOf(hit.getPattern())) + '\t' + label_ + '\t' +
                utf8(sentenceMarking(hit)) + '\n');
        });
    }

    std::string sentenceMarking(const PtnMatch& hit) const {
        std::string text;
        for (const VyrmToken& token : source_.sentence.getTokens()) {
            // Both ends of the hit count: with first 2 and last 4, tokens 2, 3 and 4 are marked if
            // they are named tokens. Other tokens in the range are copied plain.
            const bool marked =
                token.kind == kNamedToken && hit.first <= token.index && token.index <= hit.last;
            text += marked ? "<*" + token.text + "*>" : token.text;
        }
        return text;
    }

    void addXml(bool oneElementPerToken) {
        const auto tokens = source_.sentence.getTokens();
        std::string xml = "<sentence formatching=\"" + escaped(source_.sentence.getFormatchingText()) + "\">";
        // The first token not yet written. With ten tokens and hits at 2 to 4, 3 to 6 and 7 to 8,
        // tokens 0 and 1 are written, then the first hit, which leaves 5 here. The second hit
        // starts at 3 and is skipped; tokens 5 and 6, the third hit and token 9 follow.
        int next = 0;
        const auto writeUpTo = [&](int end) {
            const auto run = tokens.subspan(next, end - next);
            xml += oneElementPerToken ? tokenElements(run) : runElement(run);
            next = end;
        };
        for (const PtnMatch& hit : source_.hits) {
            if (hit.first < next) continue;  // elements cannot overlap
            writeUpTo(hit.first);
            xml += hitOpening(hit);
            // The last token belongs to the hit, hence the + 1. It must be a valid token index, as
            // subspan does not check its range.
            writeUpTo(hit.last + 1);
            xml += "</hit>";
        }
        writeUpTo(static_cast<int>(tokens.size()));
        // The whole sentence is a single piece, without a line end.
        add(xml + "</sentence>");
    }

    std::string hitOpening(const PtnMatch& hit) const {
        const Pattern& pattern = hit.getPattern();
        std::string xml = "<hit><set>" + escaped(pattern.getSetName()) + "</set><pattern>" +
                          escaped(pattern.getName()) + "</pattern>";
        for (const PtnOutputTemplate& output : pattern.getOutputList()) {
            // The label is UTF-8 by now and needs only its markup escaped, while the rendering
            // beside it is still in the encoding of the texts.
            xml += "<output>" + escaped(label_, XmlEscape::MarkupOnly) + '\t' +
                   escaped(rendered(hit, output)) + "</output>";
        }
        return xml;
    }

    static std::string tokenElements(std::span<const VyrmToken> tokens) {
        std::string xml;
        for (const VyrmToken& token : tokens) {
            xml.append("<tk type=\"").append(tokenKindName(token.kind)).append("\"");
            if (!token.name.empty()) xml += " name=\"" + escaped(token.name) + '"';
            if (const std::string& lead = token.getLeadTermOrText(); !lead.empty()) {
                xml += " leadterm=\"" + escaped(lead) + '"';
            }
            xml += '>' + escaped(token.text) + "</tk>";
        }
        return xml;
    }

    static std::string runElement(std::span<const VyrmToken> tokens) {
        // A run is empty when a hit starts or ends the sentence or directly follows another hit;
        // no element is written for it.
        if (tokens.empty()) return {};
        std::string text;
        for (const VyrmToken& token : tokens) text += token.text;
        return "<tk type=\"token\">" + escaped(text) + "</tk>";
    }

    const MatchedSentence& source_;
    // Must stay declared before label_, whose initializer may call utf8 and so read this member.
    std::string_view encoding_;
    std::string label_;
    std::vector<std::string> pieces_;
};

std::string relationLegend(const TlaSetMatcher& set) {
    std::string legend;
    for (const auto& [orderKey, pattern] : set.getPatterns()) {
        // A null template has no line, but keeps its number from the one after it.
        int k = 0;
        for (const PtnOutputTemplate& output : pattern.getOutputList()) {
            ++k;
            if (output.isNull()) continue;
            // The template is shown as it was written, with its references not replaced, since no
            // hit is involved here.
            legend += makeRelationId(pattern.getOrder(), pattern.getOutputList().size(), k) + '\t' +
                      pattern.getName() + '\t' + output.getText() + '\n';
        }
    }
    return legend;
}

}  // namespace

PtnFormat formatOfMode(std::string_view mode) {
    if (mode.empty()) return PtnFormat::None;
    // Case does not matter, and letters after the first are ignored: "c" and "Cx" both give
    // BothForms.
    switch (toAsciiUpper(mode.front())) {
        case 'B': return PtnFormat::Numbered;
        case 'C': return PtnFormat::BothForms;
        case 'D': return PtnFormat::Blocks;
        case 'F':
        case 'R': return PtnFormat::XmlTokens;
        case 'M':
        case 'P': return PtnFormat::XmlRuns;
        default: return PtnFormat::TabLines;
    }
}

PtnRecord makeRecord(PtnFormat format, const MatchedSentence& source, std::string_view encoding) {
    return RecordBuilder(source, encoding).build(format);
}

std::string makeLegend(const TlaPatternSet& patterns, std::string_view encoding) {
    const TlaDefinitions& definitions = patterns.getDefinitions();
    std::string types;
    std::string words;
    for (const auto& [key, variable] : definitions.variables) {
        // A variable that has both a type and words is listed in both sections.
        if (variable.hasType()) types += variable.name + '\t' + std::to_string(variable.typeId) + '\n';
        if (!variable.words.empty()) words += variable.name + '\t' + join(variable.words, "\t") + '\n';
    }
    // Without sets this section is empty, but its separating line is still written, so the types
    // remain the second section.
    const std::string relations =
        definitions.sets.empty() ? "" : relationLegend(definitions.sets.begin()->second);
    return toUtf8(relations + '\n' + types + '\n' + words + '\n', encoding);
}

std::string makeRelationId(unsigned patternOrder, std::size_t outputCount, int k) {
    // The 0 is a fixed separator and not padding: the tenth output of pattern 7 is 7010.
    return std::to_string(patternOrder) + (outputCount < 2 ? "" : '0' + std::to_string(k));
}

}  // namespace OVEX
