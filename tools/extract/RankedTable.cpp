#include "tools/extract/RankedTable.h"

#include <array>
#include <fstream>
#include <numeric>

#include "common/StatusMessage.h"

namespace OVEX::tools {
namespace {

/// Lines go to the file in pieces of about this size, which stay in the cache.
constexpr std::size_t kChunkSize = std::size_t{64} << 10;

/// Terms are in the engine's default encoding; a message holds its text as UTF-8.
std::string toUtf8(const std::string& text) {
    return StatusMessage(0, StatusMessage::kInformation, text, "windows-1252").text;
}

/// Text that needs no conversion to UTF-8; a zero byte does, as it ends a message's text.
bool isPlainAscii(std::string_view text) {
    // Looks at every byte, without a branch for each, which the compiler turns into vector code.
    bool plain = true;
    for (const char byte : text) plain &= static_cast<unsigned char>(byte - 1) < 0x7F;
    return plain;
}

void flush(std::ofstream& file, std::string& chunk) {
    file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    chunk.clear();
}

}  // namespace

void RankedTable::endLine(std::uint64_t occurrences, std::size_t start) {
    if (!isPlainAscii(std::string_view(text_).substr(start))) {
        const std::string converted = toUtf8(text_.substr(start));
        text_.replace(start, std::string::npos, converted);
    }
    text_ += '\n';
    lines_.push_back({occurrences, start, text_.size() - start});
}

bool RankedTable::write(const std::string& path, const std::string& header) {
    rank();
    std::ofstream file(path, std::ios::binary);
    std::string chunk = header + '\n';
    chunk.reserve(kChunkSize + chunk.size());
    for (const Line& line : lines_) {
        chunk.append(text_, line.start, line.size);
        if (chunk.size() >= kChunkSize) flush(file, chunk);
    }
    flush(file, chunk);
    file.close();
    return static_cast<bool>(file);
}

/// Orders the lines the highest rank first, and those of equal rank as they were: a radix sort on the
/// rank's bytes from the lowest, which keeps the order of equal digits at every pass.
void RankedTable::rank() {
    std::uint64_t highest = 0;
    for (const Line& line : lines_) highest = std::max(highest, line.occurrences);
    std::vector<Line> sorted(lines_.size());
    for (unsigned shift = 0; shift < 64 && (highest >> shift) != 0; shift += 8) {
        const auto bucket = [shift](const Line& line) { return 0xFF - ((line.occurrences >> shift) & 0xFF); };
        std::array<std::size_t, 0x100> next{};
        for (const Line& line : lines_) ++next[bucket(line)];
        std::exclusive_scan(next.begin(), next.end(), next.begin(), std::size_t{0});
        for (const Line& line : lines_) sorted[next[bucket(line)]++] = line;
        lines_.swap(sorted);
    }
}

}  // namespace OVEX::tools
