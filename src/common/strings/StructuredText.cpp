/*
 * Reduces a labelled text to the fields that a configuration names and, on request, lifts single
 * values out of them. configureStructuredFields has to parse the definitions first;
 * convertStructuredText leaves the text as it is while there are no fields. The conversion
 * rewrites bytes in place to settle where lines begin, cuts the text into views on it, and copies
 * the wanted sections into a new string, on which the value handling works. Both calls write to
 * the settings, so threads cannot share one object without a lock.
 */
#include "common/strings/StructuredText.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "common/eLang.h"
#include "common/encoding/CharClassTable.h"
#include "common/strings/Strings.h"

// The text is cut at every line that begins with a label. The lines of a named field stay, without their
// label; those of any other field are dropped. A "}" closes the kept text before each dropped stretch and
// at the end, so that no term runs on from one field into another.
namespace OVEX {
namespace {

constexpr std::size_t kMaxLabelLength = 40;
constexpr std::size_t kMaxValueLength = 256;
constexpr std::size_t kMaxValueWords = 56;
constexpr int kMaxFieldNumber = 999'999;

// Digits come off only until a known type is left: "Person12" becomes "Person1" if that is known,
// else "Person". A name of digits alone can end up empty.
std::string_view withoutTrailingNumber(std::string_view typeName, const std::set<std::string>& knownTypes) {
    while (!typeName.empty() && isAsciiDigit(typeName.back()) &&
           !knownTypes.contains(std::string(typeName))) {
        typeName.remove_suffix(1);
    }
    return typeName;
}

/// Takes the name and its ":" off the front of a definition.
std::string takeFieldName(std::string_view& definition) {
    std::string name;
    while (!definition.empty() && definition.front() != ':') {
        // The backslash goes and the colon after it is taken without a look at the loop condition,
        // so "a\:b:;T" gives the name "a:b" and leaves ";T".
        if (definition.starts_with("\\:")) definition.remove_prefix(1);
        name += definition.front();
        definition.remove_prefix(1);
    }
    if (!definition.empty()) definition.remove_prefix(1);
    return name;
}

// With "Author:;Person3" and no known type "Person3", the field is "Author" with the delimiter
// ';', the type "Person" and the number 3.
void addField(StructuredTextSettings& settings, std::string_view definition,
              const std::set<std::string>& knownTypes) {
    StructuredField& field = settings.fields.emplace_back();
    field.name = takeFieldName(definition);
    if (field.name.ends_with('>')) {
        field.endTag = "</" + field.name.substr(1);
        // One tag switches the separator for the whole configuration; labels that end in a colon
        // are then no longer found.
        settings.separator = '>';
    }
    if (definition.empty()) return;

    settings.postProcess = true;
    field.delimiter = definition.front();
    definition.remove_prefix(1);
    field.typeName = withoutTrailingNumber(definition, knownTypes);
    const int number = stringToInt(definition.substr(field.typeName.size()));
    field.number = number <= kMaxFieldNumber ? number : 0;
}

/// What stands before the separator in the text.
std::string_view labelOf(const StructuredField& field) {
    // labelAt cuts before the separator, so the ">" of a tag must go: "<title>" is compared as
    // "<title".
    return std::string_view(field.name).substr(0, field.name.size() - (field.endTag.empty() ? 0 : 1));
}

void blankBytes(std::span<char> text, std::string_view bytes) {
    std::ranges::replace_if(
        text, [=](char c) { return containsChar(bytes, c); }, ' ');
}

/// Empty when nothing worth keeping is left.
std::string normalizeValue(std::string value) {
    const CharClassTable& chars = CharClassTable::instance();
    if (value.starts_with('/')) return {};
    value.resize(std::min(value.size(), kMaxValueLength));
    // Blanking a hyphen lets the next one see a space before it, so "a -- b" loses both, while
    // "co-op" keeps its own.
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (value[i] == '-' && value[i - 1] == ' ') value[i] = ' ';
    }
    while (value.size() > 2 && !chars.isAlphaNumeric(value.back())) value.pop_back();
    // The trimming stops at two bytes, so "c++" is kept as "c+", whereas "-a" is refused here.
    if (value.empty() || (value.size() == 2 && !chars.isAlphaNumeric(value.front()))) return {};
    if (chars.isAlphaNumeric(value.back())) blankBytes(value, "(),");
    chars.toLowerString(value);
    return join(splitWords(' ', value, kMaxValueWords), " ");
}

// The normalized value is the key, so "Smith" and "smith." are counted together. Japanese values
// are stored as they were cut.
void addStructuredFieldValue(StructuredTextSettings& settings, const StructuredField& field,
                             std::string value) {
    if (settings.language != kJapanese) value = normalizeValue(std::move(value));
    if (value.empty()) return;
    StructuredValue& entry = settings.values[value];
    if (entry.count++ == 0) entry.field = field;
}

/// Moves the values out of the text, leaving their punctuation.
void collectValues(StructuredTextSettings& settings, const StructuredField& field, std::span<char> text) {
    std::string value;
    for (char& c : text) {
        // The full stop stays in the text but separates words in the value. With the delimiter
        // ';', "A.Smith;B" yields "A Smith" and "B" and leaves ".", ";" and blanks behind.
        if (c == '.') {
            value += ' ';
        } else if (c == field.delimiter || containsChar("\r<|}", c)) {
            addStructuredFieldValue(settings, field, std::exchange(value, {}));
        } else {
            value += std::exchange(c, ' ');
        }
    }
    addStructuredFieldValue(settings, field, std::move(value));
}

/// `content` is a named field's text after its label, separator included.
void postProcess(StructuredTextSettings& settings, std::string_view label, std::span<char> content) {
    // The content holds at least the separator, since a label counts only when one follows it, so
    // skipping one byte stays in range.
    const std::span<char> value(content.begin() + 1, std::find(content.begin() + 1, content.end(), '{'));
    for (const StructuredField& field : settings.fields) {
        if (field.delimiter == StructuredField::kNoDelimiter) continue;
        if (settings.mode == StructuredTextSettings::kCollectValues && label == labelOf(field)) {
            collectValues(settings, field, value);
        } else if (settings.mode == StructuredTextSettings::kBlankPunctuation &&
                   startsWithNoCase(label, labelOf(field))) {
            blankBytes(value, "(),-.");
        }
    }
}

void startLinesAtTags(std::string& text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '<' && (text[i - 1] == ' ' || text[i - 1] == '\t')) text[i - 1] = '\r';
    }
}

