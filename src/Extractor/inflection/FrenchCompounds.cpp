// A French term of three to five words is mostly a head, a link and a tail: "chef du projet". A text may
// put either side in the other number, and the link follows: "chefs du projet", "chef des projets".
//
// Below, x is the head and y the tail as the term gives them; x1 is x switched to its other number, and x2
// is x1 switched again. That is mostly x, but "gaz" comes back as "gas".

#include <initializer_list>
#include <utility>

#include "Extractor/inflection/French.h"
#include "Extractor/inflection/WordTables.h"
#include "common/encoding/CharClassTable.h"
#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::string_view kA = "à"_w;
constexpr std::string_view kALa = "à la"_w;
constexpr std::string_view kFrenchPrepositions[] = {"des", "de", kA, "du", "d'"};

/// Words that change number together.
struct Phrase {
    Words words;
    /// A rule applied to one of the words when this phrase was made by switching.
    bool applied = false;

    bool operator==(const Phrase& other) const { return words == other.words; }
};

/// The words from `first` up to, but without, `last`.
Phrase slice(const Words& words, std::size_t first, std::size_t last) {
    return {Words(words.begin() + first, words.begin() + last)};
}

Phrase from(const Words& words, std::size_t first) { return slice(words, first, words.size()); }

bool startsWithVowel(const Phrase& phrase) {
    const std::string& word = phrase.words.front();
    return !word.empty() && CharClassTable::instance().isVowel(word.front());
}

/// The two sides of a link, in both numbers, and the forms that are made of them.
struct Compound {
    /// `rest` follows every form unchanged.
    Compound(FlexionContext& context, Phrase head, Phrase tail, Phrase rest = {})
        : x(std::move(head)), y(std::move(tail)), ctx_(context), rest_(std::move(rest)) {
        x1 = switched(x);
        x2 = switched(x1);
        y1 = switched(y);
        y2 = switched(y1);
        headChanged = x1 != x;
        tailChanged = y1 != y;
    }

    Phrase switched(const Phrase& phrase) const {
        Phrase other{phrase.words};
        for (std::string& word : other.words) other.applied |= inflectFrenchWord(word, ctx_.minLength);
        return other;
    }

    /// Adds one form for each link.
    void add(const Phrase& head, std::initializer_list<std::string_view> links, const Phrase& tail) const {
        Words words = head.words;
        words.emplace_back();
        words.insert(words.end(), tail.words.begin(), tail.words.end());
        words.insert(words.end(), rest_.words.begin(), rest_.words.end());
        addFormWithWord(ctx_, std::move(words), head.words.size(), links);
    }

    /// Adds the other numbers: one link goes with the tail as given, the other with the switched tail.
    void addChanged(std::string_view link, std::string_view switchedLink) const {
        if (tailChanged) {
            add(x1, {link}, y);
            add(x1, {switchedLink}, y1);
        }
        if (headChanged) add(x, {switchedLink}, y1);
    }

    Phrase x, x1, x2;
    Phrase y, y1, y2;
    bool headChanged;
    bool tailChanged;

private:
    FlexionContext& ctx_;
    Phrase rest_;
};

/// "chef du projet": the forms with the tail in the singular.
void addDuForms(const Compound& c) {
    c.add(c.x, {"du", "d'un"}, c.y);
    c.add(c.x1, {"du", "d'un"}, c.y);
}

/// "chef des projets", made from "chef du projet".
void addPluralOfDu(const Compound& c) {
    c.add(c.x1, {"des"}, c.y1);
    c.add(c.x2, {"des"}, c.y1);
}

/// "parc des expositions", "salle des fêtes"
void addDesForms(const Compound& c) {
    if (startsWithVowel(c.y1)) {
        c.add(c.x, {"de l'"}, c.y1);
        c.add(c.x1, {"de l'"}, c.y1);
        c.add(c.x, {"d'"}, c.y);
        c.add(c.x1, {"d'"}, c.y);
        c.addChanged("des", "d'");
        return;
    }
    c.add(c.x, {"des", "de"}, c.y);
    c.add(c.x, {"de", "du", "d'un"}, c.y1);
    c.add(c.x1, {"de", "du", "d'un"}, c.y1);
    c.add(c.x1, {"des", "de"}, c.y);
}

