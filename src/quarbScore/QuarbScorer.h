#pragma once

#include <memory>

namespace OVEX {

class IMatchedCategoriesIterator;
class IVyrmDocument;
class PlexaML;
class ScoreManager;

/// Finds the categories of one indexed document after the other.
class documentScorer {
public:
    virtual ~documentScorer() = default;

    /// Compiles the model's categories. Once that has succeeded, later calls do nothing.
    virtual void setModel(PlexaML& model) = 0;
    /// Takes the flag of IModelScorer::score(), on which no result depends.
    virtual void setFlag(bool flag) = 0;
    /// The result is the scorer's, and is valid until the next document. Null without a model.
    virtual IMatchedCategoriesIterator* scoreDocument(const IVyrmDocument& document) = 0;
};

class QuarbScorer final : public documentScorer {
public:
    QuarbScorer();
    ~QuarbScorer() override;

    void setModel(PlexaML& model) override;
    void setFlag(bool) override {}
    IMatchedCategoriesIterator* scoreDocument(const IVyrmDocument& document) override;

private:
    std::unique_ptr<ScoreManager> manager_;
};

}  // namespace OVEX
