#pragma once

#include <string>

#include "plexaml/Descriptor.h"
#include "plexaml/Object.h"

namespace OVEX {

/// A rule: a boolean combination of operands within a scope.
class OVEX_API DescriptorContainer_ : public RefObject_, public Serializable_ {
public:
    DescriptorContainer_() : RefObject_(OBJ_DESCRIPTOR_CONTAINER) {}
    DescriptorContainer_(BoolOp boolOp, Scope scope)
        : RefObject_(OBJ_DESCRIPTOR_CONTAINER), boolOp_(boolOp), scope_(scope) {}

    std::string& getCreationTime() { return creationTime_; }
    const std::string& getCreationTime() const { return creationTime_; }
    void setCreationTime(const std::string& creationTime) { creationTime_ = creationTime; }
    std::string& getModificationTime() { return modificationTime_; }
    const std::string& getModificationTime() const { return modificationTime_; }
    void setModificationTime(const std::string& modificationTime) { modificationTime_ = modificationTime; }
    BoolOp getBoolOp() const { return boolOp_; }
    void setBoolOp(BoolOp boolOp) { boolOp_ = boolOp; }
    Scope getScope() const { return scope_; }
    void setScope(Scope scope) { scope_ = scope; }
    bool getValidated() const { return validated_; }
    void setValidated(bool validated) { validated_ = validated; }
    bool getUserDefined() const { return userDefined_; }
    void setUserDefined(bool userDefined) { userDefined_ = userDefined; }
    bool getDisplayAsRule() const { return displayAsRule_; }
    void setDisplayAsRule(bool displayAsRule) { displayAsRule_ = displayAsRule; }
    bool getXtr() const { return xtr_; }
    void setXtr(bool xtr) { xtr_ = xtr; }
    int getDocuments() const { return documents_; }
    void setDocuments(int documents) { documents_ = documents; }

    /// Whether this rule or a nested one has a substring operand.
    bool checkForStringDescriptors() const;
    /// Whether this rule or a nested one needs text links: a SEQUENCE or TL operator, or the scope TL.
    bool checkForTLADescriptors() const;

    void toXML(std::ostream& os, void* context) override;

    ObjectList descriptors;  ///< Each a Descriptor_ or a nested DescriptorContainer_.

private:
    std::string creationTime_;
    std::string modificationTime_;
    BoolOp boolOp_ = BoolOp::OR;
    Scope scope_ = Scope::TU;
    bool validated_ = false;
    bool userDefined_ = false;
    bool displayAsRule_ = false;
    bool xtr_ = true;
    int documents_ = 0;
};

}  // namespace OVEX
