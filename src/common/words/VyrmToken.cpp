/*
 * Names the token kinds and writes a token as an XML-like element for tracing, with the kind's
 * name as its tag.
 */
#include "common/words/VyrmToken.h"

#include <ostream>

namespace OVEX {

const char* tokenKindName(TokenKind kind) {
    switch (kind) {
        case kEndOfText: return "EOF";
        case kWordToken: return "tok";
        case kSeparatorToken: return "sep";
        case kNamedToken: return "var";
        case kEndOfSentence: return "EOS";
    }
    return "unknown";
}

void writeTokenXml(const VyrmToken& token, std::ostream& out) {
    const char* element = tokenKindName(token.kind);
    out << '<' << element;
    if (token.kind == kNamedToken) out << " name=\"" << token.name << '"';
    // The offset attribute carries position, so it shows -1 for a token not placed yet.
    out << " offset=\"" << token.position << "\">" << token.text << "</" << element << '>';
}

}  // namespace OVEX
