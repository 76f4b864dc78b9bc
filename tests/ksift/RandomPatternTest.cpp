// Checks the automata against a matcher that has none. A pattern is a tree; what remains to be matched is
// a stack of trees; and the next word goes to the leftmost leaf that can take it, a leaf that names the
// word coming before one that takes any.

#include <algorithm>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "CompiledText.h"

namespace KSIFT::test {
namespace {

// word counts for kWord and kNot, leaf for the three kinds without children, least and most for
// kRepeat. Parents keep leaf 0.
struct Node {
    enum Kind { kWord, kAny, kNot, kSequence, kAlternative, kOptional, kStar, kRepeat } kind;
    char word = 0;
    int leaf = 0;  // counts the leaves from the left
    int least = 0;
    int most = 0;
    std::vector<Node> children{};
};

class Generator {
public:
    // Gives 0 to bound - 1; bound must be above 0.
    int below(int bound) { return static_cast<int>(random_() % bound); }

    // Each level lowers depth, and at 0 only a leaf is left, so the recursion ends. The children
    // stand in braces because those are evaluated from left to right; as plain function arguments
    // they could be made in another order, and the leaves would be numbered wrongly.
    Node pattern(int depth) {
        switch (depth == 0 ? 0 : below(7)) {
            case 0:
            case 1: return leaf();
            case 2:
            case 3: return parent(Node::kSequence, {pattern(depth - 1), pattern(depth - 1)});
            case 4: return parent(Node::kAlternative, {pattern(depth - 1), pattern(depth - 1)});
            case 5: return parent(Node::kOptional, {closed(depth - 1)});
            default: return below(2) ? parent(Node::kStar, {closed(depth - 1)}) : repeat();
        }
    }

private:
    static Node parent(Node::Kind kind, std::vector<Node> children) {
        return {kind, 0, 0, 0, 0, std::move(children)};
    }

    Node leaf() {
        // One leaf in eight is @ and one is a negation; the others name a, b or c.
        const int choice = below(8);
        const Node::Kind kind = choice == 0 ? Node::kAny : choice == 1 ? Node::kNot : Node::kWord;
        return {kind, static_cast<char>('a' + below(3)), ++leaves_};
    }

    // A loop at the very end of a repeated group can be entered without the group's start, so these
    // groups end with a leaf.
    Node closed(int depth) { return below(2) ? leaf() : parent(Node::kSequence, {pattern(depth), leaf()}); }

    Node repeat() {
        Node node = parent(Node::kRepeat, {leaf()});
        node.least = below(3);
        // The upper bound is at least 1: with least 0 and nothing added, the pattern says {0,1}.
        node.most = std::max(1, node.least + below(3));
        return node;
    }

    // The fixed seed makes each run produce the same patterns and texts, so a mismatch can be
    // repeated.
    std::mt19937 random_{7};
    int leaves_ = 0;
};

// Every child gets its own parentheses, so the tree decides the grouping and operator precedence
// plays no part.
std::string written(const Node& node) {
    const auto child = [&](int index) { return "(" + written(node.children[index]) + ")"; };
    switch (node.kind) {
        case Node::kWord: return {node.word};
        case Node::kAny: return "@";
        case Node::kNot: return {'!', node.word};
        case Node::kSequence: return child(0) + " " + child(1);
        case Node::kAlternative: return child(0) + "|" + child(1);
        case Node::kOptional: return child(0) + "?";
        case Node::kStar: return child(0) + "*";
        default: return child(0) + "{" + std::to_string(node.least) + "," + std::to_string(node.most) + "}";
    }
}

// repetitions is the number of rounds a kRepeat has already begun.
struct Pending {
    const Node* node;
    int repetitions = 0;
};
using Rest = std::vector<Pending>;

/// The leaves that can come next, each with what remains after it.
struct Choices {
    explicit Choices(const Rest& rest) { collect(rest); }

