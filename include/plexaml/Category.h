#pragma once

#include <string>

#include "plexaml/DescriptorContainer.h"
#include "plexaml/Object.h"

namespace OVEX {

/// A node of a taxonomy, with the rules that decide which documents belong to it.
class OVEX_API Category_ : public RefObject_, public Serializable_, public Name_ {
public:
    Category_() : RefObject_(OBJ_CATEGORY) {}
    Category_(const std::string& name, int id, bool selected)
        : RefObject_(OBJ_CATEGORY, id), Name_(name), selected_(selected) {}

    std::string& getCreationTime() { return creationTime_; }
    const std::string& getCreationTime() const { return creationTime_; }
    void setCreationTime(const std::string& creationTime) { creationTime_ = creationTime; }
    std::string& getModificationTime() { return modificationTime_; }
    const std::string& getModificationTime() const { return modificationTime_; }
    void setModificationTime(const std::string& modificationTime) { modificationTime_ = modificationTime; }
    std::string& getAnnotation() { return annotation_; }
    const std::string& getAnnotation() const { return annotation_; }
    void setAnnotation(const std::string& annotation) { annotation_ = annotation; }
    bool getValidated() const { return validated_; }
    void setValidated(bool validated) { validated_ = validated; }
    bool getUserDefinedParent() const { return userDefinedParent_; }
    void setUserDefinedParent(bool userDefinedParent) { userDefinedParent_ = userDefinedParent; }
    bool getSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    std::string& getCode() { return code_; }
    const std::string& getCode() const { return code_; }
    void setCode(const std::string& code) { code_ = code; }
    int getDocuments() const { return documents_; }
    void setDocuments(int documents) { documents_ = documents; }
    std::string& getLabel() { return label_; }
    const std::string& getLabel() const { return label_; }
    void setLabel(const std::string& label) { label_ = label; }
    bool getDisplayLabel() const { return displayLabel_; }
    void setDisplayLabel(bool displayLabel) { displayLabel_ = displayLabel; }

    /// Whether a rule of this category or of a descendant passes the check of the same name.
    bool checkForStringDescriptors() const;
    bool checkForTLADescriptors() const;

    /// Appends every descendant, depth first. The direct children are `subCategories`.
    void getSubCategories(SharedList<Category_>& descendants) const;

    void toXML(std::ostream& os, void* context) override;

    SharedList<Category_> subCategories;
    SharedList<DescriptorContainer_> descriptorContainers;  ///< The rules.

private:
    std::string creationTime_;
    std::string modificationTime_;
    std::string annotation_;
    bool validated_ = false;
    bool userDefinedParent_ = false;
    bool selected_ = false;
    std::string code_;
    int documents_ = 0;
    std::string label_;
    bool displayLabel_ = false;
};

}  // namespace OVEX
