// usage: extract RESOURCES INPUT OUTDIR
//
// The smallest real caller of the engine. RESOURCES is a resource directory or a text-model file, INPUT a
// folder or a file. The results go to OUTDIR/concepts.tsv and OUTDIR/relations.tsv, in UTF-8 and with the
// most frequent first.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/CException.h"
#include "common/ICallback.h"
#include "vyrcore/IVyrMine.h"
#include "vyrcore/IVyrmConceptIterator.h"
#include "vyrcore/IVyrmIndexedRelationsIterator.h"
#include "vyrcore/IVyrmPseudoTermsIterator.h"
#include "vyrcore/IVyrmPseudoTypesIterator.h"
#include "vyrcore/IVyrmTypeIterator.h"
#include "vyrcore/VyrmConcept.h"

namespace {

using namespace OVEX;
namespace fs = std::filesystem;

/// Names each phase as it begins and shows the warnings. On a terminal, a phase's line also shows its
/// percent and is written over as the phase goes on; anything else that is shown starts a line of its own.
class Console : public ICallback {
public:
    explicit Console(bool onTerminal) : onTerminal_(onTerminal) {}
    ~Console() override { endProgressLine(); }

    void reportStatus(const StatusMessage& message) override {
        if (message.subCode == StatusMessage::kProgress) {
            showProgress(message);
        } else if (message.subCode != StatusMessage::kVerbose) {
            endProgressLine();
            std::cerr << "  " << message.text << '\n';
        }
    }
    bool isCancelRequested() override { return false; }

    /// Anything written to standard error from elsewhere must call this first.
    void endProgressLine() {
        if (std::exchange(lineOpen_, false)) std::cerr << '\n';
    }

private:
    void showProgress(const StatusMessage& message) {
        const bool newPhase = std::exchange(phase_, message.code) != message.code;
        if (!onTerminal_) {
            if (newPhase) std::cerr << message.text << '\n';
            return;
        }
        if (newPhase) endProgressLine();
        std::cerr << '\r' << message.text << ' ' << std::setw(3) << message.percent << '%' << std::flush;
        lineOpen_ = true;
    }

    bool onTerminal_;
    bool lineOpen_ = false;
    int phase_ = 0;
};

/// Standard error for the libraries' own remarks, so that they do not land on an open progress line.
class RemarksBuffer : public std::streambuf {
public:
    explicit RemarksBuffer(Console& console) : console_(console) {}

protected:
    int overflow(int character) override {
        if (character == traits_type::eof()) return traits_type::not_eof(character);
        console_.endProgressLine();
        return std::cerr.rdbuf()->sputc(static_cast<char>(character));
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        console_.endProgressLine();
        return std::cerr.rdbuf()->sputn(text, count);
    }

private:
    Console& console_;
};

/// Visits all that one of the engine's iterators yields, and deletes the iterator.
template <class Iterator, class Visit>
void walk(Iterator* iterator, Visit visit) {
    const std::unique_ptr<Iterator> owned{iterator};
    while (owned->hasMore()) visit(*owned->next());
}

/// Terms are in the engine's default encoding; a message holds its text as UTF-8.
std::string toUtf8(const std::string& text) {
    return StatusMessage(0, StatusMessage::kInformation, text, "windows-1252").text;
}

/// The lines of a table, in the engine's encoding and one after another in a single buffer, each with
/// the number that ranks it.
class Table {
public:
    /// Adds a line of the given parts: texts, characters and counts.
    template <class... Parts>
    void add(std::uint64_t occurrences, const Parts&... parts) {
        const std::size_t start = text_.size();
        (append(parts), ...);
        lines_.push_back({occurrences, start, text_.size() - start});
    }

    /// Writes the header, then the lines, the most frequent first and those of equal rank in the order
    /// in which they were added.
    void write(const fs::path& path, const std::string& header) {
        std::stable_sort(lines_.begin(), lines_.end(),
                         [](const Line& a, const Line& b) { return a.occurrences > b.occurrences; });
        std::ofstream file(path, std::ios::binary);
        std::string chunk = header + '\n';
        chunk.reserve(kChunkSize + chunk.size());
        for (const Line& line : lines_) {
            const std::string_view text(text_.data() + line.start, line.size);
            if (isPlainAscii(text)) {
                chunk.append(text);
            } else {
                chunk.append(toUtf8(std::string(text)));
            }
            chunk += '\n';
            if (chunk.size() >= kChunkSize) flush(file, chunk);
        }
        flush(file, chunk);
        file.close();
        if (!file) throw std::runtime_error("cannot write " + path.string());
    }

private:
    struct Line {
        std::uint64_t occurrences;
        std::size_t start;
        std::size_t size;
    };

    /// Lines go to the file in pieces of about this size, which stay in the cache.
    static constexpr std::size_t kChunkSize = std::size_t{64} << 10;

    static void flush(std::ofstream& file, std::string& chunk) {
        file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        chunk.clear();
    }

    void append(std::string_view part) { text_.append(part); }
    void append(char part) { text_ += part; }
    void append(std::uint64_t count) {
        std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> digits;
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), count).ptr;
        text_.append(digits.data(), end);
    }

    /// Text that needs no conversion to UTF-8; a zero byte does, as it ends a message's text.
    static bool isPlainAscii(std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char byte) {
            const auto code = static_cast<unsigned char>(byte);
            return code != 0 && code < 0x80;
        });
    }

    std::string text_;
    std::vector<Line> lines_;
};