/// "pomme de terre", "jus de fruits"
void addDeForms(const Compound& c) {
    if (!endsWithPluralLetter(c.y.words.back())) return c.addChanged("de", "des");
    c.add(c.x1, {"des"}, c.y);
    c.add(c.x, {"des"}, c.y);
    c.addChanged("de", "de");
}

/// "coup d'oeil", "chiffre d'affaires"
void addElidedDeForms(const Compound& c) {
    if (!endsWithPluralLetter(c.y.words.back())) {
        c.add(c.x1, {"d'"}, c.y1);
        c.add(c.x, {"d'"}, c.y);
        c.addChanged("d'", "des");
        return;
    }
    c.add(c.x1, {"d'"}, c.y);
    c.add(c.x, {"d'"}, c.y1);
    if (c.tailChanged) {
        c.add(c.x1, {"d'"}, c.y1);
        c.add(c.x1, {"des"}, c.y);
    }
    if (c.headChanged) c.add(c.x, {"des"}, c.y);
}

/// "verre d'une eau", "chef d'un projet pilote"
void addIndefiniteForms(const Compound& c, std::string_view article) {
    const std::string_view de = startsWithVowel(c.y) ? "d'" : "de";
    c.add(c.x, {de, article}, c.y);
    c.add(c.x, {de, "des"}, c.y1);
    if (!c.x1.applied) return;
    c.add(c.x1, {de, "des"}, c.y1);
    c.add(c.x1, {de, article}, c.y2);
}

/// "salle de la mairie"
void addDeLaForms(const Compound& c) {
    c.add(c.x, {"de la", "de", "d'une"}, c.y);
    if (!c.x1.applied) return;
    c.add(c.x1, {"de la", "de", "d'une"}, c.y);
    if (!c.y1.applied) return;
    c.add(c.x1, {"de", "des"}, c.y1);
    c.add(c.x2, {"de", "des"}, c.y1);
}

/// "livre de l'élève", "chef d'un projet"
void addSingularArticleForms(const Compound& c, std::initializer_list<std::string_view> links) {
    c.add(c.x, links, c.y);
    if (c.y1.applied) c.add(c.x, {"des"}, c.y1);
    if (!c.x1.applied) return;
    c.add(c.x1, {"des"}, c.y1);
    if (c.y2.applied) c.add(c.x1, links, c.y2);
}

/// "chef d'orchestre célèbre"
void addElidedDeTwoWordForms(const Compound& c) {
    c.add(c.x, {"de l'", "d'"}, c.y);
    c.add(c.x1, {"de l'", "d'"}, c.y);
    if (c.y1.applied) c.add(c.x1, {"des", "d'"}, c.y1);
    if (c.x2.applied) c.add(c.x2, {"des", "d'"}, c.y1);
}

/// "tarte à la crème"
void addALaForms(const Compound& c) {
    c.add(c.x, {kALa, "de", "de la", "d'une"}, c.y);
    c.add(c.x, {"aux"}, c.y1);
    if (!c.x1.applied) return;
    c.add(c.x1, {kALa, "de", "de la", "d'une"}, c.y2);
    c.add(c.x1, {"aux"}, c.switched(c.y2));
}

/// "salle des fêtes municipales", "jus de fruits rouges"
void addPluralTwoWordForms(const Compound& c) {
    c.add(c.x, {"de", "des"}, c.y);
    c.add(c.x, {"de"}, c.y1);
    c.add(c.x1, {"de"}, c.y1);
    c.add(c.x1, {"de", "des"}, c.y);
}

/// "pomme de terre nouvelle"
void addSingularTwoWordForms(const Compound& c) {
    c.add(c.x, {"de", "des"}, c.y1);
    c.add(c.x1, {"des", "de"}, c.y1);
    c.add(c.x1, {"de"}, c.y);
}

/// The article that opens the tail becomes part of the link.
Compound withoutArticle(Compound c) {
    c.y = from(c.y.words, 1);
    c.y1 = from(c.y1.words, 1);
    return c;
}

