/*
 * Fetches feeds by running a Java program and reading its answer from a pipe. Each fetch starts
 * one process with the request as its input, passes the output block by block to a
 * FeedServiceProtocol, and cuts the collected result down to its XML. Failures are sent to the
 * callback as messages and leave the result empty, while a cancelled fetch leaves a fixed text, so
 * the caller can tell the two apart. Cancelling may come from another thread and takes effect
 * between blocks.
 */
#include "nodes/FeedSourceNode/FSServiceAPIJar.h"

#include <cstdio>

#include "common/encoding/EncodingConverter.h"
#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"
#include "nodes/FeedSourceNode/FeedServiceProtocol.h"
#include "platform/PipedProcess.h"

namespace OVEX::nodes {
namespace {

using Failure = platform::PipedProcess::Failure;

constexpr int kProcessErrorCode = -1;
constexpr std::chrono::milliseconds kCancelPollInterval{50};
// A service that has closed its output may still be saving its cache.
constexpr std::chrono::seconds kTimeToExit{2};

// Each argument is an element of its own, so a server path with spaces needs no quotes here,
// unlike in the text for messages. The Java runtime is looked for three levels above the server.
platform::Command commandFor(const std::string& server) {
    return {server + "/../../../jre/bin/java",
            {"-Xms512m", "-Xmx512m", "-Djava.library.path=" + server + "/bin",
             "-Dlog4j.configuration=file:" + server + "/lib/log4j.properties", "-jar",
             server + "/lib/corvane-plexa-mrx-feedsource-2.5.0.jar", "-rootDir", server}};
}

/// The same command as messages show it. It is never run in this form.
std::string commandLineFor(const std::string& server) {
    std::string line = R"("$D/../../../jre/bin/java" -Xms512m -Xmx512m -Djava.library.path="$D/bin" )"
                       R"("-Dlog4j.configuration=file:$D/lib/log4j.properties" )"
                       R"(-jar "$D/lib/corvane-plexa-mrx-feedsource-2.5.0.jar"  -rootDir "$D")";
    replaceAll(line, "$D", server);
    return line;
}

std::string describe(Failure failure, const std::string& server) {
    switch (failure) {
        case Failure::OutputPipe: return "StdoutRd CreatePipe";
        case Failure::InputPipe: return "Stdin CreatePipe";
        case Failure::InputMode: return "Stdin SetHandleInformation";
        default: return "CreateProcess: " + commandLineFor(server);
    }
}

// Cuts away what surrounds the markup: "log <a/> end" becomes "<a/> end" and then "<a/>". Without
// a '<' the first step erases everything, as find gives npos, and the second leaves the text
// empty.
void trimToDocument(std::string& text) {
    text.erase(0, text.find('<'));
    const std::size_t last = text.rfind('>');
    text.resize(last == text.npos ? 0 : last + 1);
}

}  // namespace

void FSServiceAPIJar::getBlogData(const std::string& /*sessionId*/, const std::string& request,
                                  const std::string& serverDirectory, std::string& result) {
    // A cancel that was meant for an earlier fetch does not stop this one.
    cancelled_ = false;
    result.clear();
    std::fputs("\n->Start of parent execution.\n", stderr);

    FeedServiceProcess process(commandFor(serverDirectory), request);
    if (process.failure() != Failure::None) {
        return report(kProcessErrorCode, StatusMessage::kFatal, describe(process.failure(), serverDirectory));
    }
    result = readResult(process);
    // Has to come before the trimming, which could cut this text, and the caller compares it in
    // full.
    if (result == kCanceled) return;

    trimToDocument(result);
    if (result.empty()) {
        // Two messages: the warning carries the command line for whoever looks into it, the fatal
        // one states the failure.
        report(0, StatusMessage::kWarning,
               "getBlogData: No Result - Check command line:  " + commandLineFor(serverDirectory));
        report(0, StatusMessage::kFatal, "The feed service gave no result");
    }
}

std::string FSServiceAPIJar::readResult(FeedServiceProcess& process) const {
    FeedServiceProtocol frames(callback());
    while (const auto block = process.exchange(kCancelPollInterval)) {
        frames.read(*block);
        // Looked at after each block, so what has been read so far is discarded. This way out
        // skips the time to exit that a finished service gets.
        if (cancelled_ || (callback() && callback()->isCancelRequested())) return std::string(kCanceled);
    }
    process.allowToEnd(kTimeToExit);
    return frames.result();
}

void FSServiceAPIJar::report(int code, StatusMessage::SubCode subCode, const std::string& text) const {
    reportMessage(callback(), code, subCode, text, kUtf8Name);
}

}  // namespace OVEX::nodes
