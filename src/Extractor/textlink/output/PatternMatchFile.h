#pragma once

namespace OVEX {

class PtnMatcherOutput;
class VyrmDico;

/// Closes the pattern-matcher output and rewrites its file with lead terms and their types in place of the
/// matched terms; the file as it was written stays beside it with the suffix ".old". Does nothing when the
/// output is not open on a file. Both files take their places only whole, the copy first: whatever fails,
/// and whatever other rewrite runs at once, the written file is whole at its name or beside it.
void rewriteWithLeadTerms(const VyrmDico& dico, PtnMatcherOutput& output);

/// The same, unless the resource asks for speed. Meant for the indexer's destructor, once grouping is over.
void rewritePatternMatchFile(VyrmDico& dico, PtnMatcherOutput& output) noexcept;

}  // namespace OVEX
