#pragma once

namespace OVEX {

class Document;
class IDocumentProcessorItem;
class LanguageDictionnaryParser;
class ParseProgress;
class PosPatternSet;
class VyrmDico;

// The two analyses of a document's text. Each fills the document's record, which the caller has reset for
// the item, and may run on many threads at once, each with a record of its own.

/// Extraction: cuts the item's text into terms by the patterns and counts them in the dictionary, which
/// gains the new ones. A text shorter than `minLength` is left alone.
///
/// With `indexOccurrences` the terms are also counted in the record, and the document, which the
/// caller has begun in the pattern output, is ended there on every path. With `buildSentences` the
/// text-link patterns are applied. Throws CException 0 when the progress is cancelled.
void analyzeText(Document& document, VyrmDico& dico, ParseProgress& progress, int thread,
                 IDocumentProcessorItem& item, LanguageDictionnaryParser& parser,
                 const PosPatternSet& patterns, unsigned minLength, bool indexOccurrences,
                 bool buildSentences);

/// Indexing: counts the dictionary's concepts in the item's text, segment by segment. The pattern output
/// is left to the caller.
void analyzeIndexText(Document& document, VyrmDico& dico, ParseProgress& progress, int thread,
                      IDocumentProcessorItem& item, bool applyTla);

}  // namespace OVEX
