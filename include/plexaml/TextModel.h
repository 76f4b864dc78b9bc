#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plexaml/DescriptorContainer.h"
#include "plexaml/Index.h"
#include "plexaml/LexGroup.h"
#include "plexaml/Object.h"
#include "plexaml/ParameterContainer.h"
#include "plexaml/Term.h"
#include "plexaml/Type.h"

namespace OVEX {

class PlexaML;

/// A term, and the type id of the group that holds it.
using TypedTerm = std::pair<boost::shared_ptr<Term_>, int>;
using TypedTerms = std::vector<TypedTerm>;

/// An extraction or categorisation model: terms, concepts, relations and categories, in groups.
///
/// Unless it says otherwise a query adds to the container that it is given. The operations on rules visit
/// the top-level categories of the category groups, and not their sub-categories.
class OVEX_API TextModel_ : public Object_, public Serializable_ {
public:
    TextModel_() : Object_(OBJ_TEXTMODEL) {}
    explicit TextModel_(TextModelRole role) : Object_(OBJ_TEXTMODEL), role_(role) {}

    TextModelRole getRole() const { return role_; }
    void setRole(TextModelRole role) { role_ = role; }
    int getNbTermsInView() const { return nbTermsInView_; }
    void setNbTermsInView(int nbTermsInView) { nbTermsInView_ = nbTermsInView; }
    int getNbTermsOccTotal() const { return nbTermsOccTotal_; }
    void setNbTermsOccTotal(int nbTermsOccTotal) { nbTermsOccTotal_ = nbTermsOccTotal; }
    bool getbOntologyLinksAvailable() const { return ontologyLinksAvailable_; }
    void setbOntologyLinksAvailable(bool ontologyLinksAvailable) {
        ontologyLinksAvailable_ = ontologyLinksAvailable;
    }
    boost::shared_ptr<Index_> getIndex() const { return index_; }
    void setIndex(boost::shared_ptr<Index_> index) { index_ = std::move(index); }

    boost::shared_ptr<ParameterContainer_> getView() const { return view_; }
    /// Also sets the container's element name to "view".
    void setView(boost::shared_ptr<ParameterContainer_> view);

    /// Gives one copy of `forms` to the model and to the groups that it holds now.
    void setOutputLeadTermsForm(const std::set<std::string>& forms);

    void getLeadTermForms(std::set<std::string>& forms) const;
    /// Returns the size of `forms` afterwards.
    int getPseudoTermForms(std::set<std::string>& forms) const;
    void getLeadTermAndPseudoTermForms(std::set<std::string>& forms) const;
    void getLeadTermIDs(std::vector<int>& ids) const;
    void getPseudoTerms(TypedTerms& terms) const;
    /// Each lead term, then the terms that follow it. Leaves the map of follow terms unloaded.
    void getLeadFollowTerms(TypedTerms& terms);
    /// Sets the four numbers.
    void getTermCounts(int& lead, int& follow, int& pseudo, int& relation) const;
    /// The blank-separated words of the lead and follow terms.
    void getTermTokens(std::set<std::string>& words) const;
    /// From each lead term's id to its type among the document's own types, or to null.
    void getTermTypeMap(const PlexaML& document, std::map<int, boost::shared_ptr<Type_>>& types) const;

    /// Loading adds to the map, so loading twice doubles its entries.
    void loadFollowTermsInMap();
    void unloadFollowTermsMap();
    /// Replaces `terms` by the loaded follow terms of a lead term.
    void findTermsHavingLeadTerm(int leadTermId, TypedTerms& terms) const;

    void loadLeadTermsInMap();
    void unloadLeadTermsMap();
    /// Sets `term` to the last loaded lead term of that form whose type is not `typeId`, if there is one.
    void findLeadTermByForm(const std::string& form, int typeId, boost::shared_ptr<Term_>& term) const;

    /// Appends the type operands of the rules that `ids` does not hold yet.
    void getTypeIDsInCategories(std::vector<int>& ids) const;
    void getTypeNamesInCategories(const PlexaML& document, std::set<std::string>& names) const;
    bool isSequenceOpDefinedInCategories() const;

    /// These run the lexGroup_ operation of the same name on every concept group.
    void getConceptsHavingLeadTermIdGreaterThan(int bound, std::vector<int>& ids) const;
    void getConceptsHavingTermWithNewType(const IdMap& termIdMap, ConceptsWithGroups& changed);

    /// Orders the groups by the kind of their elements, and term groups by descending role.
    void sortLexGroups();

    /// Takes the other's attributes, and merges its groups, its view and its index.
    void merge(boost::shared_ptr<TextModel_> other);
    /// Merges into a view of the same name, case aside, or becomes the view if there is none. A view of
    /// another name stays as it is.
    void mergeView(const boost::shared_ptr<ParameterContainer_>& view);
    /// Merges a group of lead, follow or pseudo terms or of relations into the group of the same role and
    /// type: as a whole with `replace`, else term by term (by id) or relation by relation (by term ids).
    /// New terms and term groups are appended; new relations and relation groups are dropped.
    void mergeTermLexGroups(boost::shared_ptr<lexGroup_> group, bool replace);

    /// Clears `xtr` of the lead and pseudo terms whose id is above `bound`.
    void orphanizeLeadTermsHavingIdGreaterThan(int bound);
    /// Renumbers the term operands of each rule through `termIdMap`, as far as the rule's first dangling
    /// operand: a type outside `typeIds`, a concept in `conceptIds`, or an unmapped term above `termBound`.
    void orphanizeDescriptors(const std::vector<int>& typeIds, const std::vector<int>& conceptIds,
                              int termBound, IdMap termIdMap);

    /// Empties the index, if there is one. Its skipped and total document counts stay.
    void clearIndex();

    void toXML(std::ostream& os, void* context) override;

    SharedList<lexGroup_> lexGroups;

private:
    /// The terms of the groups of one role.
    TypedTerms termsOf(std::string_view role) const;
    /// The rules of the top-level categories.
    SharedList<DescriptorContainer_> topLevelRules() const;

    TextModelRole role_ = TextModelRole::SUMMARY;
    int nbTermsInView_ = -1;
    int nbTermsOccTotal_ = -1;
    bool ontologyLinksAvailable_ = false;
    boost::shared_ptr<Index_> index_;
    boost::shared_ptr<ParameterContainer_> view_;
    std::multimap<int, TypedTerm> followTermsMap_;
    std::multimap<std::string, boost::shared_ptr<Term_>> leadTermsMap_;
    boost::shared_ptr<const std::set<std::string>> outputLeadTermsForm_;
};

}  // namespace OVEX
