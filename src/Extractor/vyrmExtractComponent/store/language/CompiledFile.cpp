/*
 * Walks a dictionary held in memory, with one offset that only moves forward. The constructor
 * takes the eight header bytes; a caller then alternates beginRecord for a record's fixed part
 * with take for its variable part. A refused take sets the record count to zero, so one failure
 * ends the walk for good. The views handed out point into the object's own buffer.
 */
#include "Extractor/vyrmExtractComponent/store/language/CompiledFile.h"

#include <algorithm>

#include "common/strings/Strings.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

constexpr std::string_view kScrambleKey = OVEX_SCRAMBLE_KEY;
static_assert(kScrambleKey.size() == 64, "OVEX_SCRAMBLE_KEY must have 64 characters");

constexpr std::size_t kLongestScrambledWord = 66;
constexpr std::size_t kCutWordLength = 65;
constexpr std::size_t kFieldSize = 4;

}  // namespace

std::string applyScrambleKey(std::string_view bytes) {
    std::string result(bytes);
    for (std::size_t i = 0; i < std::min(result.size(), kScrambleKey.size()); ++i)
        result[i] ^= kScrambleKey[i];
    return result;
}

std::string unscrambleWord(std::string_view bytes) {
    // 66 bytes pass whole, but 67 are cut to 65. The key reaches the first 64 bytes only; later
    // ones stay as they are.
    const std::string word =
        applyScrambleKey(bytes.size() > kLongestScrambledWord ? bytes.substr(0, kCutWordLength) : bytes);
    return std::string(upToZero(word));
}

CompiledFile::CompiledFile(const std::string& path) : data_(platform::readFile(path).value_or("")) {
    if (const auto header = take(2 * kFieldSize)) {
        flag_ = readInt32(*header);
        recordsLeft_ = readInt32(header->substr(kFieldSize));
    }
}

std::optional<std::string_view> CompiledFile::beginRecord(std::size_t fixedSize) {
    if (recordsLeft_ <= 0) return std::nullopt;
    --recordsLeft_;
    return take(static_cast<std::int64_t>(fixedSize));
}

std::optional<std::string_view> CompiledFile::take(std::int64_t length) {
    // offset_ never exceeds the size, so this subtraction cannot wrap.
    if (length < 0 || static_cast<std::size_t>(length) > data_.size() - offset_) {
        stop();
        return std::nullopt;
    }
    const std::string_view bytes = std::string_view(data_).substr(offset_, static_cast<std::size_t>(length));
    offset_ += bytes.size();
    return bytes;
}

std::int32_t CompiledFile::readInt32(std::string_view bytes) {
    std::uint32_t value = 0;
    // Goes from the highest byte down: 01 02 00 00 gives 0x0201, which is 513.
    for (std::size_t i = kFieldSize; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(value);
}

}  // namespace OVEX
