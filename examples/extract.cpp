// usage: extract RESOURCES INPUT OUTDIR
//
// The smallest real caller of the engine. RESOURCES is a resource directory or a text-model file, INPUT a
// folder or a file. The results go to OUTDIR/concepts.tsv and OUTDIR/relations.tsv, in UTF-8 and with the
// most frequent first; OUTDIR is never read as input, even inside INPUT.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/CException.h"
#include "common/ICallback.h"
#include "platform/FileSystem.h"
#include "platform/ReplacedFiles.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrMine.h"
#include "vyrcore/IVyrmConceptIterator.h"
#include "vyrcore/IVyrmIndexedRelationsIterator.h"
#include "vyrcore/IVyrmPseudoTermsIterator.h"
#include "vyrcore/IVyrmPseudoTypesIterator.h"
#include "vyrcore/IVyrmResource.h"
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
        // Extraction refuses again the documents that preprocessing refused; each is named once.
        if (message.code == kSkippedDocument && !skipped_.insert(message.text).second) return;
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

    static constexpr int kSkippedDocument = 1188;

    bool onTerminal_;
    bool lineOpen_ = false;
    int phase_ = 0;
    std::unordered_set<std::string> skipped_;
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

/// Says why `path` cannot be written, right after a call that failed.
std::runtime_error cannotWrite(const fs::path& path) {
    return std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
}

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

/// The lines of a table, in UTF-8 and one after another in a single buffer, each with the number that
/// ranks it.
class Table {
public:
    /// Adds a line of the given parts: texts in the engine's encoding, characters and counts.
    template <class... Parts>
    void add(std::uint64_t occurrences, const Parts&... parts) {
        const std::size_t start = text_.size();
        text_.resize(start + (room(parts) + ...));
        char* end = text_.data() + start;
        ((end = put(end, parts)), ...);
        text_.resize(static_cast<std::size_t>(end - text_.data()));
        if (!isPlainAscii(std::string_view(text_).substr(start))) {
            const std::string converted = toUtf8(text_.substr(start));
            text_.replace(start, std::string::npos, converted);
        }
        text_ += '\n';
        lines_.push_back({occurrences, start, text_.size() - start});
    }

    /// Writes the header, then the lines, the most frequent first and those of equal rank in the order
    /// in which they were added, to `part`, which stands for `path`.
    void write(const std::string& part, const fs::path& path, const std::string& header) {
        rank();
        std::ofstream file(part, std::ios::binary);
        std::string chunk = header + '\n';
        chunk.reserve(kChunkSize + chunk.size());
        for (const Line& line : lines_) {
            chunk.append(text_, line.start, line.size);
            if (chunk.size() >= kChunkSize) flush(file, chunk);
        }
        flush(file, chunk);
        file.close();
        if (!file) throw cannotWrite(path);
    }

private:
    struct Line {
        std::uint64_t occurrences;
        std::size_t start;
        std::size_t size;  ///< with the line end
    };

    /// Lines go to the file in pieces of about this size, which stay in the cache.
    static constexpr std::size_t kChunkSize = std::size_t{64} << 10;

    static void flush(std::ofstream& file, std::string& chunk) {
        file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        chunk.clear();
    }

    /// Orders the lines the highest rank first, and those of equal rank as they were: a radix sort on
    /// the rank's bytes from the lowest, which keeps the order of equal digits at every pass.
    void rank() {
        std::uint64_t highest = 0;
        for (const Line& line : lines_) highest = std::max(highest, line.occurrences);
        std::vector<Line> sorted(lines_.size());
        for (unsigned shift = 0; shift < 64 && (highest >> shift) != 0; shift += 8) {
            const auto bucket = [shift](const Line& line) {
                return 0xFF - ((line.occurrences >> shift) & 0xFF);
            };
            std::array<std::size_t, 0x100> next{};
            for (const Line& line : lines_) ++next[bucket(line)];
            std::exclusive_scan(next.begin(), next.end(), next.begin(), std::size_t{0});
            for (const Line& line : lines_) sorted[next[bucket(line)]++] = line;
            lines_.swap(sorted);
        }
    }

    static constexpr std::size_t kMostDigits = std::numeric_limits<std::uint64_t>::digits10 + 1;