    void collect(Rest rest) {
        // Nothing is left to match, so the words taken so far are a whole match.
        if (rest.empty()) {
            complete = true;
            return;
        }
        const Pending top = rest.back();
        const Node& node = *top.node;
        rest.pop_back();
        // Works on a copy of the rest, so that each branch of a choice continues on its own.
        const auto with = [&](std::initializer_list<Pending> more) {
            Rest longer = rest;
            longer.insert(longer.end(), more);
            collect(longer);
        };
        switch (node.kind) {
            // The last entry is the top of the stack, so the second child goes in first.
            case Node::kSequence: return with({{&node.children[1]}, {&node.children[0]}});
            case Node::kAlternative: return with({{&node.children[0]}}), with({{&node.children[1]}});
            case Node::kOptional: return with({{&node.children[0]}}), with({});
            // The star goes back under its child to allow another round. This ends only because
            // the child always holds a leaf that takes a word; a child that could match nothing
            // would recurse forever.
            case Node::kStar: return with({top, {&node.children[0]}}), with({});
            case Node::kRepeat:
                // With {1,2}, round 0 can only go on, round 1 can go on or leave, and round 2 can
                // only leave.
                if (top.repetitions < node.most) with({{&node, top.repetitions + 1}, {&node.children[0]}});
                if (top.repetitions >= node.least) with({});
                return;
            default: leaves.emplace_back(&node, rest);
        }
    }

    std::optional<Rest> after(char word) {
        // A leaf inside a loop can be listed twice with different rests. The stable sort keeps
        // those in the order collected, where another round comes before leaving.
        std::stable_sort(leaves.begin(), leaves.end(),
                         [](const auto& a, const auto& b) { return a.first->leaf < b.first->leaf; });
        // The leftmost leaf that names the word decides. If it is a negation the match fails here,
        // even where an @ could have taken the word.
        for (const auto& [leaf, rest] : leaves) {
            if (leaf->kind == Node::kAny || leaf->word != word) continue;
            return leaf->kind == Node::kWord ? std::optional(rest) : std::nullopt;
        }
        // No leaf names the word, so the leftmost @ or negation takes it.
        for (const auto& [leaf, rest] : leaves) {
            if (leaf->kind != Node::kWord) return rest;
        }
        return std::nullopt;
    }

    std::vector<std::pair<const Node*, Rest>> leaves;
    bool complete = false;
};

/// The length of the longest match at the start of `text`, whose words are single letters.
std::size_t longestMatch(const Node& pattern, std::string_view text) {
    std::size_t longest = 0;
    std::optional<Rest> rest = Rest{{&pattern}};
    // Each word is one letter and one blank, hence steps of 2. A match that ends at the word at
    // offset 2 is 3 characters long, such as "a b". Zero means no match, as a pattern that is
    // complete before any word does not count.
    for (std::size_t at = 0; at < text.size(); at += 2) {
        rest = Choices(*rest).after(text[at]);
        if (!rest) break;
        if (Choices(*rest).complete) longest = at + 1;
    }
    return longest;
}

std::string slowFind(const std::vector<Node>& patterns, std::string_view source, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += 2) {
        // A match may only start on a word that one of the two patterns names. The letter x is in
        // neither, so it never starts one.
        if (source.find(text[at]) == source.npos) continue;
        // At the same word the first rule that matches wins, however short its match.
        for (std::size_t rule = 0; rule < patterns.size(); ++rule) {
            if (const std::size_t length = longestMatch(patterns[rule], text.substr(at))) {
                return std::to_string(rule + 1) + ":" + std::string(text.substr(at, length));
            }
        }
    }
    return "";
}

TEST(RandomPatterns, MatchAsTheSlowMatcherDoes) {
    testing::internal::CaptureStdout();
    Generator generator;
    int matches = 0;
    std::string mismatch;
    for (int round = 0; round < 500 && mismatch.empty(); ++round) {
        const std::vector<Node> patterns{generator.pattern(4), generator.pattern(3)};
        const std::string source = written(patterns[0]) + "\n" + written(patterns[1]) + "\n'1'\n'2'";
        CompiledText compiled(source);
        for (int sample = 0; sample < 20; ++sample) {
            std::string text;
            // Up to eight words, each a, b, c or the unknown x.
            for (int count = generator.below(9); count > 0; --count)
                text += {"abcx"[generator.below(4)], ' '};
            const std::string expected = slowFind(patterns, source, text);
            if (compiled.find(text) != expected)
                mismatch = source + "\non " + text + "should give " + expected;
            matches += !expected.empty();
        }
    }
    // gtest prints failures to standard output, so the checks wait until the capture is over.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(mismatch, "");
    // Guards against patterns or texts that hardly ever match, for which agreement would prove
    // little. There are 10,000 samples.
    EXPECT_GT(matches, 3000);
}

}  // namespace
}  // namespace KSIFT::test
