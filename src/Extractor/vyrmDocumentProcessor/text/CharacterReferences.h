#pragma once

#include <string>

namespace OVEX {

/// Turns "&eacute;", "&#233;" and "&#xE9;" into single bytes. A reference that has no byte stays, without
/// its ";". In a text that is still UTF-8, where a lone byte would be invalid, references are dropped.
void decodeEntities(std::string& text, int encoding);

/// The byte of a code point above 255 in windows-1252, else in windows-1250, else 0.
unsigned char codePointToSingleByte(int codePoint);

}  // namespace OVEX
