#include "ksift/Compiler.h"

#include <mutex>
#include <optional>

#include <omp.h>

#include "common/encoding/EncodingConverter.h"
#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"
#include "common/threads/FirstError.h"
#include "common/threads/ThreadBound.h"
#include "ksift/Parser.h"
#include "ksift/SyntaxError.h"

namespace KSIFT {
namespace {

constexpr std::string_view kDefaultRule = "'1'";

/// Keeps the failure of the lowest line, whichever thread gets there first.
class LowestError {
public:
    void record(LineError error) {
        const std::lock_guard lock(mutex_);
        if (!error_ || error.line < error_->line) error_ = error;
    }

    bool liesBefore(std::size_t line) {
        const std::lock_guard lock(mutex_);
        return error_ && error_->line < line;
    }

    void rethrow() const {
        if (error_) throw *error_;
    }

private:
    std::mutex mutex_;
    std::optional<LineError> error_;
};

/// Only the calling thread reports, so the callback never runs on a thread that its owner does not know.
class LineProgress {
public:
    LineProgress(OVEX::ICallback* callback, std::size_t lineCount)
        : callback_(callback), step_(100.0f / static_cast<float>(lineCount)) {}

    void compiled(std::size_t line) {
        if (omp_get_thread_num() != 0) return;
        const auto percent = static_cast<int>(static_cast<float>(line) * step_);
        if (percent <= reported_) return;
        reported_ = percent;
        OVEX::reportProgress(callback_, OVEX::kPhaseTlaCompilation, percent);
    }

private:
    OVEX::ICallback* callback_;
    float step_;
    int reported_ = 0;
};

std::vector<CDFA> buildAutomata(const std::vector<std::vector<Token>>& lines, OVEX::ICallback* callback) {
    std::vector<CDFA> automata(lines.size());
    LineProgress progress(callback, lines.size());
    LowestError syntaxError;
    OVEX::FirstError otherError;
#pragma omp parallel for schedule(dynamic, 1) if (lines.size() >= kLeastLinesForThreads) \
    num_threads(OVEX::boundedWorkerCount(0))
    for (std::size_t line = 0; line < lines.size(); ++line) {
        otherError.guard([&] {
            if (syntaxError.liesBefore(line)) return;
            try {
                automata[line] = CDFA(parse(lines[line]));
                progress.compiled(line);
            } catch (const SyntaxError& error) {
                syntaxError.record({line, error.position});
            }
        });
    }
    otherError.rethrow();
    syntaxError.rethrow();
    return automata;
}

Rules buildRules(const KsiftPatternText& text) {
    Rules rules;
    for (std::size_t line = text.subExpressionCount; line < text.lines.size(); ++line) {
        try {
            rules.addLine(text.lines[line]);
        } catch (const SyntaxError& error) {
            throw LineError{line, error.position};
        }
    }
    if (rules.count() == 0) rules.addLine(kDefaultRule);
    return rules;
}

}  // namespace

KsiftPatternText::KsiftPatternText(std::string_view text) : lines(OVEX::splitFields(text, '\n')) {
    std::erase(lines, std::string_view());
    while (subExpressionCount < lines.size() && !Rules::startsRule(lines[subExpressionCount].front())) {
        ++subExpressionCount;
    }
}

std::unique_ptr<Program> compile(const KsiftPatternText& text, int flags, OVEX::ICallback* callback) {
    // Lexing numbers the words of all lines, so it comes before the threads, which then share nothing.
    Vocabulary vocabulary(KsiftCharMap(flags, OVEX::defaultEncoding()));
    std::vector<std::vector<Token>> tokens;
    for (std::size_t line = 0; line < text.subExpressionCount; ++line) {
        tokens.push_back(lex(text.lines[line], vocabulary));
    }
    std::vector<CDFA> automata = buildAutomata(tokens, callback);
    return std::make_unique<Program>(vocabulary, std::move(automata), buildRules(text));
}

}  // namespace KSIFT
