#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/eLang.h"

namespace OVEX {

/// Replaces the contents of `forms` by the inflected forms of `term`, the term itself first, and returns
/// their number. Term and forms are windows-1252 bytes; words are separated by blanks.
///
/// The rules know endings, not words, so they also make forms that do not exist. Terms or words shorter
/// than `minLength` are not inflected (1 stands for the default, 3), and may get no form at all.
/// A language without rules gives no form and a line on standard output. Safe on any thread.
std::size_t flexion(eLang language, const std::string& term, std::vector<std::string>& forms, int minLength);

}  // namespace OVEX
