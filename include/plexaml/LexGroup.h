#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/eLang.h"
#include "plexaml/Concept.h"
#include "plexaml/Object.h"

namespace OVEX {

// The roles of the groups that hold a model's results. Those of resource groups are in PlexaMLDef.
inline constexpr char kLeadTermsRole[] = "XT_LEAD_TERMS";
inline constexpr char kFollowTermsRole[] = "XT_FOLLOW_TERMS";
inline constexpr char kPseudoTermsRole[] = "TLA_PSEUDO_TERM";
inline constexpr char kRelationsRole[] = "TLA_RELATION";
inline constexpr char kTaxonomyRole[] = "TAXONOMY";
inline constexpr char kViewRole[] = "GETVIEW";

class lexGroup_;
using ConceptsWithGroups = std::vector<std::pair<boost::shared_ptr<Concept_>, boost::shared_ptr<lexGroup_>>>;

/// A list of terms, concepts, vectors, clusters or categories, with a role that says what it is for.
/// The operations on terms and on concepts pass over elements of any other class.
class OVEX_API lexGroup_ : public Object_, public Serializable_, public Name_, public Role_ {
public:
    lexGroup_() : Object_(OBJ_LEXGROUP) {}
    lexGroup_(eLang language, const std::string& name, const std::string& role, bool userDefined,
              bool ordered, ObjectType groupObjectType, int type)
        : Object_(OBJ_LEXGROUP),
          Name_(name),
          Role_(role),
          language_(language),
          userDefined_(userDefined),
          ordered_(ordered),
          type_(type),
          groupObjectType_(groupObjectType) {}

    eLang getLanguage() const { return language_; }
    void setLanguage(eLang language) { language_ = language; }
    bool getUserDefined() const { return userDefined_; }
    void setUserDefined(bool userDefined) { userDefined_ = userDefined; }
    bool getOrdered() const { return ordered_; }
    void setOrdered(bool ordered) { ordered_ = ordered; }
    /// A stored count. Writing the group completes one that is 0 or less.
    int getNumOfElements() const { return numOfElements_; }
    void setNumOfElements(int numOfElements) { numOfElements_ = numOfElements; }
    int getNumOfRecursElements() const { return numOfRecursElements_; }
    void setNumOfRecursElements(int numOfRecursElements) { numOfRecursElements_ = numOfRecursElements; }
    /// The id of the type of the group's terms.
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    /// The kind of the elements.
    ObjectType getGroupObjectType() const { return groupObjectType_; }
    void setGroupObjectType(ObjectType groupObjectType) { groupObjectType_ = groupObjectType; }
    std::string& getOrigin() { return origin_; }
    const std::string& getOrigin() const { return origin_; }
    void setOrigin(std::string origin) { origin_ = std::move(origin); }
    std::string& getProp() { return prop_; }
    const std::string& getProp() const { return prop_; }
    void setProp(std::string prop) { prop_ = std::move(prop); }

    /// Null until a set is given. The group keeps the set alive, since it may outlive its model.
    const std::set<std::string>* getOutputLeadTermsForm() const { return outputLeadTermsForm_.get(); }
    void setOutputLeadTermsForm(const std::set<std::string>& forms);
    void setOutputLeadTermsForm(boost::shared_ptr<const std::set<std::string>> forms) {
        outputLeadTermsForm_ = std::move(forms);
    }

    bool isTaxonomy() const { return hasRole(kTaxonomyRole); }

    /// Takes the other's attributes, and its elements in place of this group's.
    void merge(boost::shared_ptr<lexGroup_> other);

    /// Clears `xtr` of the terms whose id is above `bound`.
    void findAndOrphanizedLeadTermIdGreaterThan(int bound);
    /// Appends the ids of the concepts that hold a term id above `bound`.
    void getConceptsHavingLeadTermIdGreaterThan(int bound, std::vector<int>& ids) const;
    /// Renumbers the concepts' term ids, and appends each concept that changed, paired with `group`.
    void getConceptsHavingTermWithNewType(boost::shared_ptr<lexGroup_> group, const IdMap& termIdMap,
                                          ConceptsWithGroups& changed);

    void toXML(std::ostream& os, void* context) override;

    ObjectList elements;

private:
    eLang language_ = kEnglish;
    bool userDefined_ = false;
    bool ordered_ = false;
    int numOfElements_ = 0;
    int numOfRecursElements_ = 0;
    int type_ = kNoId;
    ObjectType groupObjectType_ = OBJ_TERM;
    std::string origin_;
    std::string prop_;
    boost::shared_ptr<const std::set<std::string>> outputLeadTermsForm_;
};

}  // namespace OVEX