// Only the last CR of a run survives, so that the next line can still begin with a label: CR CR CR
// becomes ";;" and CR.
void markEmptyLines(std::string& text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i - 1] == '\r' && text[i] == '\r') text[i - 1] = ';';
    }
    if (text.ends_with('\r')) text.back() = ' ';
}

/// Markup inside a field would otherwise be taken for the label of the next one.
void blankInnerTags(std::string& text, const StructuredField& field) {
    if (field.endTag.empty()) return;
    const std::size_t name = findTextNoCase(text, field.name);
    const std::size_t endTag = findTextNoCase(text, field.endTag);
    if (name == text.npos || endTag == text.npos || endTag <= name + field.name.size()) return;

    const std::string_view stretch = std::string_view(text).substr(0, endTag - 1);
    const std::size_t lastClose = stretch.rfind('>');
    // The view shows the bytes being blanked, so searching again from the same place finds the
    // next "<". One with no ">" after it is blanked alone, which lastClose tells without another
    // scan.
    for (std::size_t open = name + field.name.size(); (open = stretch.find('<', open)) != text.npos;) {
        const std::size_t close = lastClose != text.npos && lastClose > open ? stretch.find('>', open) : open;
        std::fill_n(text.data() + open, close - open + 1, ' ');
    }
}

/// The lines from one label to the next. Only the first of a text can be without a label.
struct Section {
    std::optional<std::string_view> label;
    std::string_view content;
};

std::optional<std::string_view> labelAt(std::string_view line, char separator) {
    const std::string_view head = line.substr(0, kMaxLabelLength + 1);
    const std::size_t end = head.find_first_of(std::string{separator, '\r'});
    if (end == head.npos || head[end] != separator) return std::nullopt;
    // The search for "</" starts at the second byte, so a line that begins with "</title>" still
    // counts as labelled and ends the section before it, while "last words</title>" does not.
    const std::string_view label = head.substr(0, end);
    // The last line of a field, up to its end tag, is text.
    if (separator == '>' && label.find("</", 1) != label.npos) return std::nullopt;
    return label;
}

