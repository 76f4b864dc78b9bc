#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/Export.h"

namespace OVEX {

class TargetEncoding;

/// The context of one write, which toXML() and the print operations of PlexaMLUtil are given. It gathers
/// UTF-8 from strings in the document's encoding. One thread uses it at a time.
///
/// What it gathers is always legal XML text: a character that XML forbids becomes "?", and bytes that are
/// no character of the encoding are substituted.
class OVEX_API PlexaMLOutput {
public:
    /// Throws CException 106 for an encoding that cannot be served.
    explicit PlexaMLOutput(const std::string& encoding);
    ~PlexaMLOutput();

    /// Adds text without escaping it.
    PlexaMLOutput& operator<<(std::string_view text);
    /// Adds ` name="value"`, unless the value is empty and not forced.
    void formatAttribute(std::string_view name, std::string_view value, bool escape, bool force);
    /// Adds character data.
    void formatValue(std::string_view text, bool escape);

    /// A string of the document as UTF-16.
    std::u16string toXMLCh(std::string_view text);

    /// What was gathered since the last reset().
    std::string_view bytes() const { return bytes_; }
    void getBytes(std::string& out) const { out = bytes_; }
    void reset() { bytes_.clear(); }

private:
    std::unique_ptr<TargetEncoding> encoding_;
    std::string bytes_;
};

}  // namespace OVEX
