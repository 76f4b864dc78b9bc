#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "atomreader/Entry.h"
#include "common/Export.h"

namespace OVEX {

/// Reads the entries of Atom documents. It fetches nothing that a document refers to.
/// A copy shares the entries with its source. One thread at a time may use a reader.
class OVEX_API AtomReader {
public:
    /// Elements nested deeper than this are an error: the parser's namespace look-up grows with the depth.
    static constexpr std::size_t kMaxDepth = 1000;

    AtomReader();
    AtomReader(const AtomReader&);
    AtomReader& operator=(const AtomReader&);
    ~AtomReader();

    /// Appends the entries of a document, which ends at its first zero byte. Throws a CException of code 0
    /// at the first error, keeping the entries begun before it.
    void parseFromString(const std::string& text);
    void parseFromFile(const std::string& path);

    /// The encoding of the entries' texts: "utf-8" at first, or a code page. A character that it lacks
    /// becomes its substitute.
    std::string& getToEncoding();
    void setToEncoding(const std::string& name);

    /// Of all documents so far, in order.
    std::vector<boost::shared_ptr<Entry>> entries;

private:
    std::string toEncoding_ = "utf-8";
};

}  // namespace OVEX
