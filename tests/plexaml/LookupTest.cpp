/*
 * Tests how a `PlexaML` document finds its objects and what it derives from them. One sample
 * document, parsed from text, serves the collecting, finding and caching tests, while the later
 * tests parse small fragments that differ in one role, attribute or rule. Found objects are
 * compared as a line of labels, so that order and duplicates count too. Lookups by id, name, role
 * and parameter are cached, and direct edits of the document's public lists don't refresh those
 * caches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ModelText.h"
#include "plexaml/PlexaMLUtil.h"

namespace OVEX::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Each object by its id or its name, else as "-".
std::string labelsOf(const ObjectList& objects) {
    std::vector<std::string> labels;
    for (const auto& object : objects) {
        // The reference stays valid only until the next `emplace_back`, so it is used within this
        // pass alone.
        std::string& label = labels.emplace_back("-");
        if (const auto* named = dynamic_cast<const Name_*>(object.get())) label = named->getName();
        // Runs after the name check so that an id wins: the type named "Own" is labelled "y1". An
        // object with no id set shows -1, as the document in "d-1" does.
        if (const auto* numbered = dynamic_cast<const RefObject_*>(object.get())) {
            PlexaMLUtil::setIDToString(object->getObjectType(), numbered->getID(), label);
        }
    }
    return join(labels, " ");
}

// Ids and names repeat on purpose: two terms have id 1, and "s" names a service, a type and a
// group. A lookup must therefore choose by kind and by place. The service is written before the
// model, which shows that results don't follow the order of the text.
PlexaML sample() {
    return documentOf(R"(
        <types><type id='1' name='Own'/></types>
        <textService name='s'>
          <parameters name='set'><param name='p'><val v='1'/><val v='2'/></param></parameters>
          <types><type id='2' name='s'/></types>
          <defGroup name='outer' role='R'><def name='d'/><defGroup name='inner' role='R'/></defGroup>
          <lexGroup name='s' role='R'><tm id='2'/><tm id='1' f='second'/></lexGroup>
        </textService>
        <textModel>
          <view name='view'><param name='p'><val v='3'/></param></view>
          <lexGroup name='m'>
            <tm id='1' f='first'/>
            <category id='1'>
              <descriptors id='1'><descriptors id='2'/><td/></descriptors>
              <category id='2'><descriptors id='3'/><category id='3'/></category><category id='4'/>
            </category>
          </lexGroup>
          <index><file><doc><seg><match/></seg></doc></file><match/></index>
        </textModel>
        <textScore><lexGroup name='score'><tm id='3'/></lexGroup></textScore>)");
}

TEST(Lookup, CollectsByKindAndOwnerInAFixedOrder) {
    // Each case gives the kinds as a bit mask, the owner, and the labels expected. Results are
    // grouped by kind, so "t3" precedes the group "score" that encloses it. Within a kind the
    // model comes before the service and the service before the score: "t1 t2 t1 t3". Parameters
    // and definition groups come back even when the owner is the score, which has none, and the
    // nested group "inner" is not listed.
    const std::tuple<int, ObjectType, std::string> cases[] = {
        {OBJ_TERM, OBJ_NONE, "t1 t2 t1 t3"},
        {OBJ_TERM | OBJ_LEXGROUP, OBJ_TEXTSCORE, "t3 score"},
        {OBJ_CATEGORY | OBJ_DESCRIPTOR_CONTAINER | OBJ_DESCRIPTOR, OBJ_NONE,
         "cat1 cat2 cat3 cat4 desc1 - desc2 desc3"},
        {OBJ_TYPE, OBJ_NONE, "y1 y2"},
        {OBJ_TYPE, OBJ_TEXTSERVICE, "y2"},
        {OBJ_TYPE_CONTAINER, OBJ_TEXTMODEL, ""},
        {OBJ_DOCUMENT | OBJ_MATCH, OBJ_TEXTMODEL, "d-1 -"},
        {OBJ_PARAMETER | OBJ_DEFGROUP | OBJ_DEF, OBJ_TEXTSCORE, "p p outer d"},
        {OBJ_PARAMETER_CONTAINER, OBJ_NONE, "set view"},
        {OBJ_PARAMETER_CONTAINER, OBJ_VIEW, "view"},
        {OBJ_VIEW | OBJ_TEXTSERVICE | OBJ_TEXTMODEL, OBJ_NONE, "view s -"},
    };
    const PlexaML document = sample();
    ObjectList objects;
    for (const auto& [mask, owner, labels] : cases) {
        // `objects` is carried from case to case without being cleared, so `getObjects` has to
        // replace its contents; the find calls in the next test append instead.
        document.getObjects(mask, objects, owner);
        EXPECT_EQ(labelsOf(objects), labels) << std::hex << mask;
    }
}

TEST(Lookup, FindsByIdNameAndRole) {
    PlexaML document = sample();
    // Two terms have id 1; the model's is returned, though the service's stands earlier in the
    // text.
    EXPECT_EQ(find<Term_>(document, "t1")->getForm(), "first");
    EXPECT_TRUE(document.findObjectByID(3, OBJ_DESCRIPTOR_CONTAINER));
    EXPECT_FALSE(document.findObjectByID(1, OBJ_CONCEPT));

    ObjectList objects;
    document.findObjectsByName("s", OBJ_TYPE, objects);
    // Adds nothing, as the sample spells the name "Own".
    document.findObjectsByName("own", OBJ_TYPE, objects);
    document.findObjectsByRole("R", OBJ_DEFGROUP, objects);
    EXPECT_EQ(labelsOf(objects), "y2 outer");

    // The value already present must survive, because matches are appended: 1 and 2 from the
    // service, then 3 from the view.
    std::vector<std::string> values{"0"};
    document.getParamValues("p", values);
    EXPECT_THAT(values, ElementsAre("0", "1", "2", "3"));

    std::map<int, std::string> types;
    document.getTypesMap(types);
    // Only the document's own type is mapped; type 2 belongs to the service and stays out.
    EXPECT_THAT(types, ElementsAre(Pair(1, "Own")));
}

TEST(Lookup, CachesGoStaleOnRequestAndAfterAParseOrAMerge) {
    const std::function<void(PlexaML&)> changes[] = {
        [](PlexaML& document) { document.setIdMapOutOfDate(); },
        [](PlexaML& document) { document.parseFromString("<plexaml/>", kEncodingUtf8); },
        [](PlexaML& document) { document.merge(PlexaML(), false); },
        [](PlexaML& document) { document.merge(boost::make_shared<TextScore_>(), OBJ_NONE); },
    };
    for (const auto& change : changes) {
        PlexaML document = sample();
        // Counts one hit for term 2, two objects (the service "s" and its group with role R) and
        // three values of "p".
        const auto hits = [&] {
            ObjectList objects;
            std::vector<std::string> values;
            document.findObjectsByName("s", OBJ_TEXTSERVICE, objects);
            document.findObjectsByRole("R", OBJ_LEXGROUP, objects);
            document.getParamValues("p", values);
            return std::vector<std::size_t>{document.findObjectByID("t2") ? 1U : 0U, objects.size(),
                                            values.size()};
        };
        // Fills the caches. Without this call the lookups after the clear would find the services
        // gone and the stale counts could not appear.
        hits();
        document.textServices.clear();
        EXPECT_THAT(hits(), ElementsAre(1, 2, 3));
        change(document);
        // What is left is the view's value 3. That holds after the parse as well, so parsing an
        // empty document adds to the existing content and doesn't replace it.
        EXPECT_THAT(hits(), ElementsAre(0, 0, 1));
    }
}

TEST(Lookup, TellsWhichGroupsNeedSubstringsOrTextLinks) {
    // The rule sits two categories deep, so the check has to descend to find it.
    const auto group = [](const std::string& role, const std::string& rule) {
        return "<lexGroup elem='category' role='" + role + "'><category><category><descriptors>" + rule +
               "</descriptors></category></category></lexGroup>";
    };
    const std::string substring = "<descriptors><sd/></descriptors>";
    const std::string link = "<descriptors op='SEQUENCE'/>";
    // The results are bit sets: 1 stands for a group with role GETVIEW, 2 for TAXONOMY, in either
    // case of letters. In the second case links occur in both groups, giving 3, and the substring
    // only in the taxonomy, giving 2. Other roles count for nothing.
    const std::tuple<std::string, int, int> cases[] = {
        {group("getview", substring) + group("taxonomy", link), 1, 2},
        {group("GETVIEW", link) + group("TAXONOMY", link + substring), 2, 3},
        {group("other", link + substring) + group("TAXONOMY", "<td/>"), 0, 0},
    };
    for (const auto& [groups, strings, links] : cases) {
        EXPECT_EQ(modelOf(groups).checkForStringDescriptors(), strings) << groups;
        EXPECT_EQ(modelOf(groups).checkForTLADescriptors(), links) << groups;
    }
}

TEST(Lookup, TextLinkPatternsApplyToJapaneseOrWhereDefined) {
    EXPECT_FALSE(sample().checkForTLAPatterns());
    // Each of the three is enough alone: the document's language, a definition group with role
    // TLA, or a view's Language parameter.
    for (const char* content :
         {"<plexaml lang='jp'/>", "<textService><defGroup role='TLA'/></textService>",
          "<textModel><view><param name='Language'><val v='jp'/></param></view></textModel>"}) {
        EXPECT_TRUE(documentOf(content).checkForTLAPatterns()) << content;
    }
}

TEST(Lookup, TheFirstTaxonomyGivesTheModelType) {
    // Without a taxonomy the type is 0, whatever the group's `prop` says. Otherwise `prop` and
    // `origin` decide, ignoring case: boolean with docfrequency gives 1, boolean alone 2,
    // docfrequency alone 3. In the third case the second taxonomy has no effect.
    const std::pair<std::string, int> cases[] = {
        {"<lexGroup prop='boolean'/>", 0},
        {"<lexGroup role='taxonomy' prop='Boolean' origin='DOCFREQUENCY'/>", 1},
        {"<lexGroup role='TAXONOMY' prop='boolean'/><lexGroup role='TAXONOMY'/>", 2},
        {"<lexGroup role='TAXONOMY' origin='docFrequency'/>", 3},
    };
    for (const auto& [groups, type] : cases)
        EXPECT_EQ(modelOf(groups).getModelType(), ModelType{type}) << groups;
}

}  // namespace
}  // namespace OVEX::test
