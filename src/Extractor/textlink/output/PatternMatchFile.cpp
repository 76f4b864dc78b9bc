#include "Extractor/textlink/output/PatternMatchFile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

#include "Extractor/textlink/output/PtnMatcherOutput.h"
#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "common/encoding/EncodingConverter.h"
#include "common/strings/Strings.h"
#include "platform/FileSystem.h"
#include "platform/ReplacedFiles.h"
#include "vyrcore/IVyrmResource.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX {
namespace {

/// The document, the segment and the relation.
constexpr std::size_t kNumbersPerRow = 3;

class LineRewriter {
public:
    LineRewriter(const VyrmDico& dico, PtnFormat format, bool japanese)
        : dico_(dico), format_(format), japanese_(japanese) {}

    /// Empty for a line that is dropped.
    std::string rewrite(const std::string& line) {
        if (isXml(format_)) return line + '\n';
        std::vector<std::string> fields = splitString(line, "\t");
        if (fields.empty()) return {};
        const std::size_t end = firstTermField() + 2 * kOutputPairs;
        if (fields.size() >= end && !isLegend(fields)) {
            for (std::size_t i = firstTermField(); i < end; i += 2) rewritePair(fields[i], fields[i + 1]);
        }
        return join(fields, "\t") + '\n';
    }

private:
    std::size_t firstTermField() const {
        if (format_ == PtnFormat::Numbered) return kNumbersPerRow;
        return format_ == PtnFormat::Blocks ? 1 : 0;
    }

    bool isLegend(const std::vector<std::string>& fields) const {
        const auto isNumber = [](const std::string& field) { return trimLeft(field, "-0123456789").empty(); };
        return format_ == PtnFormat::Numbered &&
               !std::all_of(fields.begin(), fields.begin() + kNumbersPerRow, isNumber);
    }

    void rewritePair(std::string& termField, std::string& typeField) {
        if (typeField == kNullField) return;
        const std::string text =
            japanese_ ? converter_.toShiftJis(kUtf8Name, termField) : converter_.utf8ToDefault(termField);
        const VyrmConcept* term = dico_.findTerm(text);
        if (!term && !japanese_) term = dico_.findPseudoTerm(text);
        const char* lead = term ? term->getLeadTerm() : nullptr;
        if (!lead) return;
        const char* encoding = japanese_ ? kShiftJisName : kDefaultEncodingName;
        termField = converter_.toUtf8(encoding, lead);
        typeField = converter_.toUtf8(encoding, term->getTypeName());
    }

    const VyrmDico& dico_;
    PtnFormat format_;
    bool japanese_;
    EncodingConverter converter_;
};

bool writeRewritten(std::string_view written, const std::string& path, LineRewriter& rewriter) {
    std::ofstream out(path, std::ios::binary);
    for (std::string_view rest = written; out && !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        out << rewriter.rewrite(std::string(rest.substr(0, end)));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    out.close();
    return !out.fail();
}

/// The written file goes beside, as PATH.old, before the rewritten one takes its place, and both are new
/// files of this rewrite's own until then: whenever the rewrite fails or meets another one, the written
/// file is whole at its name or beside it, and no part is left.
void rewriteFile(const std::string& path, LineRewriter rewriter) {
    // The engine wrote the file, but the user named it: a pipe or a device there is left alone.
    const std::optional<std::string> written = platform::readFile(path);
    if (!written) return;
    platform::ReplacedFiles files;
    if (platform::writeFile(files.add(path + ".old"), *written) &&
        writeRewritten(*written, files.add(path), rewriter)) {
        (void)files.commit();
    }
}

}  // namespace

void rewriteWithLeadTerms(const VyrmDico& dico, PtnMatcherOutput& output) {
    const std::string path = output.getFileName();
    if (!platform::isFile(path)) return;
    output.close();
    const bool japanese = dico.getProject()->getResource()->getLanguage() == kJapanese;
    rewriteFile(path, LineRewriter(dico, output.getFormat(), japanese));
}

void rewritePatternMatchFile(VyrmDico& dico, PtnMatcherOutput& output) noexcept {
    try {
        if (output.isOpen() && !dico.getProject()->getResource()->isOptimiseSpeed()) {
            rewriteWithLeadTerms(dico, output);
        }
    } catch (...) {
        // Nobody is left to tell, and the file as it was written is still whole.
    }
}

}  // namespace OVEX
