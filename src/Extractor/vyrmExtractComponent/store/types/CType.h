#pragma once

#include <string>
#include <string_view>

#include "common/strings/StringContainers.h"
#include "vyrcore/IVyrmType.h"

namespace OVEX {

class IVyrmResourceType;
enum class TypeAnchor : int;

/// A type with the words and keywords that give it to a term.
class CType final : public IVyrmType {
public:
    /// The built-in type "AntiLink".
    CType();
    /// A type of the resource, still without words.
    CType(const IVyrmResourceType& type, std::string code);

    int getId() const override { return id_; }
    const std::string& getName() const override { return name_; }
    const std::string& getCode() const override { return code_; }
    bool isNonLing() const override { return nonLing_; }
    bool isUserDefined() const override { return userDefined_; }
    /// The engine counts nothing per type.
    int getCounterA() const override { return 0; }
    int getCounterB() const override { return 0; }
    const std::string& getColor() const override { return color_; }
    const std::string& getPoses() const override { return poses_; }

    /// Adds a file's words, up to its first bad record. A file that cannot be read adds none.
    void readCompiledDictionary(const std::string& path);
    void loadAddedTerms(const IVyrmResourceType& type);
    void loadKeywordTerms(const IVyrmResourceType& type, int language);

    bool hasWord(std::string_view word) const { return words_.contains(word); }
    /// Whether the text has several words, one of them a keyword in a place that its anchor allows.
    bool matchesKeywords(std::string_view text) const;
    /// Whether a keyword with that anchor may stand in that place of a text of several words.
    static bool anchorAllows(TypeAnchor anchor, bool first, bool last);

    const StringSet& words() const { return words_; }
    const StringMap<TypeAnchor>& keywords() const { return keywords_; }

private:
    int id_;
    std::string name_;
    std::string code_;
    std::string color_;
    std::string poses_;
    bool userDefined_ = false;
    bool nonLing_ = false;
    StringSet words_;
    StringMap<TypeAnchor> keywords_;
};

}  // namespace OVEX