    static std::size_t room(std::string_view part) { return part.size(); }
    static std::size_t room(char) { return 1; }
    static std::size_t room(std::uint64_t) { return kMostDigits; }

    static char* put(char* out, std::string_view part) { return std::copy(part.begin(), part.end(), out); }
    static char* put(char* out, char part) {
        *out = part;
        return out + 1;
    }
    static char* put(char* out, std::uint64_t count) {
        return std::to_chars(out, out + kMostDigits, count).ptr;
    }

    /// Text that needs no conversion to UTF-8; a zero byte does, as it ends a message's text.
    static bool isPlainAscii(std::string_view text) {
        // Looks at every byte, without a branch for each, which the compiler turns into vector code.
        bool plain = true;
        for (const char byte : text) plain &= static_cast<unsigned char>(byte - 1) < 0x7F;
        return plain;
    }

    std::string text_;
    std::vector<Line> lines_;
};

/// The results of a run, which take the place of the earlier ones only whole and together: the two tables,
/// and the engine's text-link file, which the engine writes in a work folder of this run's own. Whatever
/// runs at once, and however a run fails or is stopped, OUTDIR holds the files of one run.
class Results {
public:
    /// Finds out before the analysis whether `folder` takes files.
    explicit Results(fs::path folder) : folder_(std::move(folder)) {
        if (platform::pathExists(folder_) && !platform::isFolder(folder_))
            throw std::runtime_error("OUTDIR " + folder_.string() + " is not a folder");
        if (!platform::createFolders(folder_)) throw cannotWrite(folder_);
        workFolder_ = files_.addScratchFolder(folder_);
        if (workFolder_.empty()) throw cannotWrite(folder_);
    }

    /// Where the engine writes, with its final separator.
    std::string workFolder() const { return workFolder_ + '/'; }

    void write(Table& table, const std::string& name, const std::string& header) {
        const fs::path path = folder_ / name;
        table.write(files_.add(path), path, header);
    }

    /// Takes the file that the engine wrote under `name` into the set, with the copy that it keeps of what
    /// it first wrote when it has rewritten the file; none when the engine wrote none.
    void takeEngineFile(const std::string& name) {
        for (const std::string& written : {name, name + ".old"}) {
            const std::string made = workFolder() + written;
            if (platform::isFile(made) && !files_.adopt(made, folder_ / written))
                throw cannotWrite(folder_ / written);
        }
    }

    void putInPlace() {
        if (!files_.commit()) throw cannotWrite(folder_);
    }

private:
    fs::path folder_;
    platform::ReplacedFiles files_;
    std::string workFolder_;
};

/// Adds the documents of `input`, a folder or a file, but none of the results folder, wherever the walk of
/// the folders meets it.
void addDocuments(IVyrMine& engine, const fs::path& input, const fs::path& output) {
    if (platform::fileInfo(input).id == platform::fileInfo(output).id)
        throw std::runtime_error("OUTDIR must not be INPUT");
    engine.getDocumentProcessor()->passOverFolder(output);
    engine.addDirectory(input);
}

void analyze(IVyrMine& engine, const fs::path& resources, const fs::path& input, const Results& results,
             const fs::path& output) {
    engine.setWorkDir(results.workFolder());
    if (fs::is_directory(resources))
        engine.loadNativeResources(resources / "", resources / "", "");
    else
        engine.loadResourcesFromFile(resources);
    addDocuments(engine, input, output);
    // The resource's file rules (extensions, excluded folders, dates) apply here; extraction reads only
    // the documents that they admit.
    engine.preprocessDocuments();
    engine.extractDocuments();
    engine.group();
    engine.indexDocuments(false);
}

/// A term's type name, asked of the engine once for each type.
class TypeNames {
public:
    std::string_view of(const VyrmConcept& term) {
        const auto [entry, added] = names_.try_emplace(term.getTypeId());
        if (added) entry->second = term.getTypeName();
        return entry->second;
    }

private:
    std::unordered_map<int, std::string_view> names_;
};

