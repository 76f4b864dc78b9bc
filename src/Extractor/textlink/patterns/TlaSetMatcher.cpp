/*
 * Compiles the patterns of a set into one matcher and finds which pattern matches a text first.
 * compile() writes each pattern as one line, in the order of the keys, then one numbered rule for
 * each line, so a rule number leads back to its Pattern through patternsByRule_. It then copies
 * the compiled handle so that each thread searches with its own. check() goes another way: it
 * compiles each pattern alone, so one fault does not hide the next.
 */
#include "Extractor/textlink/patterns/TlaSetMatcher.h"

#include <algorithm>
#include <iostream>

#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"
#include "common/threads/IdleThreads.h"
#include "common/threads/ThreadBound.h"

namespace OVEX {
namespace {

constexpr std::size_t kContextBeforeError = 100;
constexpr std::string_view kExpressionLabel = "Expression: ";

// A word that begins with a separator is never read from a text.
constexpr char kUnmatchableWord = '-';

/// A line end counts as a blank where the pattern language takes one, and as nothing elsewhere.
std::string joinLines(std::string_view text) {
    if (text.find_first_of("\r\n") == text.npos) return std::string(text);
    std::string joined;
    for (const std::string& line : splitString(text, "\r\n")) {
        const std::string_view piece = trim(line, " \t");
        if (piece.empty()) continue;
        // No blank is added next to a bracket's inner side or a bar: the lines "(a|", "b)" and "c"
        // become "(a|b) c".
        if (!joined.empty() && !containsChar("(|", joined.back()) && !containsChar(")|", piece.front())) {
            joined += ' ';
        }
        joined += piece;
    }
    return joined;
}

/// The pattern as exactly one sub-expression line: an empty line would be skipped, and a leading quote
/// would start the rules.
std::string toSubExpression(const Pattern& pattern) {
    std::string line = joinLines(pattern.getExpandedText());
    std::erase(line, '\0');
    // On an empty line this replaces nothing and inserts the word; on a line that starts with a
    // quote it overwrites the quote. Either way the line stays, and with it the numbering of the
    // rules after it.
    if (line.empty() || line.starts_with('"')) line.replace(0, 1, 1, kUnmatchableWord);
    return line;
}

struct ErrorContext {
    ErrorContext(std::string_view line, std::size_t position) {
        // Held at the start of the line: position 130 gives start 30 and 100 characters before the
        // error, position 10 gives start 0 and 10 characters.
        const std::size_t start = position - std::min(position, kContextBeforeError);
        around = line.substr(start, position + kContextBeforeError);
        before = line.substr(start, position - start);
    }

    std::string around;
    std::string before;
};

void printFailure(std::string_view line, int position) {
    const ErrorContext context(line, position);
    std::cerr << "Matching error in expression at char: " << position << '\n'
              << kExpressionLabel << context.around << '\n'
              << std::string(kExpressionLabel.size() + context.before.size(), ' ') << '^' << std::endl;
}

std::string checkReport(const std::string& orderKey, const Pattern& pattern, int position) {
    const ErrorContext context(joinLines(pattern.getExpandedText()), position);
    // The labels "Expression: " and "Where:      " are both 12 characters long, which puts the
    // caret under the faulty character.
    return "TLA PATTERN:\nRule Order: " + orderKey + "\nValue: " + pattern.getRawText() +
           "\nEXPANSED VALUE:\n" + pattern.getExpandedText() + "\nSTATUS: ERROR\nError at char " +
           std::to_string(position) + "\nExpression: " + context.around + "\nWhere:      " + context.before +
           "^\n";
}

// Shared by compile() and check(), so that both judge a pattern under the same flags.
KsiftHandle emptyHandle() {
    KsiftHandle handle{};
    handle.flags = kKsiftFoldCase;
    return handle;
}

}  // namespace

void TlaSetMatcher::addPattern(const std::string& orderKey, Pattern&& pattern) {
    patterns_.try_emplace(orderKey, std::move(pattern));
}

TlaSetMatcher::Status TlaSetMatcher::compile(int threadCount, ICallback* callback) {
    release();
    std::string text;
    for (const auto& entry : patterns_) {
        // Rule n is entry n - 1 here. With the keys "2" and "10", the map puts "10" first, so it
        // becomes rule 1 and "2" becomes rule 2. The pointers stay valid because map nodes do not
        // move.
        patternsByRule_.push_back(&entry.second);
        text += toSubExpression(entry.second) + '\n';
    }
    for (std::size_t rule = 1; rule <= patterns_.size(); ++rule) text += '\'' + std::to_string(rule) + "'\n";

    KsiftHandle compiled = emptyHandle();
    const int result = ksiftcomp(&compiled, text.c_str(), callback);
    if (result < 1) {
        // The result alone does not tell: a syntax error may lie at position 10.
        if (patterns_.size() > KSIFT::kMaxSubExpressions) return Status::TooManyPatterns;
        // errorLine counts from 1, and 0 means that no line is known. The line is rebuilt with
        // toSubExpression() because the position refers to that form and not to the raw text.
        printFailure(compiled.errorLine ? toSubExpression(*patternsByRule_[compiled.errorLine - 1]) : "",
                     -result);
        return Status::Failed;
    }
    // Stored only after success, so a failed set has no handles and findFirst() returns null.
    handles_.push_back(compiled);
    handles_.resize(boundedWorkerCount(threadCount));
    for (std::size_t thread = 1; thread < handles_.size(); ++thread) ksiftdup(&compiled, &handles_[thread]);
    return Status::Compiled;
}

void TlaSetMatcher::check(ICallback* callback) const {
    for (const auto& [orderKey, pattern] : patterns_) {
        KsiftHandle handle = emptyHandle();
        // An empty pattern is compiled as it is, without the unmatchable word that compile() would
        // put in its place.
        const std::string line = pattern.getExpandedText().empty() ? "" : toSubExpression(pattern);
        const int result = ksiftcomp(&handle, line.c_str(), nullptr);
        ksiftfree(&handle);
        if (result < 1) {
            reportMessage(callback, 0, StatusMessage::kInformation, checkReport(orderKey, pattern, -result));
        }
    }
}

const Pattern* TlaSetMatcher::findFirst(std::string_view text, int thread, KsiftResult& result) const {
    if (handles_.empty()) return nullptr;
    const char* const end = text.data() + text.size();
    int rule = 0;
    // A negative number also takes the other branch, since the cast makes it very large.
    if (static_cast<std::size_t>(thread) < handles_.size()) {
        rule = ksiftexec(&handles_[thread], text.data(), end, &result);
    } else {
        // The engine was called from a parallel region of its caller's, with more threads than its own.
        KsiftHandle borrowed{};
        ksiftdup(&handles_.front(), &borrowed);
        rule = ksiftexec(&borrowed, text.data(), end, &result);
        ksiftdupfree(&borrowed);
    }
    return rule > 0 ? patternsByRule_[rule - 1] : nullptr;
}

void TlaSetMatcher::release() {
    // Copies are released first and with their own call; the handle they were made from goes last.
    for (std::size_t thread = 1; thread < handles_.size(); ++thread) ksiftdupfree(&handles_[thread]);
    if (!handles_.empty()) ksiftfree(&handles_.front());
    handles_.clear();
    patternsByRule_.clear();
}

}  // namespace OVEX
