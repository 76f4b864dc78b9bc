#pragma once

#include <string>
#include <vector>

#include "common/Export.h"

namespace OVEX {

/// One entry of a feed. The short description is its summary and the description its content; dates are
/// the text of their elements.
class OVEX_API Entry {
public:
    Entry();
    Entry(const Entry&);
    Entry& operator=(const Entry&);
    ~Entry();

    std::string& getTitle();
    void setTitle(const std::string& text);
    std::string& getShortDescription();
    void setShortDescription(const std::string& text);
    std::string& getDescription();
    void setDescription(const std::string& text);
    std::string& getPublishedDate();
    void setPublishedDate(const std::string& text);
    std::string& getModifiedDate();
    void setModifiedDate(const std::string& text);
    std::string& getProblemMessage();
    void setProblemMessage(const std::string& text);
    /// 0 unless the entry stands for a problem that the feed's producer met.
    int getProblemType() const;
    void setProblemType(int type);

private:
    // Other libraries rely on the order of the members.
    std::string title_;
    std::string shortDescription_;
    std::string description_;
    std::string publishedDate_;
    std::string modifiedDate_;
    int problemType_ = 0;
    std::string problemMessage_;

public:
    std::vector<std::string> contributors;
    std::vector<std::string> authors;
};

/// Stands for an author or contributor while its element is being read.
class OVEX_API Name {
public:
    Name();
    Name(const Name&);
    Name& operator=(const Name&);
    ~Name();  // NOLINT(performance-trivially-destructible): the library exports it.
};

}  // namespace OVEX
