/*
 * Turns a stream of scored documents into a tree of files, documents, segments and matches. Each
 * scored document becomes one new segment, placed under the last file and last document of the
 * tree when path and id agree with them, and under new ones otherwise. Its categories and their
 * contributors are written into that segment before the walk moves on, because the next step may
 * reuse the views behind them.
 */
#include "quarbScore/ResultIndex.h"

#include <memory>

#include <boost/make_shared.hpp>

#include "common/encoding/EncodingConverter.h"
#include "plexaml/PlexaML.h"

namespace OVEX {
namespace {

template <typename Object, typename... Arguments>
Object& append(SharedList<Object>& list, Arguments... arguments) {
    // The object has its own allocation, so the reference stays good when the list grows.
    return *list.emplace_back(boost::make_shared<Object>(arguments...));
}

void addMatch(const IMatchedCategory& category, Segment_& segment) {
    Match_& match = append(segment.matches, category.getId());
    match.setConfidence(static_cast<int>(category.getScore()));

    const std::unique_ptr<IContributorsIterator> contributors{category.createContributorsIterator()};
    while (contributors->hasMore()) {
        const IContributor& contributor = *contributors->next();
        if (contributor.getKind() == IContributor::kRule) continue;  // The format has no element for it.
        append(match.refs, static_cast<ObjectType>(contributor.getKind()), contributor.getId(),
               contributor.getCount())
            .setWeight(static_cast<int>(contributor.getWeight()));
    }
}

File_& fileOf(const IScoredDocument& scored, Index_& index) {
    const std::string path = utf8ToDefault(scored.getPath());  // Like every other string of a model.
    // Only the last file is compared, so the order of arrival decides: the paths a, a, b, a give
    // three files.
    if (!index.files.empty() && index.files.back()->getPath() == path) return *index.files.back();
    File_& file = append(index.files);
    file.setPath(path);
    file.setEncoding(scored.getInputTag());
    return file;
}

Document_& documentOf(const IScoredDocument& scored, File_& file) {
    // Neighbours with the same id become segments of one document; the ids 1, 1, 2 within a file
    // give two documents.
    if (!file.docs.empty() && file.docs.back()->getID() == scored.getDocumentId()) return *file.docs.back();
    Document_& document = append(file.docs, static_cast<eLang>(scored.getLanguage()), scored.getDocumentId());
    document.setExtractorID(scored.getDocIdText());
    return document;
}

}  // namespace

boost::shared_ptr<Index_> buildResultIndex(IVyrmScoredDocumentIterator& documents) {
    auto index = boost::make_shared<Index_>();
    while (documents.hasMore()) {
        const IScoredDocument& scored = *documents.next();
        Segment_& segment = append(documentOf(scored, fileOf(scored, *index)).segments);
        IMatchedCategoriesIterator& categories = *scored.getMatchedCategories();
        while (categories.hasMore()) addMatch(*categories.next(), segment);
    }
    return index;
}

}  // namespace OVEX
