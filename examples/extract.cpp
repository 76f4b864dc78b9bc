// usage: extract RESOURCES INPUT OUTDIR
//
// The smallest real caller of the engine. RESOURCES is a resource directory or a text-model file, INPUT a
// folder or a file. The results go to OUTDIR/concepts.tsv and OUTDIR/relations.tsv, in UTF-8 and with the
// most frequent first.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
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

/// One line of a table, and the number that ranks it.
struct Row {
    std::uint64_t occurrences;
    std::string text;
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

std::vector<Row> conceptRows(IVyrMine& engine) {
    std::vector<Row> rows;
    walk(engine.createLeadTermsIterator(), [&](const VyrmConcept& lead) {
        // The words of the resources are concepts too, whether or not a document holds them.
        const auto occurrences = static_cast<std::uint64_t>(lead.getIdxGroupedCounter());
        if (occurrences == 0) return;
        rows.push_back({occurrences, lead.getSurface() + '\t' + lead.getTypeName() + '\t' +
                                         std::to_string(occurrences) + '\t' +
                                         std::to_string(lead.getDocumentGroupedCounter())});
    });
    return rows;
}

/// Relations whose terms have the same lead terms make one row.
std::vector<Row> relationRows(IVyrMine& engine, int& mostSlots) {
    // A slot may hold a pseudo term or a pseudo type: one that only a pattern's output names.
    std::unordered_map<int, const char*> terms;
    const auto noteTerm = [&](const VyrmConcept& term) {
        terms[term.getId()] = term.getLeadTerm() ? term.getLeadTerm() : term.getForm();
    };
    walk(engine.createConceptIterator(true), noteTerm);
    walk(engine.createPseudoTermsIterator(), noteTerm);

    std::unordered_map<int, std::string> types;
    const auto noteType = [&](const auto& type) { types[static_cast<int>(type.getId())] = type.getName(); };
    walk(engine.createTypeIterator(), noteType);
    walk(engine.createPseudoTypesIterator(), noteType);

    std::map<std::string, std::uint64_t> counts;
    walk(engine.createIndexedRelationsIterator(), [&](const VyrmIndexedRelation& relation) {
        std::vector<std::pair<int, int>> slots;
        relation.getElsPairs(slots);
        std::string columns;
        for (const auto& [term, type] : slots)
            columns += '\t' + std::string(terms.at(term)) + '\t' + types[type];
        counts[columns] += relation.getNbOcc();
        mostSlots = std::max(mostSlots, relation.getNbSlots());
    });

    std::vector<Row> rows;
    rows.reserve(counts.size());
    for (const auto& [columns, count] : counts) rows.push_back({count, std::to_string(count) + columns});
    return rows;
}

void writeTable(const fs::path& path, const std::string& header, std::vector<Row> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.occurrences > b.occurrences; });
    std::ofstream file(path, std::ios::binary);
    file << header << '\n';
    for (const Row& row : rows) file << toUtf8(row.text) << '\n';
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void writeResults(IVyrMine& engine, const fs::path& output) {
    writeTable(output / "concepts.tsv", "term\ttype\toccurrences\tdocuments", conceptRows(engine));

    int slots = 2;
    std::vector<Row> relations = relationRows(engine, slots);
    std::string header = "occurrences";
    for (int slot = 1; slot <= slots; ++slot)
        header += "\tterm" + std::to_string(slot) + "\ttype" + std::to_string(slot);
    writeTable(output / "relations.tsv", header, std::move(relations));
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
