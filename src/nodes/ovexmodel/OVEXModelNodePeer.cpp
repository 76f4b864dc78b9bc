// The text-model node: it checks its settings by building a model document from them, and a run writes
// the model file and consumes the input.

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "nodes/Vantoext.h"
#include "nodes/common/NodePeer.h"
#include "nodes/ovexmodel/COVEXModelCallback.h"
#include "nodes/ovexmodel/ModelDocument.h"
#include "nodes/ovexmodel/OVEXModelNodeParameters.h"
#include "platform/FileSystem.h"

namespace OVEX::nodes {
namespace {

class OVEXModelNodePeer final : public NodePeer {
public:
    explicit OVEXModelNodePeer(const PeerContext& context)
        : NodePeer(context, UnsetFields::ForwardToInput), kind_(context.kind) {}

    int configure(int& errorCode) override {
        fetchHostInformation(errorCode);
        const XMLDocument parameters = fetchParameters(errorCode);
        const XMLDocument inputModel = fetchInputDataModel(errorCode);
        if (const ModelError error = applySettings(parameters, inputModel)) {
            errorCode = error;
            return kVantoextFailed;
        }
        setExecutionRequirements(hostHelper().createNew("ExecutionRequirements"));
        setDataModel(inputModel);
        return kVantoextOk;
    }

    int nextRecord(int& /*errorCode*/) override {
        while (!callback_.isCancelRequested()) {
            if (!isExecuting() || !dataHelper().nextRecord()) return kVantoextEndOfData;
        }
        return kVantoextCancelled;
    }

    bool knowsSetting(std::string_view name) const override { return OVEXModelNodeParameters::knows(name); }

    std::string describeError(int errorCode) const override {
        switch (errorCode) {
            case kBadTextField:
                if (kind_ != PeerKind::modelApplier) return "a model builder is not supported";
                return "text must name a string field of the input: \"" + settings_.textField + "\" does not";
            case kNoTemplate: return "template_data, the text of the model, is missing";
            case kBadTemplate: return "template_data is not a model document";
            case kNoTextLinkPatterns:
                return "interactive_view=TLA needs text-link patterns in template_data, or "
                       "use_interactive_info=true";
            case kNoStructuredFields: return "method=ReadPath with docType=1 needs the key names in mvoxa";
            case kNoXmlTags: return "method=ReadPath with docType=2 needs the tag names in mtag";
            default: return {};
        }
    }

private:
    ModelError applySettings(const XMLDocument& parameters, const XMLDocument& inputModel) {
        if (kind_ != PeerKind::modelApplier) return kBadTextField;
        if (const ModelError error = buildModelDocument(settings_, readParameters(parameters))) return error;
        if (settings_.textField.empty()) return kBadTextField;
        return findInputField(inputModel, settings_.textField, {"string", "unknown"}) ? kModelOk
                                                                                      : kBadTextField;
    }

    int onBeginExecution(int& errorCode) override {
        const std::string path = fetchContainerPath("plexaml", errorCode);
        callback_.setVerbose(settings_.debug);
        if (kind_ != PeerKind::modelApplier) return kVantoextFailed;

        // The file is only the host's placeholder for a model: the built document does not go into it.
        std::string model;
        if (settings_.interactive) PlexaML().writeToString(model);
        errno = 0;
        if (!platform::writeFile(path, model)) {
            const int error = errno;
            throw std::runtime_error("Could not write the model file " + path +
                                     (error != 0 ? std::string(": ") + std::strerror(error) : ""));
        }
        return kVantoextOk;
    }

    PeerKind kind_;
    OVEXModelSettings settings_;
    COVEXModelCallback callback_{*this};
};

}  // namespace

NodeModule nodeModule() {
    return {"OVEX Model", {PeerKind::modelApplier, PeerKind::modelBuilder}, makePeer<OVEXModelNodePeer>};
}

}  // namespace OVEX::nodes

int vantoext_peer_beginInteraction() { return kVantoextOk; }
int vantoext_peer_endInteraction() { return kVantoextOk; }
int vantoext_peer_request() { return kVantoextOk; }
int vantoext_peer_getRequestReply() { return kVantoextOk; }
