#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The attachments of the mails in a text, so that their encoded bytes are not read as words.
//
// A multipart mail declares its boundary in a Content-Type header ("boundary=" and a value that may be
// quoted), and each of its parts ends where a line begins with "--" and that boundary. An attachment
// runs from its Content-Disposition header to the first such line of a boundary that was declared before
// the header: a "--" line of a signature, or the boundary of a mail attached inside it, does not end it.
// Where no declared boundary follows, the text is no mail, or a cut one, and nothing is an attachment.
// Header names and the word "attachment" are matched whatever their case; a boundary as it is written.
namespace OVEX {

/// The most boundaries that are told apart in one text; later ones are not looked for.
inline constexpr std::size_t kMaxMailBoundaries = 64;
/// The longest boundary that a mail may declare; a longer value is no boundary.
inline constexpr std::size_t kMaxMailBoundaryLength = 70;
/// How far a Content-Type header, its folded lines included, is searched for its boundary.
inline constexpr std::size_t kMaxMailHeaderLength = 1000;

class MailAttachments {
public:
    struct Span {
        std::size_t begin;
        std::size_t end;  ///< Where the boundary line that ends it begins.
    };

    /// `text` must outlive the finder. A line ends at a CR or an LF.
    explicit MailAttachments(std::string_view text);

    /// The first attachment whose header lies at or after `from`; none gives {npos, npos}.
    Span next(std::size_t from) const;

private:
    struct DelimiterLine {
        std::size_t at;
        std::size_t declaredAt;  ///< Where its earliest boundary was first declared.
    };

    void findAttachmentHeaders();
    void readLine(std::size_t at);
    void declareBoundary(std::size_t header);
    std::size_t nextBoundaryParameter(std::size_t from);
    std::size_t nextEmptyLine(std::size_t from);
    void matchDelimiters();
    void indexDeclarations();
    std::size_t endOf(std::size_t header) const;
    std::size_t firstDeclaredBefore(std::size_t index, std::size_t node, std::size_t low, std::size_t high,
                                    std::size_t header) const;

    std::string_view text_;
    std::vector<std::size_t> headers_;  ///< Of attachments, in text order.
    std::vector<std::string_view> boundaries_;
    std::vector<std::size_t> declaredAt_;  ///< Of each boundary, where it was first declared.
    std::vector<DelimiterLine> delimiters_;
    std::vector<std::size_t> earliest_;  ///< A tree of the least declaredAt over the delimiter lines.

    /// The last answers of the two forward searches of declareBoundary(), npos when nothing follows.
    static constexpr std::size_t kNotSearched = std::string_view::npos - 1;
    std::size_t boundaryParameter_ = kNotSearched;
    std::size_t emptyLine_ = kNotSearched;
};

}  // namespace OVEX
