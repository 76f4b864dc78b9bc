// Checks the cutting of runs into terms, as the words come, against a model that holds the whole run and
// tries every choice of parts of speech, in order, and keeps the first of the longest that spell a pattern.

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "Extractor/vyrmExtractComponent/store/language/PosPatternSet.h"
#include "Extractor/vyrmIndexComponent/analysis/WordRun.h"
#include "common/strings/Strings.h"
#include "support/Repeated.h"

namespace OVEX::test {
namespace {

/// The words' codes as the run tries them, and the end of their forms.
struct TaggedWord {
    std::string codes;
    char firstCode = 0;
    bool capitalized = false;
    const char* ending = "";  // an apostrophe, or a possessive

    std::string tried() const {
        return (firstCode ? std::string(1, firstCode) : "") + codes + (capitalized ? "Z" : "");
    }
    std::string form(std::size_t number) const { return "w" + std::to_string(number) + ending; }
};

/// The words of a piece: each form begins with the one "w".
std::size_t wordsIn(std::string_view piece) { return std::ranges::count(piece, 'w'); }

/// A term as its form, a plain word in parentheses. The run must hand out each piece as soon as the words
/// after it reach as far as the longest pattern.
std::string cut(const PosPatternSet& patterns, const std::vector<TaggedWord>& words) {
    std::vector<std::string> forms;
    std::vector<std::string> pieces;
    const auto take = [&](const WordRun::Piece& piece) {
        pieces.push_back(piece.isTerm ? std::string(piece.form) : "(" + std::string(piece.form) + ")");
    };
    WordRun run(patterns);
    std::size_t handed = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        forms.push_back(words[i].form(i));
        run.add({.form = forms.back(),
                 .codes = words[i].codes,
                 .firstCode = words[i].firstCode,
                 .capitalized = words[i].capitalized},
                take);
        for (; handed < pieces.size(); ++handed) {
            EXPECT_EQ(pieces[handed].find("w" + std::to_string(i + 1)), std::string::npos) << "too late";
        }
        const std::size_t waiting =
            i + 1 -
            std::accumulate(pieces.begin(), pieces.end(), std::size_t{0},
                            [](std::size_t sum, const std::string& piece) { return sum + wordsIn(piece); });
        EXPECT_LT(waiting, std::max<std::size_t>(patterns.getLongestPattern(), 1)) << "kept too long";
    }
    run.cut(take);
    return join(pieces, ",");
}

std::set<std::string> spelled(const std::vector<std::string>& patterns) {
    std::set<std::string> all;
    for (const std::string& pattern : patterns) {
        std::vector<std::string> strings{""};
        for (const char code : pattern) {
            std::vector<std::string> longer;
            for (const std::string& string : strings) {
                for (const char each : code == 'm' ? std::string("un") : std::string(1, code))
                    longer.push_back(string + each);
            }
            strings = std::move(longer);
        }
        all.insert(strings.begin(), strings.end());
    }
    return all;
}

class Model {
public:
    Model(const std::vector<std::string>& patterns, const std::vector<TaggedWord>& words)
        : patterns_(spelled(patterns)), words_(words) {
        for (const std::string& pattern : patterns_) mostCodes_ = std::max(mostCodes_, pattern.size());
    }

    std::string cut() {
        std::vector<std::string> pieces;
        for (std::size_t head = 0; head < words_.size();) {
            longest_.clear();
            tryFrom(head);
            const bool plain =
                longest_.empty() || (longest_ == "Z" && words_[head].tried().find('u') == std::string::npos);
            const std::size_t length = plain ? 1 : longest_.size();
            pieces.push_back(plain ? "(" + words_[head].form(head) + ")" : termOf(head, length));
            head += length;
        }
        return join(pieces, ",");
    }

private:
    /// The forms joined by blanks, but after an apostrophe, and without a final possessive.
    std::string termOf(std::size_t head, std::size_t length) const {
        std::string term;
        for (std::size_t i = head; i < head + length; ++i) {
            if (!term.empty() && !term.ends_with('\'')) term += ' ';
            term += words_[i].form(i);
        }
        if (term.ends_with('\'')) term.pop_back();
        if (term.ends_with("'s")) term.resize(term.size() - 2);
        return term;
    }

    void tryFrom(std::size_t next) {
        if (patterns_.contains(path_) && path_.size() > longest_.size()) longest_ = path_;
        // No pattern is longer than the longest that spells one.
        if (next == words_.size() || path_.size() == mostCodes_) return;
        for (const char code : words_[next].tried()) {
            path_ += code;
            tryFrom(next + 1);
            path_.pop_back();
        }
    }

    std::set<std::string> patterns_;
    std::size_t mostCodes_ = 0;
    std::vector<TaggedWord> words_;
    std::string path_;
    std::string longest_;
};

TEST(WordRun, CutsTheFirstOfTheLongestPatterns) {
    std::mt19937 random(11);
    const auto below = [&](int bound) { return static_cast<int>(random() % bound); };
    const auto codes = [&](std::string_view alphabet, int most) {
        std::string text;
        for (int count = 1 + below(most); count > 0; --count) text += alphabet[below(alphabet.size())];
        return text;
    };
    int terms = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> patterns;
        PosPatternSet set;
        for (int count = 1 + below(6); count > 0; --count) {
            patterns.push_back(codes("aunZpm", 4));
            set.addPattern(patterns.back());
        }
        // Some runs are long enough for the cut words to be let go.
        std::vector<TaggedWord> words(1 + below(round % 20 == 0 ? 400 : 7));
        for (TaggedWord& word : words) {
            static constexpr const char* kEndings[] = {"", "", "", "", "", "'", "'s"};
            word = {codes("aunZp", 3), below(4) ? '\0' : 'n', below(4) == 0, kEndings[below(7)]};
        }
        const std::string expected = Model(patterns, words).cut();
        ASSERT_EQ(cut(set, words), expected) << join(patterns, " ");
        terms += static_cast<int>(std::count(expected.begin(), expected.end(), ' '));
    }
    EXPECT_GT(terms, 1500);
}

TEST(WordRun, LongRunsAndRepeatedCodesTakeNoTimeAndNoStack) {
    PosPatternSet patterns;
    ASSERT_TRUE(patterns.addPattern(std::string(12, 'n')));
    EXPECT_EQ(cut(patterns, std::vector<TaggedWord>(12, {"nnnnnnnnn"})),
              "w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11");

    constexpr std::size_t kLong = 200'000;
    ASSERT_TRUE(patterns.addPattern(std::string(kLong, 'n')));
    const std::string pieces = cut(patterns, std::vector<TaggedWord>(kLong + 1, {"n"}));
    EXPECT_EQ(std::count(pieces.begin(), pieces.end(), ','), 1);
    EXPECT_TRUE(pieces.ends_with(",(w200000)"));
}

}  // namespace
}  // namespace OVEX::test
