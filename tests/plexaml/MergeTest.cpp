/*
 * Checks how one document merges into another, by parsing small XML texts, merging them and
 * comparing the XML written afterwards. Most tests go through expectMerges(), which also demands
 * that the source document stays unchanged. Others call merge() with a single object and its
 * owner, or call the helpers for term groups and definition groups directly. Objects are held
 * through shared pointers, so repeated merges and sources shared between documents are tested as
 * well. Expected texts are parsed and written like the results, so default values and layout
 * cannot cause a difference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ModelText.h"
#include "plexaml/PlexaMLUtil.h"

namespace OVEX::test {
namespace {

using boost::make_shared;
using testing::ElementsAre;

// All but the first field are XML fragments without their parent. `merged` is the complete content
// expected afterwards, so whatever should survive from `existing` has to be repeated there.
struct Case {
    std::string behaviour, existing, incoming, merged;
};

/// The contents of each case stand inside the element `parent`.
void expectMerges(const std::string& parent, const std::vector<Case>& cases) {
    // Both documents get the same parent around the contents, so the parents themselves meet in
    // the merge and the case decides only what happens below them.
    const auto inParent = [&](const std::string& content) {
        return documentOf("<" + parent + ">" + content + "</" + parent + ">");
    };
    for (const auto& [behaviour, existing, incoming, merged] : cases) {
        PlexaML document = inParent(existing);
        const PlexaML other = inParent(incoming);
        // Taken before the merge because the target may come to share objects with `other`. A
        // later change made through the target would then show in `other` too.
        const std::string otherBefore = contentOf(other);
        document.merge(other, false);
        // The expected text takes the same way through reader and writer as the result. A case may
        // therefore leave out attributes that the writer adds on its own.
        EXPECT_EQ(contentOf(document), contentOf(inParent(merged))) << behaviour;
        EXPECT_EQ(contentOf(other), otherBefore) << behaviour;
    }
}

TEST(Merge, LexicalGroups) {
    const std::string terms = "<lexGroup name='g'><tm f='a'/><tm f='b'/></lexGroup>";
    const std::string concepts = "<lexGroup name='g'><ct/></lexGroup>";
    const std::string newer = "<lexGroup name='G' prop='p'><tm f='c'/></lexGroup>";
    const std::string synonyms = "<lexGroup role='SYNONYM_TERMS'><tm/></lexGroup>";
    // Each of the four groups differs from `terms` in one part of the key: type, language, element
    // kind or role. None may count as a match for it.
    const std::string others =
        "<lexGroup name='g' type='1'/><lexGroup name='g' lang='fr'/><lexGroup name='g' elem='ct'/><lexGroup "
        "role='g'/>";
    // Text model, text score and text service all hold lexical groups and must follow the same
    // rules, so the whole table runs once for each.
    for (const char* parent : {"textModel", "textScore", "textService"}) {
        // Names match regardless of case, so `newer`, named G, replaces the group named g in its
        // place. With two such groups only the first goes: terms + terms becomes newer + terms. A
        // group of concepts does not take the incoming terms: a later group of terms gets them,
        // and without one they are lost, not appended. An incoming group without elements clears
        // the existing one but leaves its name g and does not hand over its prop. Synonym groups
        // never match, so they pile up.
        expectMerges(
            parent,
            {
                {"the first match is replaced", terms + terms, newer, newer + terms},
                {"an appended group receives no later ones", "", terms + newer, terms + newer},
                {"a match of other content is passed over", concepts + terms, newer, concepts + newer},
                {"with only such matches it is dropped", concepts, newer, concepts},
                {"an empty group only empties", terms, "<lexGroup name='G' prop='p'/>",
                 "<lexGroup name='g'/>"},
                {"every part of the key counts", terms, others, terms + others},
                {"synonyms are appended", synonyms, synonyms, synonyms + synonyms},
            });
    }
}

TEST(Merge, Services) {
    // A match is updated where it stands and new items go to the end: A=1, c merged with B, a=2
    // gives a=2, c, B. When incoming p and P both land in one existing container, that container
    // ends with b=1 and B=2, while the incoming p must still hold only b=1. Type lists compare as
    // sets, so '1 2' equals '2 1', but '1' and '1 2' are different groups. A matched type takes
    // the new id and code and keeps its used flag.
    expectMerges(
        "textService",
        {
            {"parameters merge by name",
             "<parameters name='P'><param name='A'><val v='1'/></param><param name='c'/></parameters>",
             "<parameters name='p'><param name='B'/><param name='a'><val v='2'/></param></parameters>",
             "<parameters name='p'><param name='a'><val v='2'/></param><param name='c'/><param "
             "name='B'/></parameters>"},
            {"an incoming object that two incoming ones meet in stays as it came", "<parameters name='p'/>",
             "<parameters name='p'><param name='b'><val v='1'/></param></parameters><parameters "
             "name='P'><param name='B'><val v='2'/></param></parameters>",
             "<parameters name='P'><param name='b'><val v='1'/></param><param name='B'><val "
             "v='2'/></param></parameters>"},
            {"reports merge by name", "<report name='r' cpu='1'/>",
             "<report name='R' value='2'/><report name='s'/>",
             "<report name='R' value='2'/><report name='s'/>"},
            {"incoming parameters of one name stay apart",
             "<parameters name='p'><param name='b'/></parameters>",
             "<parameters name='p'><param name='tags'><val v='1'/></param><param name='Tags'/><param "
             "name='B'/><param name='b'><val v='2'/></param></parameters>",
             "<parameters name='p'><param name='b'><val v='2'/></param><param name='tags'><val "
             "v='1'/></param><param name='Tags'/></parameters>"},
            {"definitions are replaced as they come, nested groups merged",
             "<defGroup types='1 2'><def name='z'/><defGroup name='kept'/></defGroup>",
             "<defGroup types='2 1'><def name='x'/><def name='y'/><def name='X'><val "
             "v='3'/></def></defGroup>",
             "<defGroup types='2 1'><def name='x'/><def name='y'/><def name='X'><val v='3'/></def><defGroup "
             "name='kept'/></defGroup>"},
            {"other types make another group", "<defGroup types='1'/>", "<defGroup types='1 2'/>",
             "<defGroup types='1'/><defGroup types='1 2'/>"},
            {"types merge by name, within containers of one role and flag",
             "<types><type id='3' name='person' used='1'/></types>",
             "<types><type id='8' name='New'/><type id='7' name='Person' code='P'/></types><types "
             "userDefined='1'/>",
             "<types><type id='7' name='Person' code='P' used='1'/><type id='8' name='New'/></types><types "
             "userDefined='1'/>"},
        });
}

TEST(Merge, ViewsAndIndexes) {
    // A text model has one view and one index, so there is nothing to append to: a view of another
    // name is ignored. The index keeps its own matches and ignores the incoming file, but its
    // counters are replaced as a set. That is why nbDocsTotal=4 disappears although the incoming
    // index does not state a total.
    expectMerges("textModel", {
                                  {"missing parts are taken", "", "<view name='a'/><index nbFiles='2'/>",
                                   "<view name='a'/><index nbFiles='2'/>"},
                                  {"a view of another name stays", "<view name='a'/>",
                                   "<view name='b'><param/></view>", "<view name='a'/>"},
                                  {"one of the same name merges", "<view name='a'/>",
                                   "<view name='A'><param/></view>", "<view name='A'><param/></view>"},
                                  {"an index takes only counters", "<index nbDocsTotal='4'><match/></index>",
                                   "<index nbDocsSkipped='2'><file/></index>",
                                   "<index nbDocsSkipped='2'><match/></index>"},
                              });
}

// Types are matched by name, so merging changes ids: a goes from 3 to 7 and b from 7 to 9. The new
// id of a is the old id of b, and a group renumbered twice would go from 3 to 7 and on to 9. The
// expected texts show 7 throughout for existing groups.
TEST(Merge, RenumbersEachExistingGroupOnce) {
    const std::string oldTypes = "<types><type id='3' name='a'/><type id='7' name='b'/></types>";
    const std::string newTypes = "<types><type id='7' name='a'/><type id='9' name='b'/></types>";
    const std::string incoming = "<defGroup name='x' types='7'/><defGroup name='y' types='3'/>";
    // Puts the type id in three places: on a lexical group, on a definition group and on a group
    // nested in it. Renumbering has to reach all of them.
    const auto groups = [](const std::string& type) {
        return "<lexGroup type='" + type + "'/><defGroup types='" + type + "'><defGroup types='" + type +
               "'/></defGroup>";
    };
    const auto service = [](const std::string& name, const std::string& content) {
        return "<textService name='" + name + "'>" + content + "</textService>";
    };
    // One service will meet a counterpart and one will not. The types belong to the whole
    // document, so the groups of both must be renumbered.
    PlexaML document = documentOf(oldTypes + service("merged", groups("3")) + service("alone", groups("3")));
    // The name `merged` comes twice, the second time empty, so the existing service is met two
    // times in one merge. This would expose a renumbering done per incoming service.
    const std::string other =
        newTypes + service("merged", incoming) + service("merged", "") + service("new", incoming);
    // Incoming groups already use the new numbering and stay as they are. The group y keeps its
    // type 3, although 3 is an old id that turns into 7 in existing groups.
    const std::string merged = newTypes + service("merged", groups("7") + incoming) +
                               service("alone", groups("7")) + service("new", incoming);
    // In the second round the ids of both sides agree and every incoming group has its match, so
    // nothing may change or be added.
    for (const char* round : {"first", "second"}) {
        document.merge(documentOf(other), false);
        EXPECT_EQ(contentOf(document), contentOf(documentOf(merged))) << round;
    }

    const PlexaML parts = documentOf(newTypes + service("merged", "<defGroup name='x' types='7'/>"));
    const auto& partService = parts.textServices[0];
    // The same outcome is required when the pieces arrive one by one, first as a whole service,
    // then as a bare definition group. The containers in `parts` own both objects and outlive the
    // loop.
    for (const auto& part : ObjectList{partService, partService->defGroups[0]}) {
        document = documentOf(oldTypes + service("merged", groups("3")));
        // The types go in before the part, so the document already has its new numbering when the
        // part arrives.
        document.merge(parts.typeContainers[0], OBJ_NONE);
        document.merge(part, OBJ_NONE);
        // Merging the same object again must neither add a second group x nor move the existing
        // groups from 7 to 9.
        document.merge(part, OBJ_NONE);
        EXPECT_EQ(contentOf(document),
                  contentOf(documentOf(newTypes +
                                       service("merged", groups("7") + "<defGroup name='x' types='7'/>"))));
    }

    // Copies the list of pointers, so the group lives on after the temporary document is gone.
    auto list = documentOf(service("", groups("3"))).textServices[0]->defGroups;
    // The map is a chain, 3 to 7 and 7 to 9. Each id is looked up once, so 3 ends as 7.
    PlexaMLUtil::testDefGroupMerge(make_shared<defGroup_>(), list, {{3, 7}, {7, 9}});
    EXPECT_THAT(list[0]->typeIds, ElementsAre(7));
}

TEST(Merge, ResetKeepsOnlyWhatADefaultDocumentHoldsOfTheExtractor) {
    // These are the parts of the extractor that survive a reset with their content: three
    // parameter containers known by name and the abbreviation group known by its role.
    const std::string settings =
        "<parameters name='extractionsettings'><param/></parameters><parameters "
        "name='languageIdentifierIni'><param/></parameters><parameters "
        "name='languageIdentifierConf'><param/></parameters><lexGroup role='ABBREVIATION'><tm/></lexGroup>";
    // Both services get the same resources, so a difference in the outcome can only come from the
    // service they stand in.
    const std::string resources =
        "<types/><defGroup/><lexGroup/><report/><parameters name='p'><param/></parameters>";
    const std::string classifier = "<textService name='CLASSIFIER'>" + resources + "</textService>";
    PlexaML document = documentOf("<types/><textService name='Extractor'>" + settings + resources +
                                  "</textService>" + classifier);
    // Resetting with an empty document drops the document's types and most of the extractor's
    // resources. The container p stays but loses its parameter, and the classifier is left
    // untouched.
    document.merge(PlexaML(), true);
    EXPECT_EQ(contentOf(document),
              contentOf(documentOf("<textService name='Extractor'>" + settings +
                                   "<parameters name='p'/></textService>" + classifier)));
}

TEST(Merge, RepeatingItLosesNothingOfASharedDocument) {
    PlexaML other;
    other.parseFromFile(EVERY_ELEMENT_XML, kEncodingWindows1252);
    const std::string content = contentOf(other);
    PlexaML document;
    // After the first round the target may hold the very objects of `other`. Clearing or appending
    // in place would then damage the source, or double the content, in the rounds that follow. The
    // last round also resets.
    for (const bool reset : {false, false, true}) document.merge(other, reset);
    EXPECT_EQ(contentOf(other), content);
    EXPECT_EQ(contentOf(document), content);

    // contentOf() cuts off the start tag of the root, so values kept on the document itself are
    // checked here one by one.
    EXPECT_EQ(document.getSessionUser(), "user");
    EXPECT_EQ(document.getLocale(), kFrench);
    EXPECT_EQ(document.getReferenceTime(), "");
    EXPECT_FALSE(document.getSSLEnabled());
}

TEST(Merge, OneObjectGoesWhereTheOwnerSays) {
    const std::string empty = "<textService/><textModel/><textScore/>";
    // Each entry gives an object, its owner and the expected document. A lexical group without an
    // owner, a term and a null pointer change nothing. The owner decides the form as well as the
    // place: parameters given to the text model become its view, and types given to it go to the
    // document, while a service takes types itself. Definition groups and reports find the service
    // without an owner. The service named s does not match the unnamed one and is appended.
    const std::tuple<boost::shared_ptr<Object_>, ObjectType, std::string> cases[] = {
        {make_shared<lexGroup_>(), OBJ_NONE, empty},
        {make_shared<Term_>(), OBJ_TEXTMODEL, empty},
        {nullptr, OBJ_TEXTMODEL, empty},
        {make_shared<lexGroup_>(), OBJ_TEXTSCORE,
         "<textService/><textModel/><textScore><lexGroup/></textScore>"},
        {make_shared<ParameterContainer_>(), OBJ_TEXTMODEL,
         "<textService/><textModel><view/></textModel><textScore/>"},
        {make_shared<TypeContainer_>(), OBJ_TEXTMODEL, "<types/>" + empty},
        {make_shared<TypeContainer_>(), OBJ_TEXTSERVICE,
         "<textService><types/></textService><textModel/><textScore/>"},
        {make_shared<defGroup_>(), OBJ_NONE,
         "<textService><defGroup/></textService><textModel/><textScore/>"},
        {make_shared<Report_>(), OBJ_NONE, "<textService><report/></textService><textModel/><textScore/>"},
        {make_shared<TextService_>("s"), OBJ_NONE, empty + "<textService name='s'/>"},
    };
    // Every entry starts from a fresh document, since merge() would otherwise add to the outcome
    // of the entry before.
    for (const auto& [object, owner, merged] : cases) {
        PlexaML document = documentOf(empty);
        document.merge(object, owner);
        EXPECT_EQ(contentOf(document), contentOf(documentOf(merged)));
    }
}

TEST(Merge, TermGroupsMergeTermByTerm) {
    const auto leads = [](const std::string& terms) {
        return "<lexGroup role='XT_LEAD_TERMS'>" + terms + "</lexGroup>";
    };
    const auto relations = [](const std::string& links) {
        return "<lexGroup role='TLA_RELATION'>" + links + "</lexGroup>";
    };
    // A term with a known id keeps its form and takes the new count: form a stays, occ becomes 5.
    // Unknown ids are appended as they come, even the same id twice. Relations are found by their
    // terms: both existing ones hold '4 9', and the used flag goes to id 1 although id 2 stands
    // first. An unmatched relation group is dropped, while an unmatched term group is added.
    const Case cases[] = {
        {"known ids take the counts", leads("<tm id='1' f='a' used='1'/>"),
         leads("<tm id='1' f='b' occ='5'/><tm id='8'/><tm id='8'/>"),
         leads("<tm id='1' f='a' occ='5' used='1'/><tm id='8'/><tm id='8'/>")},
        {"a new term group is appended", "", leads("<tm/>"), leads("<tm/>")},
        {"a new relation group is dropped", "", relations("<tv/>"), ""},
        {"the relation with the lowest id and the same terms merges",
         relations("<tv id='2' ts='4 9'/><tv id='1' ts='4 9'/>"),
         relations("<tv ts='9 4'/><tv ts='4 9' used='1'/>"),
         relations("<tv id='2' ts='4 9'/><tv id='1' ts='4 9' used='1'/>")},
    };
    for (const auto& [behaviour, existing, incoming, merged] : cases) {
        const PlexaML document = modelOf(existing);
        // The document is const, but the model is reached through a shared pointer and can still
        // be changed.
        document.getTextModel()->mergeTermLexGroups(modelOf(incoming).getTextModel()->lexGroups[0], false);
        EXPECT_EQ(contentOf(document), contentOf(modelOf(merged))) << behaviour;
    }

    const PlexaML document = modelOf(leads("<tm id='1'/>"));
    // With the flag set the incoming terms take the place of the existing ones: term 1 is gone and
    // only term 2 remains.
    document.getTextModel()->mergeTermLexGroups(modelOf(leads("<tm id='2'/>")).getTextModel()->lexGroups[0],
                                                true);
    EXPECT_EQ(contentOf(document), contentOf(modelOf(leads("<tm id='2'/>"))));
}

}  // namespace
}  // namespace OVEX::test
