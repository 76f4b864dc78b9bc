#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace OVEX {

enum TokenKind : int {
    kEndOfText = -1,
    kWordToken = 1,
    kSeparatorToken = 2,
    kNamedToken = 3,  ///< A typed term, or a mark such as "SEP".
    kEndOfSentence = 4,
};

/// One word, separator or term of a sentence.
struct VyrmToken {
    /// Makes this a token that is not placed yet, reusing the room of its strings.
    void assign(TokenKind newKind, std::string_view newText, int newOffset, std::string_view newName = {},
                std::string_view newLeadTerm = {}, int newTypeId = -1) {
        typeId = newTypeId;
        kind = newKind;
        copyInto(text, newText);
        copyInto(name, newName);
        copyInto(leadTerm, newLeadTerm);
        position = -1;
        offset = newOffset;
    }

    const std::string& getLeadTermOrText() const { return leadTerm.empty() ? text : leadTerm; }

    int typeId = -1;
    TokenKind kind = kEndOfText;
    std::string text;
    std::string name;  ///< Of a named token.
    std::string leadTerm;
    int position = -1;  ///< In the sentence's matching text; -1 until placed.
    int offset = 0;     ///< In the document.
    int index = 0;      ///< Among the sentence's tokens.

private:
    /// Most names and lead terms are empty and half of all texts are one blank, which need no call.
    static void copyInto(std::string& target, std::string_view source) {
        target.clear();
        if (source.size() == 1) {
            target.push_back(source.front());
        } else if (!source.empty()) {
            target.append(source);
        }
    }
};

const char* tokenKindName(TokenKind kind);

/// Writes the token as one element, for tracing. The text is not escaped.
void writeTokenXml(const VyrmToken& token, std::ostream& out);

}  // namespace OVEX