// A label is looked for only after a CR, so the first line goes to the unlabelled section whatever
// it holds. Content starts at the separator: "Title:A" gives "Title" and ":A". The text must
// outlive the views.
std::vector<Section> splitAtLabels(std::string_view text, char separator) {
    std::vector<Section> sections(1);
    std::size_t start = 0;
    for (std::size_t line = 0; (line = text.find('\r', line)) != text.npos;) {
        const auto label = labelAt(text.substr(++line), separator);
        if (!label) continue;
        sections.back().content = text.substr(start, line - start);
        sections.push_back({label, {}});
        start = line + label->size();
    }
    sections.back().content = text.substr(start);
    return sections;
}

bool namesField(const StructuredTextSettings& settings, std::string_view label) {
    return std::ranges::any_of(
        settings.fields, [=](const StructuredField& field) { return equalsNoCase(label, labelOf(field)); });
}

std::string keepNamedFields(StructuredTextSettings& settings, std::string_view text) {
    std::string kept;
    bool keeping = true;
    for (const auto& [label, content] : splitAtLabels(text, settings.separator)) {
        // Stores the new decision and gives back the last one, so that a run of dropped sections
        // gets a single "}".
        const bool keptLast = std::exchange(keeping, !label || namesField(settings, *label));
        if (!keeping) {
            if (keptLast) kept += "} ";
            continue;
        }
        const std::size_t start = kept.size();
        // The CR that ended a line becomes a blank, which joins the lines of a field, and an LF
        // becomes the CR at which collectValues ends a value.
        for (const char c : content) kept += c == '\r' ? ' ' : c == '\n' ? '\r' : c;
        if (!label) continue;
        settings.state = 0;
        // The span is taken after the copying and used before kept grows again, which could move
        // its bytes.
        if (settings.postProcess) postProcess(settings, *label, std::span(kept).subspan(start));
    }
    return keeping ? kept + '}' : kept;
}

}  // namespace

void configureStructuredFields(StructuredTextSettings& settings, int language,
                               const std::vector<std::string>& definitions, int mode,
                               const std::set<std::string>& knownTypes) {
    settings.language = language;
    settings.mode = mode;
    // addField only ever switches these two on, so they go back to their defaults before the
    // definitions are read.
    settings.separator = ':';
    settings.postProcess = false;
    settings.fields.clear();
    for (const std::string& definition : definitions) addField(settings, definition, knownTypes);
}

void convertStructuredText(StructuredTextSettings& settings, std::string& text) {
    settings.state = -1;
    if (settings.fields.empty()) return;

    // Tags have to start lines before empty lines are marked, because the CR put in front of a tag
    // can follow another. Inner tags are blanked last, so that the lines made for them lose their
    // label.
    if (settings.separator == '>') startLinesAtTags(text);
    markEmptyLines(text);
    for (const StructuredField& field : settings.fields) blankInnerTags(text, field);

    text = keepNamedFields(settings, text);
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
               text.end());
}

std::size_t findTextNoCase(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return text.npos;
    std::size_t at = text.find(pattern.front());
    while (at != text.npos && !startsWithNoCase(text.substr(at), pattern))
        at = text.find(pattern.front(), at + 1);
    return at;
}

std::vector<std::string> splitColonFields(const std::vector<std::string>& lines,
                                          const std::set<std::string>& knownTypes) {
    std::vector<std::string> typeNames;
    for (const std::string_view line : lines) {
        // The type name starts two bytes after the colon, behind the delimiter, so "Title:" gives
        // nothing. Repeated names stay in the result.
        for (std::size_t colon = 0; (colon = line.find(':', colon)) != line.npos && colon + 2 < line.size();
             ++colon) {
            const std::string_view name = withoutTrailingNumber(line.substr(colon + 2), knownTypes);
            if (!name.empty()) typeNames.emplace_back(name);
        }
    }
    return typeNames;
}

}  // namespace OVEX
