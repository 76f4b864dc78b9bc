/*
 * Progress and messages go to the host's callback through send(), which holds a lock belonging to
 * that callback while it reports. The locks sit in one table, keyed by the callback's address and
 * counted by their users. throwIfCancelled sends nothing: it asks the callback and turns a yes
 * into an exception.
 */
#include "common/messages/Reporting.h"

#include <mutex>
#include <unordered_map>

#include "common/encoding/EncodingConverter.h"
#include "common/messages/Messages.h"

namespace OVEX {
namespace {

// Position alone ties a label to its phase, so the tables must keep the order of the Phase codes.
// A table that is too short still compiles and ends in null pointers.
constexpr PhaseLabels kEnglishLabels = {
    "LOAD DATA CACHE",  "PREPROCESSING", "EXTRACTION",        "FORCING",
    "TYPING",           "GROUPING",      "INDEXING",          "GETVIEW",
    "REPOSITORY INDEX", "SCORING",       "CONCEPT MAP INDEX", "DICTIONARY COMPILATION",
    "TLA COMPILATION",
};

constexpr PhaseLabels kFrenchLabels = {
    "Chargement des données",
    "Pré-traitement",
    "Extraction",
    "Ajout des termes forcés",
    "Typage",
    "Regroupement",
    "Indexation",
    "Obtention d'une partie des résultats",
    "Création des index",
    "Affectation des documents dans les categories",
    "Création des liens entre concepts",
    "Compilation du dictionnaire",
    "Compilation du TLA",
};

constexpr PhaseLabels kGermanLabels = {
    "DATENCACHE LADEN", "VORVERARBEITUNG", "EXTRAKTION",         "FORCIEREN",
    "TYPISIEREN",       "GRUPPIEREN",      "INDIZIEREN",         "ANSICHTSABRUF",
    "REPOSITORY-INDEX", "SCORING",         "KONZEPTKARTENINDEX", "WÖRTERBUCHKOMPILIERUNG",
    "TLA-KOMPILATION",
};

constexpr PhaseLabels kSpanishLabels = {
    "CARGAR CACHÉ DE DATOS",
    "PREPROCESANDO",
    "EXTRACCIÓN",
    "FORZANDO",
    "ESCRIBIENDO",
    "AGRUPANDO",
    "INDEXANDO",
    "OBTENER VISTA",
    "ÍNDICE DE REPOSITORIO",
    "PUNTUANDO",
    "ÍNDICE DE MAPA DE CONCEPTOS",
    "COMPILACIÓN DE DICCIONARIO",
    "COMPILACIÓN TLA",
};

constexpr PhaseLabels kItalianLabels = {
    "CARICA CACHE DATI",
    "PRE-ELABORAZIONE",
    "ESTRAZIONE",
    "FORZATURA",
    "DIGITAZIONE",
    "RAGGRUPPAMENTO",
    "INDICIZZAZIONE",
    "GETVIEW",
    "INDICE REPOSITORY",
    "CALCOLO DEL PUNTEGGIO",
    "INDICE MAPPA CONCETTUALE",
    "COMPILAZIONE DEL DIZIONARIO",
    "COMPILAZIONE TLA",
};

constexpr PhaseLabels kJapaneseLabels = {
    "データの取り込み",
    "前処理",
    "抽出",
    "強制語の追加",
    "タイプの識別",
    "再グループ化",
    "インデクセーション",
    "結果の取得",
    "インデックスの作成",
    "カテゴリへのドキュメントの割り当て",
    "CONCEPT MAP INDEX",
    "辞書のコンパイル",
    "TLA コンパイル",
};

/// One lock for each callback that a report is going to, so that separate engines never wait for each
/// other's callbacks. A callback's lock lives while reports to it are under way, and no longer.
class CallbackLocks {
    struct Lock {
        // Recursive, because a callback may drive an engine of its own that reports to it.
        std::recursive_mutex mutex;
        // Counts those who wait for the mutex as well as those who hold it. Guarded by
        // `tableMutex_`, not by `mutex`.
        int users = 0;
    };

public:
    /// Holds the lock of one callback.
    class Hold {
    public:
        Hold(CallbackLocks& locks, const ICallback& callback) : locks_(locks), callback_(callback) {
            // The user is counted before the wait begins, so the entry can't be erased meanwhile.
            // The table's mutex is free again once enter() returns; a slow callback therefore
            // doesn't hold up reports to others.
            lock_ = locks_.enter(callback_);
            lock_->mutex.lock();
        }
        ~Hold() {
            // Unlocking comes first because leave() may destroy the mutex, and a mutex must not be
            // destroyed while it is held.
            lock_->mutex.unlock();
            locks_.leave(callback_);
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        CallbackLocks& locks_;
        const ICallback& callback_;
        Lock* lock_ = nullptr;
    };

private:
    Lock* enter(const ICallback& callback) {
        const std::lock_guard guard(tableMutex_);
        // Creates the entry on first use. The pointer handed out stays valid when other callbacks
        // are added, since an unordered_map doesn't move its elements on rehashing.
        Lock& lock = locks_[&callback];
        ++lock.users;
        return &lock;
    }

    void leave(const ICallback& callback) {
        const std::lock_guard guard(tableMutex_);
        const auto lock = locks_.find(&callback);
        // With two threads reporting, the count goes from 2 to 1 when the first leaves and the
        // entry stays; the second brings it to 0 and removes it.
        if (--lock->second.users == 0) locks_.erase(lock);
    }

    std::mutex tableMutex_;
    std::unordered_map<const ICallback*, Lock> locks_;
};

void send(ICallback& callback, const StatusMessage& message) {
    // Destroyed with the library that holds it, so that unloading a plug-in leaves nothing behind.
    static CallbackLocks locks;
    // Released on leaving the function, also when reportStatus throws.
    const CallbackLocks::Hold hold(locks, callback);
    callback.reportStatus(message);
}

}  // namespace

const PhaseLabels& getPhaseLabels(int uiLanguage) {
    switch (uiLanguage) {
        case kFrench: return kFrenchLabels;
        case kGerman: return kGermanLabels;
        case kSpanish: return kSpanishLabels;
        case kItalian: return kItalianLabels;
        case kJapanese: return kJapaneseLabels;
        default: return kEnglishLabels;
    }
}

void reportProgress(ICallback* callback, Phase phase, int percent) {
    if (!callback) return;
    // The phase must be one of the enum's codes, as the index is not checked: kPhaseForcing is
    // 1903, which gives entry 3, "FORCING".
    const char* label = getPhaseLabels(callback->getUiLanguage())[phase - kPhaseLoadDataCache];
    // The message is built, and its text converted, before send() takes the lock.
    send(*callback, StatusMessage(phase, label, percent, kUtf8Name));
}

void reportMessage(ICallback* callback, int code, StatusMessage::SubCode subCode, const std::string& text,
                   const char* encodingName) {
    // Tested before the message is built, so an unwanted verbose text is not converted.
    if (!callback || (subCode == StatusMessage::kVerbose && !callback->isVerbose())) return;
    send(*callback, StatusMessage(code, subCode, text, encodingName));
}

void throwIfCancelled(ICallback* callback, const char* source, int line) {
    if (callback && callback->isCancelRequested()) throw engineError(kCancelledCode, source, {}, line);
}

}  // namespace OVEX
