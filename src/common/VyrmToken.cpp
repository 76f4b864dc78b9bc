/*
 * Fills tokens in place and writes them as XML elements named after their kind.
 */
#include "common/VyrmToken.h"

#include <ostream>

namespace OVEX {
namespace {

/// Most names and lead terms are empty and half of all texts are one blank, which need no call.
void copyInto(std::string& target, std::string_view text) {
    // Clearing first means that the new text must not be a view into the string being filled.
    target.clear();
    if (text.size() == 1) {
        target.push_back(text.front());
    } else if (!text.empty()) {
        target.append(text);
    }
}

}  // namespace

void VyrmToken::assign(TokenKind newKind, std::string_view newText, int newOffset, std::string_view newName,
                       std::string_view newLeadTerm, int newTypeId) {
    typeId = newTypeId;
    kind = newKind;
    copyInto(text, newText);
    copyInto(name, newName);
    copyInto(leadTerm, newLeadTerm);
    // A reused token must not keep its former position, so it returns to -1 until set again.
    position = -1;
    offset = newOffset;
}

const char* tokenKindName(TokenKind kind) {
    switch (kind) {
        case kEndOfText: return "EOF";
        case kWordToken: return "tok";
        case kSeparatorToken: return "sep";
        case kNamedToken: return "var";
        case kEndOfSentence: return "EOS";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // about an enumerator left out above.
    return "unknown";
}

void writeTokenXml(const VyrmToken& token, std::ostream& out) {
    const char* element = tokenKindName(token.kind);
    out << '<' << element;
    if (token.kind == kNamedToken) out << " name=\"" << token.name << '"';
    out << " offset=\"" << token.position << "\">" << token.text << "</" << element << '>';
}

}  // namespace OVEX
