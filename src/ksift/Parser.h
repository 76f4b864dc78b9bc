#pragma once

#include <span>

#include "ksift/Lexer.h"
#include "ksift/Nfa.h"

namespace KSIFT {

inline constexpr int kMaxRepeatCount = 1000;
inline constexpr int kMaxNesting = 500;

/// Builds the automaton of one line. Throws SyntaxError, also for a line beyond the limits above.
Nfa parse(std::span<const Token> tokens);

}  // namespace KSIFT
