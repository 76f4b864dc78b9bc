// Every candidate term of every document is looked up here, and most have been seen before. The
// forms are spread over shards, each an open-addressed table that is read without a lock: a slot is
// written once, and a table that has been outgrown stays allocated for the readers still in it. A
// reader that misses takes the shard's lock and looks again.
#include "Extractor/vyrmExtractComponent/store/ExtractedConceptsManager.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <utility>

#include "Extractor/vyrmExtractComponent/store/DocumentCounts.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "common/threads/BriefLock.h"
#include "common/threads/CacheLine.h"

namespace OVEX {
namespace {

constexpr std::size_t kShardCount = 64;
constexpr std::size_t kFirstTableSize = 16;

/// What every look-up of the form reads. Its tally, which the threads write at each occurrence, lies
/// apart: on the same cache line it would be fetched back from the last writer at every look-up.
struct Entry {
    Entry(std::size_t formHash, VyrmConcept* newTerm, int typeId, int documentNumber, CandidateTally& counts)
        : hash(formHash), term(newTerm), askedTypeId(typeId), firstDocument(documentNumber), tally(counts) {}

    const std::size_t hash;
    VyrmConcept* const term;
    int askedTypeId;  ///< what the first document said, before a missing type was assigned
    SharedValue<int> firstDocument;
    CandidateTally& tally;
};

class Table {
public:
    explicit Table(std::size_t size) : slots_(size) {}

    std::size_t size() const { return slots_.size(); }

    Entry* find(std::size_t hash, std::string_view form) const {
        for (std::size_t slot = hash;; ++slot) {
            Entry* entry = slots_[wrap(slot)].load(std::memory_order_acquire);
            if (entry == nullptr || (entry->hash == hash && entry->term->getSurface() == form)) return entry;
        }
    }

    void insert(Entry& entry) {
        std::size_t slot = entry.hash;
        while (slots_[wrap(slot)].load(std::memory_order_relaxed) != nullptr) ++slot;
        slots_[wrap(slot)].store(&entry, std::memory_order_release);
    }

private:
    std::size_t wrap(std::size_t slot) const { return slot & (slots_.size() - 1); }

    std::vector<std::atomic<Entry*>> slots_;  ///< a power of two, at most half full
};

int resolveType(const VyrmDico& dico, std::string_view form, int typeId) {
    return typeId == kNoTypeId ? dico.findTypeId(form) : typeId;
}

}  // namespace

class ExtractedConceptsManager::Shard {
public:
    Entry& getOrCreate(VyrmDico& dico, std::size_t hash, std::string_view form, int typeId,
                       int documentNumber) {
        Entry* entry = find(hash, form);
        if (entry != nullptr && entry->firstDocument.get() <= documentNumber) return *entry;

        const std::lock_guard lock(mutex_);
        if (entry == nullptr) entry = find(hash, form);
        if (entry == nullptr) {
            VyrmConcept* term =
                dico.createConcept(kindOfTerm(typeId), std::string(form), resolveType(dico, form, typeId));
            Table& table = makeRoom();
            Entry& made = entries_.emplace_back(hash, term, typeId, documentNumber, tallies_.emplace_back());
            table.insert(made);
            return made;
        }
        if (documentNumber < entry->firstDocument.get()) {
            entry->firstDocument.set(documentNumber);
            if (std::exchange(entry->askedTypeId, typeId) != typeId) {
                entry->term->setMatchType(kindOfTerm(typeId));
                entry->term->setTypeId(resolveType(dico, form, typeId));
            }
        }
        return *entry;
    }

    const std::deque<Entry>& entries() const { return entries_; }
    std::deque<Entry>& entries() { return entries_; }

private:
    Entry* find(std::size_t hash, std::string_view form) const {
        const Table* table = table_.load(std::memory_order_acquire);
        return table != nullptr ? table->find(hash, form) : nullptr;
    }

    /// The table, with room for one more entry.
    Table& makeRoom() {
        if (tables_.empty() || 2 * entries_.size() >= tables_.back().size()) {
            Table& table = tables_.emplace_back(std::max(kFirstTableSize, 4 * entries_.size()));
            for (Entry& entry : entries_) table.insert(entry);
            table_.store(&table, std::memory_order_release);
        }
        return tables_.back();
    }

