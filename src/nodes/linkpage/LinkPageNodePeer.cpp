// The link-page node: a document builder that writes one link for each input record.

#include <algorithm>
#include <string_view>
#include <utility>

#include "nodes/common/NodePeer.h"
#include "nodes/linkpage/LinkPageWriter.h"

namespace OVEX::nodes {
namespace {

/// The error code for a doc_field that is not given, not in the input, or not a string.
constexpr int kBadDocumentField = 2;

struct LinkPageNodeParameters {
    std::string docField;
    std::string title;
};

/// Each setting of the node, and the member that it sets.
constexpr std::pair<std::string_view, std::string LinkPageNodeParameters::*> kSettings[] = {
    {"doc_field", &LinkPageNodeParameters::docField},
    {"title", &LinkPageNodeParameters::title},
};

LinkPageNodeParameters readSettings(const XMLDocument& document) {
    if (!document.isValid()) throw StatusError{kVantoextMissingDocument};
    LinkPageNodeParameters settings;
    for (const NodeParameter& parameter : readParameters(document)) {
        for (const auto& [name, member] : kSettings) {
            if (parameter.name == name) settings.*member = parameter.value;
        }
    }
    return settings;
}

bool isSetting(std::string_view name) {
    return std::ranges::any_of(kSettings, [name](const auto& setting) { return setting.first == name; });
}

class LinkPageNodePeer final : public NodePeer {
public:
    explicit LinkPageNodePeer(const PeerContext& context) : NodePeer(context, UnsetFields::Fail) {}

    int configure(int& errorCode) override {
        docFieldIndex_.reset();
        fetchHostInformation(errorCode);
        const XMLDocument parameters = fetchParameters(errorCode);
        const XMLDocument inputModel = fetchInputDataModel(errorCode);
        settings_ = readSettings(parameters);

        // A host may configure a node before it knows the input's fields. That passes, but cannot be run.
        const bool fieldsAreKnown = inputModel.getElementsDirect("Fields").hasMore();
        if (fieldsAreKnown && !settings_.docField.empty()) {
            docFieldIndex_ = findInputField(inputModel, settings_.docField, {"string"});
        }
        if (settings_.docField.empty() || (fieldsAreKnown && !docFieldIndex_)) {
            errorCode = kBadDocumentField;
            return kVantoextFailed;
        }
        setExecutionRequirements(hostHelper().createNew("ExecutionRequirements"));
        return kVantoextOk;
    }

    std::string describeError(int errorCode) const override {
        if (errorCode != kBadDocumentField) return {};
        if (settings_.docField.empty())
            return "doc_field, the field that holds the documents' paths, is missing";
        return "doc_field must name a string field of the input: \"" + settings_.docField + "\" does not";
    }

    bool knowsSetting(std::string_view name) const override { return isSetting(name); }

    int getDataModel(char*, std::size_t, std::size_t*) const override { return kVantoextNotSupported; }
    int nextRecord(int&) override { return kVantoextNotSupported; }
    int getRecordValue(std::size_t, const void**, std::size_t*, int&) override {
        return kVantoextNotSupported;
    }

private:
    int onBeginExecution(int& errorCode) override {
        const std::string path = fetchContainerPath("htmloutput", errorCode);
        if (!docFieldIndex_)
            throw std::runtime_error("The input has no document field '" + settings_.docField + "'");

        LinkPageWriter page(path, settings_.title);
        while (!isCancelled() && dataHelper().nextRecord()) {
            if (const auto document = dataHelper().getInputStringValue(*docFieldIndex_))
                page.addLink(*document);
        }
        page.finish();
        return kVantoextOk;
    }

    LinkPageNodeParameters settings_;
    std::optional<std::size_t> docFieldIndex_;
};

}  // namespace

NodeModule nodeModule() { return {"Link Page", {PeerKind::documentBuilder}, makePeer<LinkPageNodePeer>}; }

}  // namespace OVEX::nodes
