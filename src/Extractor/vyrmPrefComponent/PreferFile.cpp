// Reading and writing vyrmpref.txt, line by line after the table kPreferenceLines.
#include <algorithm>
#include <optional>

#include "Extractor/vyrmPrefComponent/Prefer.h"
#include "Extractor/vyrmPrefComponent/PreferenceErrors.h"
#include "Extractor/vyrmPrefComponent/PreferenceLines.h"
#include "common/files/Paths.h"
#include "common/files/TextFiles.h"
#include "common/strings/Strings.h"
#include "platform/FileSystem.h"
#include "platform/ReplacedFiles.h"

namespace OVEX {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr char kCommentMark = '|';
/// A bar in the first two columns does not cut the line.
constexpr std::size_t kFirstCommentColumn = 2;

constexpr std::size_t kCommentedSectionIndent = 11;
constexpr std::size_t kCommentedValueWidth = 15;
constexpr std::size_t kBareSectionIndent = 9;
constexpr std::size_t kSavedNumberWidth = 6;
constexpr std::size_t kSavedNumberGap = 8;
constexpr std::size_t kSavedTextWidth = 17;
constexpr std::size_t kSavedTextGap = 2;
/// An old file counts as having the translation section when it is longer than this.
constexpr std::size_t kLongestWithoutTranslation = 48;

Lines linesOf(std::string_view content) {
    const std::vector<std::string_view> lines = splitLines(content);
    return Lines(lines.begin(), lines.end());
}

std::optional<Lines> readLines(const std::string& path) {
    const std::optional<std::string> content = platform::readFile(path);
    if (!content) return std::nullopt;
    return linesOf(*content);
}

std::string fileText(const Lines& lines) { return join(lines, "\n") + '\n'; }

/// A reader finds the earlier file or the whole new one, whoever else writes the file at the same time; a
/// writer that fails leaves the earlier file, and no part of its own.
void replaceFile(const std::string& path, std::string_view content) {
    platform::ReplacedFiles file;
    if (platform::writeFile(file.add(path), content) && file.commit()) return;
    throw makeError(kPreferenceFileError, "error while writing vyrmpref file " + path, kPreferSource);
}

bool holdSameValue(const PreferenceLine& line, const PreferenceOptions& one, const PreferenceOptions& other) {
    if (line.text) return one.*line.text == other.*line.text;
    return !line.number || one.*line.number == other.*line.number;
}

CException valueChangesOnLine(std::size_t index) {
    return engineError(kPreferenceFormatError, kPreferSource,
                       ": line " + std::to_string(index + 1) + " would not read back as it is");
}

std::string_view cutAtComment(std::string_view line, std::size_t bar) {
    return trim(bar >= kFirstCommentColumn ? line.substr(0, bar) : line, kBlanks);
}

/// A text may hold bars itself, so its comment starts at the last one.
std::string_view textOf(std::string_view line) { return cutAtComment(line, line.rfind(kCommentMark)); }

std::string_view wordOf(std::string_view line) {
    const std::string_view words = cutAtComment(line, line.find(kCommentMark));
    if (words.empty() || words.front() == kCommentMark) {
        throw engineError(kPreferenceEmptyField, kPreferSource);
    }
    return words.substr(0, words.find_first_of(kBlanks));
}

bool holdsNumber(const PreferenceLine& line) { return line.number && line.kind != LineKind::Encoding; }
bool holdsFreeText(const PreferenceLine& line) { return line.text && line.kind != LineKind::Word; }

std::string valueOf(const PreferenceLine& line, const PreferenceOptions& options) {
    if (line.text) return options.*line.text;
    return holdsNumber(line) ? std::to_string(options.*line.number) : encodingIdToName(options.*line.number);
}

std::string blanks(std::size_t count) { return std::string(count, ' '); }

std::string blanksToFill(std::string_view text, std::size_t width) {
    return blanks(width - std::min(width, text.size()));
}

std::string commentedLine(const PreferenceLine& line, const PreferenceOptions& options) {
    if (line.kind == LineKind::Section) return blanks(kCommentedSectionIndent).append(line.caption);
    const std::string start = ' ' + valueOf(line, options) + (holdsNumber(line) ? " " : "");
    return (start + blanksToFill(start, kCommentedValueWidth) + " | ").append(line.caption);
}

std::string bareLine(const PreferenceLine& line, const PreferenceOptions& options) {
    if (line.kind == LineKind::Section) return blanks(kBareSectionIndent).append(line.caption);
    const std::string value = valueOf(line, options);
    // Without a bar of its own after it, the end of such a text would be read as a comment.
    return holdsFreeText(line) && containsChar(value, kCommentMark) ? value + " |" : value;
}

std::string savedLine(const PreferenceLine& line, const PreferenceOptions& options, std::string_view old) {
    std::string_view comment = trimRight(old, kBlanks);
    if (holdsFreeText(line)) {
        // Anything before the last bar would be read back as part of the text.
        comment.remove_prefix(std::min(comment.rfind(kCommentMark), comment.size()));
    } else if (containsChar(comment, kCommentMark)) {
        comment.remove_prefix(comment.find(kCommentMark));
    }
    if (line.kind == LineKind::Section) return std::string(comment);

    const std::string value = valueOf(line, options);
    if (holdsNumber(line)) {
        return (blanksToFill(value, kSavedNumberWidth) + value + blanks(kSavedNumberGap)).append(comment);
    }
    if (comment.empty() && containsChar(value, kCommentMark)) comment = "|";
    return (blanksToFill(value, kSavedTextWidth) + value + blanks(kSavedTextGap)).append(comment);
}

/// A saved file has the optional sections that the old one had; without a usable old one, all of them.
std::size_t savedLineCount(std::size_t oldCount) {
    if (oldCount < kLinesBeforeTranslation || oldCount > kLinesBeforeAdvanced + 1)
        return kPreferenceLineCount;
    return oldCount > kLongestWithoutTranslation ? kLinesBeforeAdvanced : kLinesBeforeTranslation;
}

}  // namespace