/// A row of concepts.tsv for a lead term that documents hold. The words of the resources are concepts
/// too, whether or not a document holds them.
void addConcept(Table& concepts, const VyrmConcept& lead, TypeNames& types) {
    const auto occurrences = static_cast<std::uint64_t>(lead.getIdxGroupedCounter());
    if (occurrences == 0) return;
    concepts.add(occurrences, lead.getSurface(), '\t', types.of(lead), '\t', occurrences, '\t',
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
            for (const auto& slot : kept.slots) slotTerms_.push_back(slot.first);
            mostSlots_ = std::max(mostSlots_, relation.getNbSlots());
        });
        std::sort(slotTerms_.begin(), slotTerms_.end());
        slotTerms_.erase(std::unique(slotTerms_.begin(), slotTerms_.end()), slotTerms_.end());
        for (const int term : slotTerms_) mayFillSlot_.set(filterBit(term));
    }

    /// Names a term by its lead term, or by its own form when none leads it. Of terms with one id, the
    /// last one noted names the slots.
    void noteTerm(const VyrmConcept& term) {
        const int id = term.getId();
        if (!mayFillSlot_.test(filterBit(id)) ||
            !std::binary_search(slotTerms_.begin(), slotTerms_.end(), id))
            return;
        terms_[id] = term.getLeadTerm() ? term.getLeadTerm() : term.getForm();
    }

    /// Once every term is noted, pseudo terms last.
    void write(IVyrMine& engine, Results& results) const {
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
        results.write(rows, "relations.tsv", header);
    }

private:
    struct Relation {
        std::vector<std::pair<int, int>> slots;  ///< term and type ids
        std::uint64_t occurrences;
    };

    std::vector<Relation> relations_;
    int mostSlots_ = 2;
    /// Few terms fill a slot, and the walk over the terms looks up every one: most are turned away by a
    /// bit of the filter, the others by a search of the sorted ids.
    static constexpr std::size_t kFilterBits = std::size_t{1} << 16;
    static std::size_t filterBit(int term) { return static_cast<unsigned>(term) % kFilterBits; }
    std::bitset<kFilterBits> mayFillSlot_;
    std::vector<int> slotTerms_;
    std::unordered_map<int, const char*> terms_;
};

void writeTables(IVyrMine& engine, Results& results) {
    Relations relations(engine);
    Table concepts;
    TypeNames types;
    // One walk serves both tables: the lead terms are the terms, of all but the excluded kind, that lead.
    walk(engine.createConceptIterator(true), [&](const VyrmConcept& term) {
        relations.noteTerm(term);
        if (term.getMatchType() != kMatchExcludedTerm && term.isTermLeader())
            addConcept(concepts, term, types);
    });
    walk(engine.createPseudoTermsIterator(), [&](const VyrmConcept& term) { relations.noteTerm(term); });

    results.write(concepts, "concepts.tsv", "term\ttype\toccurrences\tdocuments");
    relations.write(engine, results);
}

/// Runs the engine and puts its results in place. The engine ends its text-link file as it goes away, so
/// it goes before the results are put in place.
void run(ICallback& console, const fs::path& resources, const fs::path& input, const fs::path& output) {
    for (const fs::path& path : {resources, input})
        if (!fs::exists(path)) throw std::runtime_error(path.string() + " does not exist");
    Results results(output);
    std::unique_ptr<IVyrMine> engine{VyrMineFactory::createVyrMine(console, 0)};
    analyze(*engine, resources, input, results, output);
    writeTables(*engine, results);
    const std::string textLinks = engine->getResource()->getTlaOutputFile();
    engine.reset();
    results.takeEngineFile(textLinks);
    results.putInPlace();
}

}  // namespace

constexpr const char* kUsage =
    "usage: extract RESOURCES INPUT OUTDIR\n"
    "\n"
    "Finds the concepts of the documents of INPUT, a folder or a file, and the relations between them, with\n"
    "the resources of RESOURCES, a resource directory or a text-model file. Writes them to\n"
    "OUTDIR/concepts.tsv and OUTDIR/relations.tsv, the most frequent first; OUTDIR is never read as input.\n"
    "OMP_NUM_THREADS sets the number of threads.\n";

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 4) {
        std::cerr << kUsage;
        return 2;
    }
    // A run that is stopped leaves the earlier results, and none of its own.
    platform::removePartsOnInterrupt();
    Console console(::isatty(STDERR_FILENO) == 1);
    // The libraries print a few remarks themselves, which belong with the progress.
    RemarksBuffer remarks(console);
    std::streambuf* const output = std::cout.rdbuf(&remarks);
    int status = 1;
    try {
        run(console, argv[1], argv[2], argv[3]);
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
