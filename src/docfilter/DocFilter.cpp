#include "docfilter/DocFilter.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <new>

#include "common/encoding/EncodingConverter.h"
#include "common/encoding/Unicode.h"
#include "common/encoding/WideEncodings.h"
#include "common/files/Paths.h"
#include "common/strings/Strings.h"
#include "docfilter/JavaBridge.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kShortestConversion = kByteOrderMark.size() + 9;
constexpr std::uint64_t kLimitPerFileByte = 3;

constexpr std::string_view kConvertedExtensions[] = {
    "eml",  "wpd", "rtf",  "doc",  "docm", "docx", "ppt",  "pptm",
    "pptx", "xls", "xlsm", "xlsx", "pdf",  "htm",  "html",
};

constexpr char kTooLarge[] = "it is too large to be read";
constexpr char kOutOfMemory[] = "there is not enough memory for it";

/// A file too large for memory is a bad document, not the end of the run.
int tooLarge(const std::string& path, std::string& text, std::string& error, const char* reason) {
    std::string().swap(text);
    error = "Error reading file:  " + path + ": " + reason;
    std::fprintf(stderr, "%s\n", error.c_str());
    return DocFilter::kFailed;
}

int readRaw(const std::string& path, std::string& text, std::string& error) {
    switch (platform::readFileInto(text, path)) {
        case platform::ReadResult::Read: return DocFilter::kReadRaw;
        case platform::ReadResult::TooLarge: return tooLarge(path, text, error, kTooLarge);
        case platform::ReadResult::Unreadable: break;
    }
    error = "Could not open file: " + path + ": " + platform::readFailureReason(path);
    std::fprintf(stderr, "%s\n", error.c_str());
    return DocFilter::kFailed;
}

int convert(const std::string& path, std::string& text, std::string& error) {
    const platform::FileInfo file = platform::fileInfo(path);
    if (file.kind != platform::FileKind::File) {
        error = "Can't open input file";
        return DocFilter::kFailed;
    }
    const auto limit =
        std::min<std::uint64_t>(file.size * kLimitPerFileByte, std::numeric_limits<int>::max());
    text.assign(kByteOrderMark).append(JavaBridge::convert(path, static_cast<int>(limit), error));
    replaceAll(text, "\t", ". ");
    return text.size() >= kShortestConversion ? DocFilter::kConverted : DocFilter::kFailed;
}

int writeOutput(const std::string& path, const std::string& text, std::string& error) {
    if (platform::writeFile(path, text)) return 0;
    error = "Could not write file: " + path;
    return DocFilter::kFailed;
}

}  // namespace

DocFilter::DocFilter() : converter_(std::make_unique<EncodingConverter>()) {}

DocFilter::DocFilter(const DocFilter&) : DocFilter() {}

DocFilter& DocFilter::operator=(const DocFilter&) { return *this; }

DocFilter::~DocFilter() = default;

bool DocFilter::needsConverter(const std::string& path) {
    const std::string_view extension = getFileExtension(path);
    return std::any_of(std::begin(kConvertedExtensions), std::end(kConvertedExtensions),
                       [&](std::string_view known) { return equalsNoCase(extension, known); });
}

std::string DocFilter::converterProblem() { return JavaBridge::converterProblem(); }

int DocFilter::filterFile(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    error.clear();
    return needsConverter(path) ? convert(path, text, error) : readRaw(path, text, error);
}

int DocFilter::filterFileToFile(const std::string& path, const std::string& outputPath, std::string& error) {
    std::string text;
    return filterFile(path, text, error) == kFailed ? kFailed : writeOutput(outputPath, text, error);
}

int DocFilter::filterFileToUTF8(const std::string& path, std::string& text, std::string& error,
                                int requestedEncoding, int fallbackEncoding, int& usedEncoding) try {
    const int result = filterFile(path, text, error);
    // What the converter gives is UTF-8 even when it is too short to count.
    if (needsConverter(path) && !text.empty()) {
        usedEncoding = kEncodingUtf8;
        return result;
    }

    usedEncoding = requestedEncoding;
    if (requestedEncoding == kEncodingAuto) {
        int language = 0;
        usedEncoding = kEncodingUnknown;
        identifier_.getTextProperties(text, language, usedEncoding, true);
        if (usedEncoding <= kEncodingUnknown) usedEncoding = fallbackEncoding;
    }
    if (const char* wideName = wideEncodingName(usedEncoding, text)) {
        text = converter_->toUtf8(wideName, text);
        return result;
    }
    if (usedEncoding == kEncodingUtf16) usedEncoding = isValidUtf8(text) ? kEncodingUtf8 : fallbackEncoding;
    if (usedEncoding != kEncodingUtf8) text = converter_->toUtf8(encodingIdToName(usedEncoding), text);
    return result;
} catch (const std::bad_alloc&) {
    return tooLarge(path, text, error, kOutOfMemory);
}

int DocFilter::filterFileToUTF8File(const std::string& path, const std::string& outputPath,
                                    std::string& error, int requestedEncoding, int fallbackEncoding,
                                    int& usedEncoding) {
    std::string text;
    const int result = filterFileToUTF8(path, text, error, requestedEncoding, fallbackEncoding, usedEncoding);
    return result == kFailed ? kFailed : writeOutput(outputPath, text, error);
}

long DocFilter::filterFileInitialize() {
    JavaBridge::attachThread();
    return 0;
}

void DocFilter::filterFileUninitialize(long) { JavaBridge::detachThread(); }

bool DocFilter::isRequiredJVM() { return true; }

void DocFilter::setJVMPath(const char* jvmLibrary, const char* jarFolder, void* javaEnvironment) {
    JavaBridge::setPaths(jvmLibrary ? jvmLibrary : "", jarFolder ? jarFolder : "");
    if (javaEnvironment) JavaBridge::adoptThread(javaEnvironment);
}

}  // namespace OVEX