int Prefer::readPreferenceFile(const std::string& path) {
    loadedFilePath_ = path;
    lineRead_ = 0;
    const std::optional<Lines> lines = readLines(path);
    if (!lines) return -1;
    applyLines(*lines);
    return 0;
}

int Prefer::loadFile(const std::string& path) {
    if (!platform::pathExists(path)) throw engineError(kPreferenceFileNotFound, kPreferSource);
    if (readPreferenceFile(path) != 0) throw engineError(kPreferenceFileError, kPreferSource);
    return 0;
}

void Prefer::loadFromDirectory(const std::string& directory) {
    const std::string path = findIgnoringCase(joinPath(directory, kFileName));
    if (platform::pathExists(path)) loadFile(path);
}

void Prefer::applyLines(const Lines& lines) {
    for (std::size_t i = 0; i < lines.size() && i < kPreferenceLineCount; ++i) {
        if (i == kLinesBeforeAdvanced && lines[i].empty()) return;
        lineRead_ = static_cast<int>(i + 1);
        applyLine(kPreferenceLines[i], lines[i]);
    }
    if (lines.size() == kLinesBeforeTranslation) applyTranslationDefaults();
}

void Prefer::applyLine(const PreferenceLine& line, std::string_view text) {
    switch (line.kind) {
        case LineKind::Section: return;
        case LineKind::Number:
        case LineKind::Language:
        case LineKind::LooseFlag: return applyNumber(line, text);
        case LineKind::Reserved:
            if (startsWithInt(text)) options_.reservedValue = stringToInt(text);
            return;
        case LineKind::Word: return store(line.text, wordOf(text));
        case LineKind::Encoding: return setTextEncoding(std::string(wordOf(text)));
        case LineKind::Text:
        case LineKind::HostName:
        case LineKind::OptionalText: return applyText(line, text);
    }
}

void Prefer::applyNumber(const PreferenceLine& line, std::string_view text) {
    const int value = stringToInt(text);
    if (!startsWithInt(text) || value == -1) throw engineError(kPreferenceFormatError, kPreferSource);
    if (value < line.min || value > line.max) throw engineError(line.rangeError, kPreferSource);
    if (line.kind == LineKind::Language) return setLanguage(value);
    store(line.number, line.kind == LineKind::LooseFlag ? value > 0 : value);
}

void Prefer::applyText(const PreferenceLine& line, std::string_view text) {
    const std::string_view value = textOf(text);
    const bool onlyComment = value.starts_with(kCommentMark);
    if (line.kind == LineKind::OptionalText && (value.empty() || onlyComment)) return;
    if (value.empty()) throw engineError(kPreferenceEmptyField, kPreferSource);
    if (line.kind == LineKind::HostName && onlyComment)
        throw engineError(kPreferenceHostNameEmpty, kPreferSource);
    store(line.text, value);
}

void Prefer::applyTranslationDefaults() {
    const Options defaults;
    setLanguageWeaverHostname(defaults.languageWeaverHostname);
    setLanguageWeaverPort(defaults.languageWeaverPort);
    setTranslationAccuracy(defaults.translationAccuracy);
    setReUseTranslation(false);
    setSuspendInvalidChar(false);
    setLinkType(0);
}

// Most setters take any value, and the lines cannot hold every text: a file that would not read back the
// same must not replace a good one.
void Prefer::writeLines(const std::string& path, const Lines& lines) const {
    const std::string content = fileText(lines);
    const Lines reread = linesOf(content);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i >= reread.size() || reread[i] != lines[i]) throw valueChangesOnLine(i);
    }
    Prefer store;
    store.applyLines(reread);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!holdSameValue(kPreferenceLines[i], store.options_, options_)) throw valueChangesOnLine(i);
    }
    replaceFile(path, content);
}

void Prefer::writeCommentedFile(const std::string& path) const {
    Lines lines;
    for (const PreferenceLine& line : kPreferenceLines) lines.push_back(commentedLine(line, options_));
    writeLines(path, lines);
}

void Prefer::writeValuesFile(const std::string& path) const {
    Lines lines;
    for (const PreferenceLine& line : kPreferenceLines) lines.push_back(bareLine(line, options_));
    writeLines(path, lines);
}

void Prefer::saveFile(const std::string& path) {
    Lines old = readLines(loadedFilePath_).value_or(Lines());
    while (!old.empty() && trim(old.back(), kBlanks).empty()) old.pop_back();
    options_.reservedValue = 0;

    Lines lines;
    for (std::size_t i = 0; i < savedLineCount(old.size()); ++i) {
        const PreferenceLine& line = kPreferenceLines[i];
        lines.push_back(i < old.size() ? savedLine(line, options_, old[i]) : commentedLine(line, options_));
    }
    writeLines(path, lines);
}

}  // namespace OVEX
