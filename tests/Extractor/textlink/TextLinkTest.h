#pragma once

#include <gmock/gmock.h>

#include "Extractor/textlink/patterns/TlaPatternSet.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "common/strings/Strings.h"
#include "support/NativeResourceBuilder.h"
#include "support/ProjectStandIn.h"
#include "support/TextLinkPatterns.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX::test {

/// A native resource with a text-link file, a dictionary, and the pattern set compiled from them.
struct TextLinkTest : testing::Test {
    void addSet(const std::string& name) { ini += "[" + name + "]\n"; }

    void addMacro(const std::string& name, const std::string& value) {
        ini += "[macro]\nname=" + name + "\nvalue=" + value + "\n";
    }

    /// `type` is "list" for words and "tag" for a type code.
    void addVariable(const std::string& name, const std::string& type, const std::string& value) {
        ini += "[variable " + name + "]\nname=" + name + "\n";
        ini += "[variable " + name + "/input]\ntype=" + type + "\nvalue=" + value + "\n";
    }

    /// Patterns are named p1, p2 and so on.
    void addPattern(const std::string& value, const std::vector<std::string>& outputs = {"$1\t#1"}) {
        const std::string number = std::to_string(++patternCount);
        ini += "[pattern " + number + "]\nname=p" + number + "\nvalue=" + value + "\n";
        int count = 0;
        for (const std::string& output : outputs)
            ini += "output(" + std::to_string(++count) + ")=" + output + "\n";
    }

    /// Writes the resource, and makes the project and the dictionary, once.
    void prepare() {
        if (project) return;
        resources.file("ptnmatcher.ini", ini).file("TermTypingConf.txt", "J\tJob Title\tjob\tany\t0\t0\n");
        project = std::make_unique<ProjectStandIn>(resources.callback, textLinkPatterns());
        project->loadNativeResources(resources.directory());
        dico = std::make_unique<VyrmDico>(project.get());
    }

    int compile(bool check = false) {
        prepare();
        return patterns.compile(*project->getResource(), *dico, check);
    }

    /// Adds `form` to the dictionary as a follower of `lead`.
    void addTerm(const std::string& form, const std::string& lead, int typeId) {
        VyrmConcept* leader = dico->findOrAddTerm(lead, typeId);
        leader->setLeadTerm(leader, true, true);
        dico->findOrAddTerm(form, kUnknownTypeId)->setLeadTerm(leader, true, true);
    }

    /// Words stand between blanks, with "_" for a blank inside; "ibm/O/big_blue" has a type code and a lead.
    void fill(Sentence& sentence, const std::string& text) const {
        for (std::string word : splitString(text, " ")) {
            replaceAll(word, "_", " ");
            std::vector<std::string> fields = splitString(word, "/");
            fields.resize(3);
            sentence.addWord(fields[0], 0, project->getResource()->getUniqTypeId(fields[1]), fields[2]);
        }
    }

    void match(const std::string& text) {
        Sentence analysed;
        fill(analysed, text);
        hits.clear();
        patterns.prepareSentence(analysed, prepared, 0);
        patterns.matchSentence(prepared, hits, 0);
        // A sentence is only prepared when it may hold a hit.
        std::string matchingText;
        EXPECT_TRUE(hits.empty() || patterns.mayMatch(analysed, matchingText, 0)) << text;
    }

    /// Every output of every hit, without its filling and with "|" for tabs.
    std::vector<std::string> relations(const std::string& text, TermForm terms = TermForm::Lead,
                                       TypeForm types = TypeForm::Name) {
        match(text);
        std::vector<std::string> found;
        for (const PtnMatch& hit : hits) {
            for (const PtnOutputTemplate& output : hit.getPattern().getOutputList()) {
                std::string& relation = found.emplace_back();
                hit.renderOutput(output, relation, terms, types);
                replaceAll(relation, "\tNull\tNull", "");
                replaceAll(relation, "\t", "|");
            }
        }
        return found;
    }

    std::string ini;
    int patternCount = 0;
    NativeResourceBuilder resources;
    std::unique_ptr<ProjectStandIn> project;
    std::unique_ptr<VyrmDico> dico;
    TlaPatternSet patterns;
    SentenceForPtnmatching prepared;
    PtnMatchList hits;
};

}  // namespace OVEX::test