void analyze(IVyrMine& engine, const fs::path& resources, const fs::path& input, const fs::path& output) {
    for (const fs::path& path : {resources, input})
        if (!fs::exists(path)) throw std::runtime_error(path.string() + " does not exist");

    engine.setWorkDir(output / "");
    if (fs::is_directory(resources))
        engine.loadNativeResources(resources / "", resources / "", "");
    else
        engine.loadResourcesFromFile(resources);
    engine.addDirectory(input);
    engine.extractDocuments();
    engine.group();
    engine.indexDocuments(false);
}

/// A row of concepts.tsv for a lead term that documents hold. The words of the resources are concepts
/// too, whether or not a document holds them.
void addConcept(Table& concepts, const VyrmConcept& lead) {
    const auto occurrences = static_cast<std::uint64_t>(lead.getIdxGroupedCounter());
    if (occurrences == 0) return;
    concepts.add(occurrences, lead.getSurface(), '\t', lead.getTypeName(), '\t', occurrences, '\t',
                 lead.getDocumentGroupedCounter());
}

/// The relations, read before the terms so that the walk over the terms keeps only the names of those
/// that fill a slot. Relations whose terms have the same lead terms make one row.
class Relations {
public:
    explicit Relations(IVyrMine& engine) {
        walk(engine.createIndexedRelationsIterator(), [&](const VyrmIndexedRelation& relation) {
            Relation& kept = relations_.emplace_back(Relation{{}, relation.getNbOcc()});
            relation.getElsPairs(kept.slots);
            for (const auto& slot : kept.slots) slotTerms_.insert(slot.first);
            mostSlots_ = std::max(mostSlots_, relation.getNbSlots());
        });
    }

    /// Names a term by its lead term, or by its own form when none leads it. Of terms with one id, the
    /// last one noted names the slots.
    void noteTerm(const VyrmConcept& term) {
        if (!slotTerms_.contains(term.getId())) return;
        terms_[term.getId()] = term.getLeadTerm() ? term.getLeadTerm() : term.getForm();
    }

    /// Once every term is noted, pseudo terms last.
    void write(IVyrMine& engine, const fs::path& path) {
        // A slot may hold a pseudo type: one that only a pattern's output names.
        std::unordered_map<int, std::string> types;
        const auto noteType = [&](const auto& type) {
            types[static_cast<int>(type.getId())] = type.getName();
        };
        walk(engine.createTypeIterator(), noteType);
        walk(engine.createPseudoTypesIterator(), noteType);

        std::map<std::string, std::uint64_t> counts;
        for (const Relation& relation : relations_) {
            std::string columns;
            for (const auto& [term, type] : relation.slots)
                columns.append(1, '\t').append(terms_.at(term)).append(1, '\t').append(types[type]);
            counts[columns] += relation.occurrences;
        }
        Table rows;
        for (const auto& [columns, count] : counts) rows.add(count, count, columns);

        std::string header = "occurrences";
        for (int slot = 1; slot <= mostSlots_; ++slot)
            header += "\tterm" + std::to_string(slot) + "\ttype" + std::to_string(slot);
        rows.write(path, header);
    }

private:
    struct Relation {
        std::vector<std::pair<int, int>> slots;  ///< term and type ids
        std::uint64_t occurrences;
    };

    std::vector<Relation> relations_;
    int mostSlots_ = 2;
    std::unordered_set<int> slotTerms_;
    std::unordered_map<int, const char*> terms_;
};

void writeResults(IVyrMine& engine, const fs::path& output) {
    Relations relations(engine);
    Table concepts;
    // One walk serves both tables: the lead terms are the terms, of all but the excluded kind, that lead.
    walk(engine.createConceptIterator(true), [&](const VyrmConcept& term) {
        relations.noteTerm(term);
        if (term.getMatchType() != kMatchExcludedTerm && term.isTermLeader()) addConcept(concepts, term);
    });
    walk(engine.createPseudoTermsIterator(), [&](const VyrmConcept& term) { relations.noteTerm(term); });

    concepts.write(output / "concepts.tsv", "term\ttype\toccurrences\tdocuments");
    relations.write(engine, output / "relations.tsv");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: extract RESOURCES INPUT OUTDIR\n";
        return 2;
    }
    Console console(::isatty(STDERR_FILENO) == 1);
    // The libraries print a few remarks themselves, which belong with the progress.
    RemarksBuffer remarks(console);
    std::streambuf* const output = std::cout.rdbuf(&remarks);
    int status = 1;
    try {
        const std::unique_ptr<IVyrMine> engine{VyrMineFactory::createVyrMine(console, 0)};
        analyze(*engine, argv[1], argv[2], argv[3]);
        writeResults(*engine, argv[3]);
        status = 0;
    } catch (const CException& error) {
        console.endProgressLine();
        std::cerr << "extract: " << error.getFullMessage() << '\n';
    } catch (const std::exception& error) {
        console.endProgressLine();
        std::cerr << "extract: " << error.what() << '\n';
    }
    std::cout.rdbuf(output);
    return status;
}