    // Readers touch only this pointer; taking the lock must not evict it from their caches.
    alignas(kCacheLineSize) std::atomic<const Table*> table_{nullptr};
    alignas(kCacheLineSize) BriefLock mutex_;
    std::deque<Table> tables_;
    std::deque<Entry> entries_;
    std::deque<CandidateTally> tallies_;
};

ExtractedConceptsManager::ExtractedConceptsManager() { clear(); }

ExtractedConceptsManager::~ExtractedConceptsManager() = default;

ExtractedConceptsManager::Found ExtractedConceptsManager::find(VyrmDico& dico, std::string_view form,
                                                               int typeId, int documentNumber) {
    if (VyrmConcept* known = dico.findTermOfTypes567(form)) return {known, nullptr};
    const std::size_t hash = std::hash<std::string_view>{}(form);
    Entry& entry =
        shards_[hash % kShardCount].getOrCreate(dico, hash / kShardCount, form, typeId, documentNumber);
    return {entry.term, &entry.tally};
}

void ExtractedConceptsManager::settleCounts(DocumentCounts& documents, int threads) {
    bool excludedMet = false;
#pragma omp parallel for num_threads(threads) schedule(dynamic) reduction(|| : excludedMet)
    for (std::size_t shard = 0; shard < kShardCount; ++shard) {
        for (Entry& entry : shards_[shard].entries()) {
            const int occurrences = entry.tally.occurrences.exchange(0, std::memory_order_relaxed);
            const int documentCount = entry.tally.documents.exchange(0, std::memory_order_relaxed);
            VyrmConcept& term = *entry.term;
            if (term.getTypeId() == kAntiLinkTypeId) {
                excludedMet = excludedMet || documentCount > 0;
                continue;
            }
            term.incrementXtrCounter(occurrences);
            term.setDocumentCounter(term.getDocumentCounter() + documentCount);
            term.setDocumentGroupedCounter(static_cast<int>(term.getDocumentGroupedCounter()) +
                                           documentCount);
        }
    }
    if (excludedMet)
        documents.dropKept([](const VyrmConcept& term) { return term.getTypeId() == kAntiLinkTypeId; });
}

std::vector<VyrmConcept*> ExtractedConceptsManager::getConcepts(int threads) const {
    // Put in place by first byte, shard by shard on many threads; the forms of one first byte can then be
    // sorted by themselves, and fit the cache.
    constexpr std::size_t kFirstBytes = 256;
    const auto firstByte = [](const Entry& entry) {
        return static_cast<unsigned char>(entry.term->getSurface()[0]);
    };
    std::vector<std::array<std::size_t, kFirstBytes>> places(kShardCount);
    std::array<std::size_t, kFirstBytes + 1> byteStarts{};
    // Allocated here, so that no exception can leave the threads.
    std::size_t count = 0;
    for (std::size_t shard = 0; shard < kShardCount; ++shard) count += shards_[shard].entries().size();
    std::vector<VyrmConcept*> sorted(count);
#pragma omp parallel num_threads(threads)
    {
#pragma omp for schedule(dynamic)
        for (std::size_t shard = 0; shard < kShardCount; ++shard) {
            places[shard].fill(0);
            for (const Entry& entry : shards_[shard].entries()) ++places[shard][firstByte(entry)];
        }
#pragma omp single
        {
            // From counts to the place of each shard's first form of each first byte.
            std::size_t next = 0;
            for (std::size_t byte = 0; byte < kFirstBytes; ++byte) {
                byteStarts[byte] = next;
                for (std::array<std::size_t, kFirstBytes>& shardPlaces : places)
                    next += std::exchange(shardPlaces[byte], next);
            }
            byteStarts[kFirstBytes] = next;
        }
#pragma omp for schedule(dynamic)
        for (std::size_t shard = 0; shard < kShardCount; ++shard) {
            for (const Entry& entry : shards_[shard].entries())
                sorted[places[shard][firstByte(entry)]++] = entry.term;
        }
#pragma omp for schedule(dynamic)
        for (std::size_t byte = 0; byte < kFirstBytes; ++byte) {
            std::sort(
                sorted.begin() + byteStarts[byte], sorted.begin() + byteStarts[byte + 1],
                [](const VyrmConcept* a, const VyrmConcept* b) { return a->getSurface() < b->getSurface(); });
        }
    }
    return sorted;
}

void ExtractedConceptsManager::clear() { shards_ = std::make_unique<Shard[]>(kShardCount); }

}  // namespace OVEX
