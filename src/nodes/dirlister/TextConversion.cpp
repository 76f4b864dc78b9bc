#include "nodes/dirlister/TextConversion.h"

#include "common/encoding/EncodingConverter.h"
#include "common/encoding/Encodings.h"
#include "common/strings/Strings.h"
#include "nodes/common/NodePeer.h"

namespace OVEX::nodes {
namespace {

constexpr std::string_view kAutoEuropean = "auto-european";
constexpr std::string_view kAutoJapanese = "auto-japanese";

EncodingId requestedEncoding(const std::string& setting) {
    return setting == kAutoEuropean || setting == kAutoJapanese ? kEncodingAuto : encodingNameToId(setting);
}

EncodingId fallbackEncoding(const std::string& setting) {
    if (setting == kAutoJapanese) return kEncodingShiftJis;
    return isCentralEuropean(readDefaultEncoding()) ? kEncodingLatin2 : kEncodingWindows1252;
}

}  // namespace

TextConversion::TextConversion(const VantoextHostPeer& host, const std::string& jarRoot,
                               const std::string& encoding, int& errorCode)
    : host_(host), encodingId_(requestedEncoding(encoding)), fallbackEncodingId_(fallbackEncoding(encoding)) {
    if (DocFilter::isRequiredJVM()) {
        const int status = host_.getJavaEnvironment(host_.context, &javaEnvironment_, "", &errorCode);
        if (status != kVantoextOk) throw StatusError{status};
        DocFilter::setJVMPath("libjvm.so", (jarRoot + "/lib").c_str(), javaEnvironment_);
    }
    thread_.emplace();
}

TextConversion::~TextConversion() {
    int ignoredErrorCode = 0;
    finish(ignoredErrorCode);
}

std::optional<std::string> TextConversion::read(const std::string& path, std::string& error) {
    std::string text;
    int usedEncoding = kEncodingUnknown;
    const int result =
        filter_.filterFileToUTF8(path, text, error, encodingId_, fallbackEncodingId_, usedEncoding);
    if (result < 0) return std::nullopt;
    return text;
}

void TextConversion::finish(int& errorCode) {
    if (!thread_) return;
    thread_.reset();
    host_.releaseJavaEnvironment(host_.context, javaEnvironment_, &errorCode);
}

}  // namespace OVEX::nodes
