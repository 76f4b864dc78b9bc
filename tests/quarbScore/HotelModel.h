/*
 * Builds the XML of a small hotel model and the fragments that go into it, so that a test can
 * state its categories and rules in one expression. Fragments nest from the inside out: term and
 * type give operands, rule wraps operands, category wraps rules and child categories, and
 * hotelModel places the result in the taxonomy. The helpers join strings without escaping, so
 * callers pass text that is already valid XML. parsed turns the finished string into a model
 * object.
 */
#pragma once

#include <string>

#include "common/encoding/Encodings.h"
#include "plexaml/PlexaML.h"

namespace OVEX::test {

/// A small model around the given <category> elements. Its text link "OPINION PLACE" gives a relation of
/// the place and the opinion; "PLACE feels WORD" and "PLACE adjoins WORD" make any word an opinion or a
/// place.
inline std::string hotelModel(const std::string& categories, const std::string& settings = "") {
    // The pattern outputs write tabs as character references because an XML parser turns a literal
    // tab in an attribute into a space. For "clean room", $1 is the opinion and $2 the place, so
    // the first output gives the room and its type before the opinion and its type.
    return R"(<plexaml lang="en">
      <types><type id="y11" name="Place"/><type id="y12" name="Opinion"/><type id="y13" name="Métier"/></types>
      <textService name="EXTRACTOR">
        <parameters name="IndexationSettings"><param name="ApplyTLA"><val v="1"/></param></parameters>)" +
           settings + R"(
        <defGroup role="TLA" lang="en"><defGroup role="PATTERN_SETS"><defGroup role="PATTERN_SET" name="set">
          <defGroup role="PATTERN" name="opinion">
            <def name="order"><val v="1"/></def>
            <def name="value"><val v="$Opinion $Place"/></def>
            <def name="output"><val v="$2&#9;#2&#9;$1&#9;#1"/></def>
          </defGroup>
          <defGroup role="PATTERN" name="feels">
            <def name="order"><val v="2"/></def>
            <def name="value"><val v="$Place feels @"/></def>
            <def name="output"><val v="$1&#9;#1&#9;$3&#9;Opinion"/></def>
          </defGroup>
          <defGroup role="PATTERN" name="adjoins">
            <def name="order"><val v="3"/></def>
            <def name="value"><val v="$Place adjoins @"/></def>
            <def name="output"><val v="$1&#9;#1&#9;$3&#9;Place"/></def>
          </defGroup>
        </defGroup></defGroup></defGroup>
      </textService>
      <textModel>
        <lexGroup role="XT_LEAD_TERMS" type="y11" elem="tm">
          <tm id="t1" f="room"/><tm id="t2" f="pool"/><tm id="t3" f="room service"/>
          <tm id="t4" f="bathroom"/><tm id="t5" f="café"/><tm id="t9" f="family rooms"/>
        </lexGroup>
        <lexGroup role="XT_LEAD_TERMS" type="y12" elem="tm"><tm id="t6" f="clean"/><tm id="t7" f="dirty"/></lexGroup>
        <lexGroup role="XT_LEAD_TERMS" type="y13" elem="tm"><tm id="t8" f="chef"/></lexGroup>
        <lexGroup role="XT_FOLLOW_TERMS" type="y11" elem="tm"><tm id="t20" f="suite" l="t1"/></lexGroup>
        <lexGroup role="TLA_PSEUDO_TERM" type="y12" elem="tm"><tm id="t30" f="roomy"/></lexGroup>
        <lexGroup elem="ct"><ct id="c1" ts="t4 t2"/><ct id="c2"/></lexGroup>
        <lexGroup role="TAXONOMY" elem="category">)" +
           categories + "</lexGroup></textModel></plexaml>";
}

inline PlexaML parsed(const std::string& xml) {
    PlexaML model;
    model.parseFromString(xml, kEncodingWindows1252);
    return model;
}

inline std::string category(int id, const std::string& name, const std::string& content) {
    return "<category id='cat" + std::to_string(id) + "' name='" + name + "' iCode='K" + std::to_string(id) +
           "'>" + content + "</category>";
}

// Rules that leave out the id all become desc0, so a test that looks at rule ids passes its own.
inline std::string rule(const std::string& op, const std::string& operands, int id = 0) {
    return "<descriptors id='desc" + std::to_string(id) + "' op='" + op + "'>" + operands + "</descriptors>";
}

// The id need not exist in the model: term(99) refers to t99, which no group defines.
inline std::string term(int id) { return "<td t='t" + std::to_string(id) + "'/>"; }
inline std::string type(int id) { return "<yd y='y" + std::to_string(id) + "'/>"; }

}  // namespace OVEX::test
