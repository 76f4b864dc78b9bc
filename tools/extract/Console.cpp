#include "tools/extract/Console.h"

#include <iomanip>
#include <iostream>
#include <streambuf>
#include <utility>

namespace OVEX::tools {

/// Passes what is written to std::cerr on to standard error's own buffer, after the end of an open
/// progress line. It holds nothing back, so remarks keep their order with the console's own lines.
class Console::Remarks : public std::streambuf {
public:
    Remarks(Console& console, std::streambuf& standardError) : console_(console), out_(standardError) {}

protected:
    int overflow(int character) override {
        if (character == traits_type::eof()) return traits_type::not_eof(character);
        console_.endProgressLine();
        return out_.sputc(static_cast<char>(character));
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        console_.endProgressLine();
        return out_.sputn(text, count);
    }
    int sync() override { return out_.pubsync(); }

private:
    Console& console_;
    std::streambuf& out_;
};

Console::Console(bool onTerminal) : onTerminal_(onTerminal), out_(std::cerr.rdbuf()) {
    out_.setf(std::ios::unitbuf);
    // Off a terminal no line stays open, and std::cerr is left as it is.
    if (!onTerminal_) return;
    remarks_ = std::make_unique<Remarks>(*this, *out_.rdbuf());
    std::cerr.rdbuf(remarks_.get());
}

Console::~Console() {
    endProgressLine();
    if (remarks_) std::cerr.rdbuf(out_.rdbuf());
}

void Console::reportStatus(const StatusMessage& message) {
    // Extraction refuses again the documents that preprocessing refused; each is named once.
    if (message.code == kSkippedDocument && !skipped_.insert(message.text).second) return;
    if (message.subCode == StatusMessage::kProgress) {
        showProgress(message);
    } else if (message.subCode != StatusMessage::kVerbose) {
        endProgressLine();
        out_ << "  " << message.text << '\n';
    }
}

void Console::showProgress(const StatusMessage& message) {
    const bool newPhase = std::exchange(phase_, message.code) != message.code;
    if (!onTerminal_) {
        if (newPhase) out_ << message.text << '\n';
        return;
    }
    if (newPhase) endProgressLine();
    out_ << '\r' << message.text << ' ' << std::setw(3) << message.percent << '%';
    lineOpen_ = true;
}

void Console::endProgressLine() {
    if (lineOpen_.exchange(false)) out_ << '\n';
}

}  // namespace OVEX::tools
