#pragma once

namespace OVEX {

class Document;
class IDocumentProcessorItem;
class LanguageDictionnaryParser;
class ParseProgress;
class PosPatternSet;
struct PassContext;
class VyrmDico;

// The two analyses of a document's text. Each fills the document's record, which the caller has reset for
// the item, and may run on many threads at once, each with a record of its own.

/// Extraction: cuts the item's text into terms by the patterns and counts them in the dictionary, which
/// gains the new ones. A text shorter than the pass's minimum is left alone.
///
/// In one-pass mode the terms are also counted in the record, and the document, which the caller has
/// begun in the pattern output, is ended there on every path; the text-link patterns are then applied
/// when the pass applies them. Throws CException 0 when the progress is cancelled.
void analyzeText(Document& document, VyrmDico& dico, ParseProgress& progress, int thread,
                 IDocumentProcessorItem& item, LanguageDictionnaryParser& parser,
                 const PosPatternSet& patterns, const PassContext& context);

/// Indexing: counts the dictionary's concepts in the item's text, segment by segment, and applies the
/// text-link patterns when the pass applies them. The pattern output is left to the caller.
void analyzeIndexText(Document& document, VyrmDico& dico, ParseProgress& progress, int thread,
                      IDocumentProcessorItem& item, const PassContext& context);

}  // namespace OVEX
