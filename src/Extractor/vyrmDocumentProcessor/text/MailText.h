#pragma once

#include <string>

namespace OVEX {

/// Removes the traces of mail transport: common quoted-printable codes, the values of two headers, and
/// the entities and table rows of HTML mail.
void cleanMailText(std::string& text);

}  // namespace OVEX
