#pragma once

#include <string>

#include "common/Export.h"

namespace OVEX {

/// A product name with its version numbers. A version that was moved from is empty.
class OVEX_API VyrMineVersion {
public:
    const std::string& getName() const { return name_; }
    const std::string& getMajor() const { return major_; }
    const std::string& getMinor() const { return minor_; }
    const std::string& getRevision() const { return revision_; }
    const std::string& getBuild() const { return build_; }

    void setName(const std::string& name) { name_ = name; }
    void setMajor(const std::string& major) { major_ = major; }
    void setMinor(const std::string& minor) { minor_ = minor; }
    void setRevision(const std::string& revision) { revision_ = revision; }
    void setBuild(const std::string& build) { build_ = build; }

private:
    std::string name_;
    std::string major_;
    std::string minor_;
    std::string revision_;
    std::string build_;
};

}  // namespace OVEX
