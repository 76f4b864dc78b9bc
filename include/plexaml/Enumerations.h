#pragma once

// The enumerations of the text model. Their numbers are part of the interface; PlexaMLUtil converts them
// to and from the words of the XML format.

namespace OVEX {

/// The kind of a model object: one bit each, so that kinds combine into masks.
enum ObjectType : int {
    OBJ_NONE = 0,  ///< As an owner: the whole document.
    OBJ_TERM = 0x1,
    OBJ_CONCEPT = 0x2,
    OBJ_TYPE = 0x4,
    OBJ_SUBSTRING = 0x8,  ///< No class: what a descriptor that carries its own text refers to.
    OBJ_CONCEPT_VECTOR = 0x10,
    OBJ_TERM_VECTOR = 0x20,
    OBJ_CLUSTER = 0x40,
    OBJ_CATEGORY = 0x80,
    OBJ_SEGMENT = 0x100,
    OBJ_DOCUMENT = 0x200,
    OBJ_FILE = 0x400,
    OBJ_VIEW = 0x800,  ///< The parameter container that is a text model's view.
    OBJ_LEXGROUP = 0x1000,
    OBJ_INDEX = 0x2000,
    OBJ_TEXTSERVICE = 0x4000,
    OBJ_TEXTMODEL = 0x8000,
    OBJ_TEXTSCORE = 0x10000,
    OBJ_PARAMETER = 0x20000,
    OBJ_REPORT = 0x40000,
    OBJ_DEF = 0x80000,
    OBJ_DEFGROUP = 0x100000,
    OBJ_MATCH = 0x200000,
    OBJ_DESCRIPTOR = 0x400000,
    OBJ_PARAMETER_CONTAINER = 0x800000,
    OBJ_TYPE_CONTAINER = 0x1000000,
    OBJ_DESCRIPTOR_CONTAINER = 0x2000000,
};

/// Where a dictionary term must stand in a text's term: anywhere, at the start, at the end, or as the
/// entire term.
enum class TypeAnchor : int { NONE = -1, A, S, E, S_OR_E, ENT, ENT_S, ENT_E, ENT_S_OR_E, ENT_A };

/// How a rule combines its operands. TL is a text link.
enum class BoolOp : int { OR, AND, NOT, NOR, NAND, SEQUENCE, TL, NONE };

/// Where a rule's operands must occur together: in a text link, a textual unit or a clause.
enum class Scope : int { TL, TU, CLAUSE };

/// Whether an operand is mandatory, sufficient or forbidden.
enum class BoolStat : int { NONE, MAND, SUFF, NOT };

/// Whether a match is mandatory or must be absent.
enum class BoolQualifier : int { NONE, MAND, ABS };

/// The ends of a substring operand that carry a wildcard.
enum class WildcardPos : int { START, END, START_AND_END, NONE };

enum class TextModelRole : int { SUMMARY, FULL };

/// How a model's taxonomy was built.
enum class ModelType : int { NO_TAXONOMY, BOOLEAN_BY_DOC_FREQUENCY, BOOLEAN, OTHER };

}  // namespace OVEX