/// Any head and tail around a preposition: "grand prix de formule".
void addPrepositionForms(const Compound& c, const std::string& preposition) {
    const std::string& article = c.y.words.front();
    const bool hasArticle = article == "la" || article == "l'";
    const bool isPlural = endsWithPluralLetter(c.y.words.back());

    if (preposition == "des") return c.addChanged("des", "de");
    if (preposition == "du") return c.addChanged("du", "des");
    if (preposition == "d'") return addElidedDeForms(c);
    if (preposition == kA && hasArticle)
        return withoutArticle(c).addChanged(preposition + ' ' + article, "aux");
    if (preposition == kA) return c.addChanged(kA, kA);

    if (!isPlural && article != "la") c.add(c.x, {"de"}, c.y1);
    if (hasArticle) return withoutArticle(c).addChanged("de", "des");
    if (isPlural) return c.addChanged("des", "de");
    c.addChanged("de", "des");
}

void inflectAroundPreposition(FlexionContext& ctx, const Words& words) {
    for (const std::size_t at : {1, 2, 0}) {
        if (isListed(kFrenchPrepositions, words[at])) {
            return addPrepositionForms({ctx, slice(words, 0, at), from(words, at + 1)}, words[at]);
        }
    }
    addWithEveryWordSwitched(ctx, words);
}

/// Four or five words that fit none of the patterns of their length. A fifth word changes only under the
/// last, general rule.
void inflectFrenchCompound(FlexionContext& ctx, const Words& words) {
    const auto withTailFrom = [&](std::size_t first) {
        return Compound(ctx, slice(words, 0, 1), slice(words, first, 4), from(words, 4));
    };
    const bool isDe = words[1] == "de" && words[2] != "la";

    if (words[1] == kA && words[2] == "la") {
        addALaForms(withTailFrom(3));
    } else if (words[1] == "du") {
        const Compound c = withTailFrom(2);
        addDuForms(c);
        if (c.y1.applied) addPluralOfDu(c);
    } else if (words[1] == "des" || (isDe && endsWithPluralLetter(words.back()))) {
        addPluralTwoWordForms(withTailFrom(2));
    } else if (isDe) {
        addSingularTwoWordForms(withTailFrom(2));
    } else {
        inflectAroundPreposition(ctx, words);
    }
}

/// The forms with the last word switched, then with the head as well.
void addWithTailThenHeadSwitched(const Compound& c, std::string_view link) {
    c.add(c.x, {link}, c.y1);
    c.add(c.x1, {link}, c.y1);
}

}  // namespace

void inflectFrenchThreeWords(FlexionContext& ctx, const Words& words) {
    const Compound c(ctx, slice(words, 0, 1), slice(words, 2, 3), from(words, 3));
    std::string link = words[1];
    if (link == "des") return addDesForms(c);
    if (link == "de") return addDeForms(c);
    if (link == "d'") return addElidedDeForms(c);
    if (link == "du") {
        addDuForms(c);
        addPluralOfDu(c);
        return;
    }
    inflectFrenchWord(link, ctx.minLength);
    c.add(c.x1, {link}, c.y1);
}

void inflectFrenchFourWords(FlexionContext& ctx, const Words& words) {
    const std::string link = words[1] + ' ' + words[2];
    const Compound c(ctx, slice(words, 0, 1), from(words, 3));
    if (link == "d' une") return addIndefiniteForms(c, "d'une");
    if (link == "de la") return addDeLaForms(c);
    if (link == "de l'") return addSingularArticleForms(c, {"de l'", "d'"});
    if (link == "d' un") return addSingularArticleForms(c, {"d'un", "du"});
    if (words[1] == "d'") return addElidedDeTwoWordForms({ctx, c.x, from(words, 2)});
    inflectFrenchCompound(ctx, words);
}

void inflectFrenchFiveWords(FlexionContext& ctx, const Words& words) {
    if (words[2] == "une" || (words[1] == "d'" && words[2] == "un")) {
        addIndefiniteForms({ctx, slice(words, 0, 1), from(words, 3)}, "d'" + words[2]);
    } else if (isListed(kFrenchPrepositions, words[1]) && isListed(kFrenchPrepositions, words[3])) {
        // "chef de service de garde"
        inflectFrenchThreeWords(ctx, words);
        if (words[3] == "d'" || words[3] == "de") {
            addWithTailThenHeadSwitched({ctx, slice(words, 0, 1), from(words, 4)},
                                        join(slice(words, 1, 4).words, " "));
        }
    } else {
        inflectFrenchCompound(ctx, words);
        if (words[2] == kA && words[3] == "un") {
            addWithTailThenHeadSwitched({ctx, slice(words, 0, 2), from(words, 4)}, "aux");
        }
    }
}

}  // namespace OVEX
