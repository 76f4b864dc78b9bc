/*
 * Compiles pattern text into a program plus a cursor, both kept as raw pointers in a plain handle,
 * and searches text through that cursor. ksiftcomp fills the handle and ksiftexec uses it.
 * ksiftdup makes a copy that shares the program but has a cursor of its own, so a copy goes to
 * ksiftdupfree, while the handle that was compiled goes to ksiftfree after its copies are done.
 */
#include "ksift/ksift.h"

#include <iostream>

#include "common/messages/Reporting.h"
#include "ksift/Compiler.h"
#include "ksift/KsiftMultiCursor.h"
#include "platform/Process.h"

namespace {

constexpr int kDefaultMaxGap = 3;

int compileInto(KsiftHandle& handle, const KSIFT::KsiftPatternText& text, OVEX::ICallback* callback) {
    const std::int64_t started = OVEX::platform::steadyMilliseconds();
    std::unique_ptr<KSIFT::Program> program = KSIFT::compile(text, handle.flags, callback);
    auto cursor = std::make_unique<KSIFT::KsiftMultiCursor>(*program);
    const int ruleCount = program->rules().count();
    std::cerr << "number of TLA patterns: " << ruleCount << '\n'
              << "overall time to compile TLA patterns: " << OVEX::platform::steadyMilliseconds() - started
              << std::endl;
    // The callback may throw, so the handle is filled last.
    OVEX::reportProgress(callback, OVEX::kPhaseTlaCompilation, 100);
    // Ownership moves from the two unique_ptrs to the handle here; an exception before this line
    // frees both objects.
    handle = {kDefaultMaxGap, handle.flags, ruleCount, 0, program.release(), cursor.release()};
    return ruleCount;
}

}  // namespace

const char* ksiftblanks() { return KSIFT::kSeparators; }

int ksiftcomp(KsiftHandle* handle, const char* text, OVEX::ICallback* callback) {
    OVEX::reportProgress(callback, OVEX::kPhaseTlaCompilation, 0);
    std::string source = text ? text : "";
    std::erase(source, '\r');
    const KSIFT::KsiftPatternText lines(source);
    // Text without sub-expressions returns 0 and leaves the handle as it was.
    if (lines.subExpressionCount == 0) return 0;
    if (lines.subExpressionCount > KSIFT::kMaxSubExpressions) {
        std::cerr << "ksift: Maximum number of sub-expression " << KSIFT::kMaxSubExpressions
                  << " have reached" << std::endl;
        return KSIFT::kTooManySubExpressions;
    }
    try {
        return compileInto(*handle, lines, callback);
    } catch (const KSIFT::LineError& error) {
        std::cerr << "KSIFT: INVALID EXPRESSION - " << lines.lines[error.line] << std::endl;
        handle->errorLine = static_cast<int>(error.line) + 1;
        // An error at position 7 of the line with index 2 returns -7 and stores 3 in errorLine.
        return -error.position;
    }
}

int ksiftdup(const KsiftHandle* compiled, KsiftHandle* copy) {
    *copy = *compiled;
    copy->cursor = compiled->program ? new KSIFT::KsiftMultiCursor(*compiled->program) : nullptr;
    return copy->ruleCount;
}

int ksiftexec(KsiftHandle* handle, const char* begin, const char* end, KsiftResult* result) {
    return handle->cursor ? handle->cursor->search(begin, end, handle->maxGap, *result) : 0;
}

void ksiftdupfree(KsiftHandle* copy) {
    // Only the cursor is deleted; the program belongs to the handle it was compiled into.
    delete copy->cursor;
    copy->cursor = nullptr;
    copy->program = nullptr;
}

void ksiftfree(KsiftHandle* handle) {
    // Taken before ksiftdupfree clears the pointer, and destroyed on return, after the cursor that
    // was built on it.
    const std::unique_ptr<const KSIFT::Program> program(handle->program);
    ksiftdupfree(handle);
}
