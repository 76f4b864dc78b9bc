/*
 * Checks the queries and updates of a text model: lists of terms, concepts and type ids, retiring
 * and renumbering terms, rules in categories, the order of groups and the index. Most term tests
 * share the model built by termModel(), whose ids are chosen so that each rule has an item to pick
 * and one to leave out. Queries give their results through containers passed by the caller, and
 * some of these add to what is already there. Updates change the objects in place and are checked
 * by id or in the written XML.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ModelText.h"

namespace OVEX::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// The concept among the lead terms is there to be passed over.
PlexaML termModel() {
    // Terms 10 and 20 have the same form, with two spaces, but different types. Followers 11 and
    // 13 name lead 10, while 12 names 99, which is a concept and so leads nothing. Type id 5 is
    // declared twice and type 6 not at all, which shows what a lookup does with duplicates and
    // gaps.
    return documentOf(R"(
        <types><type id='5' name='City'/><type id='5' name='Twin'/></types>
        <textModel>
          <lexGroup role='XT_LEAD_TERMS' type='5'><tm id='10' f='new  york'/><ct id='99'/></lexGroup>
          <lexGroup role='XT_FOLLOW_TERMS' type='7'>
            <tm id='11' f='york city' l='10'/><tm id='12' f='stray' l='99'/><tm id='13' f='ny' l='10'/>
          </lexGroup>
          <lexGroup role='XT_LEAD_TERMS' type='6'><tm id='20' f='new  york'/></lexGroup>
          <lexGroup role='TLA_PSEUDO_TERM' type='8'><tm id='30' f='very'/></lexGroup>
          <lexGroup elem='ct'><ct id='1' ts='3 12 15 12'/><ct id='2' ts='1 2'/></lexGroup>
        </textModel>)");
}

std::vector<std::pair<int, int>> idsAndTypes(const TypedTerms& terms) {
    std::vector<std::pair<int, int>> ids;
    for (const auto& [term, type] : terms) ids.emplace_back(term->getID(), type);
    return ids;
}

std::string taxonomy(const std::string& content) {
    return "<lexGroup role='TAXONOMY' elem='category'><category>" + content + "</category></lexGroup>";
}

TEST(TextModel, ListsEachLeadTermBeforeItsFollowers) {
    // The document is a temporary. The shared pointer keeps the model alive once it is gone.
    const auto model = termModel().getTextModel();
    TypedTerms terms;
    model->getLeadFollowTerms(terms);
    // Adds to the list that the call before has filled, so term 30 comes last. Each type is that
    // of the term's own group: followers carry 7, not the 5 of their lead. Term 12 is absent
    // because its lead is not a term.
    model->getPseudoTerms(terms);
    EXPECT_THAT(idsAndTypes(terms),
                ElementsAre(Pair(10, 5), Pair(11, 7), Pair(13, 7), Pair(20, 6), Pair(30, 8)));
    // Unlike the two calls above, this one empties the list it is given.
    model->findTermsHavingLeadTerm(10, terms);
    EXPECT_TRUE(terms.empty());
}

TEST(TextModel, GathersFormsWordsCountsAndTypes) {
    const PlexaML document = termModel();
    const auto model = document.getTextModel();
    std::set<std::string> forms;
    // Forms are kept as written, with both spaces, and the form shared by terms 10 and 20 appears
    // once.
    model->getLeadTermAndPseudoTermForms(forms);
    EXPECT_THAT(forms, ElementsAre("new  york", "very"));

    std::set<std::string> words;
    // Lead and follower forms are split at spaces, and the double space gives no empty word. The
    // pseudo term is left out.
    model->getTermTokens(words);
    EXPECT_THAT(words, ElementsAre("city", "new", "ny", "stray", "york"));
    // The forms are added to the five words already in the set, and the result is the size of the
    // whole set: 5 + 1 = 6.
    EXPECT_EQ(model->getPseudoTermForms(words), 6);

    // The start value of -1 would show up if one of the four were left unset.
    std::vector<int> counts(4, -1);
    model->getTermCounts(counts[0], counts[1], counts[2], counts[3]);
    EXPECT_THAT(counts, ElementsAre(3, 3, 1, 0));

    std::map<int, boost::shared_ptr<Type_>> types;
    // Of the two types with id 5 the first is taken. Term 20 still gets an entry, with a null
    // pointer, because its type 6 is not declared, so callers have to expect null.
    model->getTermTypeMap(document, types);
    EXPECT_THAT(types, ElementsAre(Pair(10, document.typeContainers[0]->types[0]), Pair(20, nullptr)));
}

TEST(TextModel, FindsALeadTermOfAnotherType) {
    const auto model = termModel().getTextModel();
    model->loadLeadTermsInMap();
    // The type passed in is the one to avoid: with 5 the search gives term 20, with 6 it gives
    // term 10. Type 0 rules out neither, and then term 20 is found.
    for (const auto& [type, id] : {std::pair{5, 20}, {6, 10}, {0, 20}}) {
        boost::shared_ptr<Term_> term;
        model->findLeadTermByForm("new  york", type, term);
        EXPECT_EQ(term->getID(), id);
    }
}

TEST(TextModel, RetiresAndRenumbersTerms) {
    PlexaML document = termModel();
    const auto model = document.getTextModel();
    // Follower 11 is above the limit but stays, because its lead 10 is not. Pseudo terms are
    // retired by the same limit, as term 30 shows.
    model->orphanizeLeadTermsHavingIdGreaterThan(10);
    for (const auto& [id, extracted] :
         {std::pair{"t10", true}, {"t11", true}, {"t20", false}, {"t30", false}}) {
        EXPECT_EQ(find<Term_>(document, id)->getXtr(), extracted) << id;
    }

    std::vector<int> ids;
    model->getConceptsHavingLeadTermIdGreaterThan(10, ids);
    EXPECT_THAT(ids, ElementsAre(1));

    ConceptsWithGroups changed;
    // Term 12 gets the new id 9 at both places in concept 1, so its list 3 12 15 12 becomes 3 9 15
    // 9. The concept comes with the group that holds it.
    model->getConceptsHavingTermWithNewType({{12, 9}}, changed);
    ASSERT_THAT(changed, ElementsAre(Pair(find<Concept_>(document, "c1"), model->lexGroups.back())));
    EXPECT_THAT(changed[0].first->termIds, ElementsAre(3, 9, 15, 9));
}

TEST(TextModel, RenumbersARuleUpToItsFirstDanglingOperand) {
    // A type outside the first set, a concept inside the second, or a term above 4 without a new
    // id is dangling. Renumbering stops there: with y7 in the middle, t3 before it becomes t30 and
    // t5 after it stays. Direct operands come before nested rules, so a dangling t6 at the end
    // still keeps the nested t3 from being changed.
    const std::pair<std::string, std::string> cases[] = {
        {"<td t='3'/><yd y='7'/><td t='5'/>", "<td t='t30'/><yd y='y7'/><td t='t5'/>"},
        {"<yd y='2'/><cd c='1'/><td t='4'/><td t='5'/>", "<td t='t4'/><td t='t50'/>"},
        {"<cd c='8'/><td t='3'/>", "<td t='t3'/>"},
        {"<descriptors><td t='3'/></descriptors><td t='6'/>", "<td t='t3'/>"},
        {"<descriptors><td t='3'/></descriptors><sd/>", "<td t='t30'/>"},
    };
    for (const auto& [rule, renumbered] : cases) {
        const PlexaML document = modelOf(taxonomy("<descriptors>" + rule + "</descriptors>"));
        document.getTextModel()->orphanizeDescriptors({2}, {8}, 4, {{3, 30}, {5, 50}});
        EXPECT_THAT(contentOf(document), HasSubstr(renumbered)) << rule;
    }
}

TEST(TextModel, RuleQueriesSkipSubCategories) {
    const PlexaML document = documentOf(
        "<types><type id='1' name='A'/><type id='1' name='B'/><type id='4' name='C'/></types><textModel>" +
        taxonomy("<descriptors><descriptors><yd y='1'/><yd y='2'/></descriptors><yd y='2'/><yd "
                 "y='3'/></descriptors>"
                 "<category><descriptors op='TL'><yd y='4'/></descriptors></category>") +
        "</textModel>");
    // The list is added to, without duplicates: 3 is already there, 2 comes from the outer rule
    // and then 1 from the nested one. Type 4 occurs only in a sub-category and is passed over.
    std::vector<int> ids{3};
    document.getTextModel()->getTypeIDsInCategories(ids);
    EXPECT_THAT(ids, ElementsAre(3, 2, 1));
    std::set<std::string> names;
    document.getTextModel()->getTypeNamesInCategories(document, names);
    // Type 1 gives the name of its first declaration, and types 2 and 3 are not declared, so they
    // give none.
    EXPECT_THAT(names, ElementsAre("A"));
    // The TL operator stands only in the sub-category, which is not searched. In the check that
    // follows, it is found as the scope of a top-level rule.
    EXPECT_FALSE(document.getTextModel()->isSequenceOpDefinedInCategories());
    EXPECT_TRUE(
        modelOf(taxonomy("<descriptors scope='TL'/>")).getTextModel()->isSequenceOpDefinedInCategories());
}

TEST(TextModel, SortsTermGroupsFirstByDescendingRole) {
    const auto model = modelOf(
                           "<lexGroup elem='category'/><lexGroup role='TLA_PSEUDO_TERM'/><lexGroup "
                           "elem='ct'/><lexGroup role='XT_LEAD_TERMS'/>")
                           .getTextModel();
    // Copies the pointers in their first order, since sorting rearranges the model's own list.
    const auto groups = model->lexGroups;
    model->sortLexGroups();
    EXPECT_THAT(model->lexGroups, ElementsAre(groups[3], groups[1], groups[2], groups[0]));
}

TEST(TextModel, ClearingTheIndexKeepsTwoCounters) {
    // A model without an index must accept the call as well.
    TextModel_().clearIndex();
    const PlexaML document = modelOf(
        "<index nbDocsTotal='10' nbFiles='1' nbDocsSeen='2' nbSegsSeen='3' nbDocsSkipped='4' "
        "nbDocsUncategorized='5' nbDocsUncategorizable='6'><file/><match/></index>");
    document.getTextModel()->clearIndex();
    EXPECT_THAT(contentOf(document), HasSubstr("<index nbDocsTotal='10' nbDocsSkipped='4'></index>"));
}

TEST(TextModel, AGroupKeepsTheOutputFormsOfAModelThatIsGone) {
    auto model = termModel().getTextModel();
    const auto group = model->lexGroups[0];
    // Only the group is kept once the model is released, so it must hold on to these forms itself
    // and still have them after a merge with an empty group.
    model->setOutputLeadTermsForm({"york"});
    model.reset();
    group->merge(boost::make_shared<lexGroup_>());
    EXPECT_THAT(*group->getOutputLeadTermsForm(), ElementsAre("york"));
}

}  // namespace
}  // namespace OVEX::test
