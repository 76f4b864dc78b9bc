#include "docfilter/JapaneseEncoding.h"

#include "common/encoding/Encodings.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr int kEucOrShiftJis = 253;
constexpr int kEscape = 0x1B;
constexpr int kEucKanaShift = 0x8E;

constexpr bool within(int byte, int first, int last) { return byte >= first && byte <= last; }
constexpr bool isShiftJisOnlyLead(int byte) { return within(byte, 0x81, 0x9F) && byte != kEucKanaShift; }
constexpr bool isShiftJisOnlyTrail(int byte) { return within(byte, 0x40, 0x7E) || within(byte, 0x80, 0xA0); }
constexpr bool isEucOnlyTrail(int byte) { return within(byte, 0xFD, 0xFE); }
constexpr bool isHalfWidthKana(int byte) { return within(byte, 0xA1, 0xDF); }

/// Each `after...` reads what follows one kind of lead byte, and gives 0 when that tells nothing.
class Detector {
public:
    explicit Detector(std::string_view text) : rest_(upToZero(text)) {}

    int run() {
        bool undecided = false;
        while (!rest_.empty()) {
            const int verdict = judge(take());
            if (verdict == kEucOrShiftJis) {
                undecided = true;
            } else if (verdict != kEncodingUnknown) {
                return verdict;
            }
        }
        return undecided ? kEncodingEucJp : kEncodingUnknown;
    }

private:
    int take() {
        if (rest_.empty()) return 0;
        const auto byte = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

    int judge(int lead) {
        if (lead == kEscape) return afterEscape();
        if (isShiftJisOnlyLead(lead)) return kEncodingShiftJis;
        if (lead == kEucKanaShift) return afterKanaShift();
        if (isHalfWidthKana(lead)) return afterHalfWidthKana();
        if (within(lead, 0xE0, 0xEF)) return afterSharedLead();
        return within(lead, 0xF0, 0xFE) ? kEncodingEucJp : kEncodingUnknown;
    }

    int afterEscape() {
        const int first = take();
        if (first == 'K') return kEncodingIso2022Jp;
        if (first != '$') return kEncodingUnknown;
        const int second = take();
        return second == 'B' || second == '@' ? kEncodingIso2022Jp : kEncodingUnknown;
    }

    int afterKanaShift() {
        const int next = take();
        if (isShiftJisOnlyTrail(next) || within(next, 0xE0, 0xFC)) return kEncodingShiftJis;
        return isHalfWidthKana(next) ? kEucOrShiftJis : 0;
    }

    int afterHalfWidthKana() {
        int next = take();
        if (within(next, 0xF0, 0xFE)) return kEncodingEucJp;
        if (isHalfWidthKana(next)) return kEucOrShiftJis;
        if (next <= 0x9F) return kEncodingShiftJis;
        if (!within(next, 0xE0, 0xEF)) return kEncodingUnknown;
        for (; next >= 0x40; next = take()) {
            if (isShiftJisOnlyLead(next)) return kEncodingShiftJis;
            if (isEucOnlyTrail(next)) return kEncodingEucJp;
        }
        return kEucOrShiftJis;
    }

    int afterSharedLead() {
        const int next = take();
        if (isShiftJisOnlyTrail(next)) return kEncodingShiftJis;
        if (isEucOnlyTrail(next)) return kEncodingEucJp;
        return within(next, 0xA1, 0xFC) ? kEucOrShiftJis : 0;
    }

    std::string_view rest_;
};

}  // namespace

int detectJapaneseEncoding(std::string_view text) { return Detector(text).run(); }

}  // namespace OVEX
