#pragma once

#include <string>
#include <string_view>

#include "ksift/ksift.h"

namespace KSIFT::test {

/// A pattern text and its handle.
struct CompiledText {
    explicit CompiledText(const std::string& text, int flags = kKsiftFoldCase,
                          OVEX::ICallback* callback = nullptr) {
        handle.flags = flags;
        status = ksiftcomp(&handle, text.c_str(), callback);
    }
    CompiledText(const CompiledText&) = delete;
    ~CompiledText() { ksiftfree(&handle); }

    int run(std::string_view text) {
        return ksiftexec(&handle, text.data(), text.data() + text.size(), &result);
    }

    /// The rule and the text of each link, as in "2:a b/c"; empty without a match.
    std::string find(std::string_view text) {
        if (run(text) == 0) return "";
        std::string found = std::to_string(result.order);
        for (const KsiftMatchItem& item : result.items) {
            found += &item == &result.items.front() ? ':' : '/';
            found.append(item.begin, item.end);
        }
        return found;
    }

    /// The element of each word of the last match, as in "1223".
    std::string elements() const {
        std::string numbers;
        for (const KsiftWordItem& word : result.items.front().words) numbers += std::to_string(word.element);
        return numbers;
    }

    KsiftHandle handle{};
    KsiftResult result;
    int status;
};

}  // namespace KSIFT::test
