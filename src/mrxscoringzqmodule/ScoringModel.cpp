/*
 * Turns the host's model XML into an adjusted XML text, and notes the type names and the
 * selections that match nothing. The constructor at the end drives it: the XML is parsed once, and
 * the steps then work on that one PlexaML object until it is written out. Categories are addressed
 * by their names joined with slashes, each converted to UTF-8 first, so that paths from the model
 * can be compared with paths from the settings.
 */
#include "mrxscoringzqmodule/ScoringModel.h"

#include <algorithm>
#include <set>

#include "common/strings/Strings.h"
#include "plexaml/PlexaMLDef.h"
#include "plexaml/xml/ModelParser.h"

namespace OVEX {
namespace {

/// Leaves only the selected categories, and their ancestors without rules of their own.
class Pruner {
public:
    explicit Pruner(const MrxScoringSettings& settings) : settings_(settings) {}

    void prune(lexGroup_& taxonomy) {
        // An element that is not a category yields false here and so stays in the taxonomy.
        std::erase_if(taxonomy.elements, [this](const auto& element) {
            auto* category = dynamic_cast<Category_*>(element.get());
            return category && !pruneTree(*category, "");
        });
    }

private:
    /// False when the category itself is not wanted.
    bool pruneTree(Category_& category, const std::string& parentPath) {
        const std::string path =
            parentPath + converter_.toUtf8(settings_.modelEncoding(), category.getName());
        // One lookup answers for the path and for longer paths that begin with it, because in
        // sorted order these follow it directly. With only "A/B" selected, "A" finds "A/B" and
        // stays, "A/B" finds itself, and "A/C" finds the end and is erased.
        const auto selected = settings_.selections.lower_bound(path);
        if (selected == settings_.selections.end() || !selected->first.starts_with(path)) return false;

        // Only an exact match keeps its descriptors. In the example above, "A" loses them and
        // "A/B" does not.
        if (selected->first != path) category.descriptorContainers.clear();
        // Selecting a parent does not carry its children along: with "A" alone selected, "A/B"
        // finds nothing and goes.
        std::erase_if(category.subCategories,
                      [&](const auto& child) { return !pruneTree(*child, path + '/'); });
        return true;
    }

    const MrxScoringSettings& settings_;
    EncodingConverter converter_;
};

// Collects the path of the category and of its whole subtree. The top level passes an empty parent
// path, so no path begins with a slash.
void addPaths(const Category_& category, const std::string& parentPath, const char* encoding,
              EncodingConverter& converter, std::set<std::string>& paths) {
    const std::string path = parentPath + converter.toUtf8(encoding, category.getName());
    for (const auto& child : category.subCategories) addPaths(*child, path + '/', encoding, converter, paths);
    paths.insert(path);
}

std::vector<std::string> findUnknownSelections(const PlexaML& model, const MrxScoringSettings& settings) {
    std::set<std::string> paths;
    EncodingConverter converter;
    if (model.getTextModel()) {
        for (const auto& group : model.getTextModel()->lexGroups) {
            if (!equalsNoCase(group->getRole(), kTaxonomyRole)) continue;
            for (const auto& element : group->elements) {
                if (const auto* category = dynamic_cast<const Category_*>(element.get()))
                    addPaths(*category, "", settings.modelEncoding(), converter, paths);
            }
        }
    }
    std::vector<std::string> unknown;
    for (const std::string& path : settings.selectedPaths) {
        // The second search makes a path that is selected twice appear once, at its first place.
        if (!paths.contains(path) && std::find(unknown.begin(), unknown.end(), path) == unknown.end())
            unknown.push_back(path);
    }
    return unknown;
}

void pruneCategories(PlexaML& model, const MrxScoringSettings& settings) {
    if (!model.getTextModel()) return;
    for (const auto& group : model.getTextModel()->lexGroups) {
        if (equalsNoCase(group->getRole(), kTaxonomyRole)) Pruner(settings).prune(*group);
    }
    // Marked once after the last group, even when nothing was erased.
    model.setIdMapOutOfDate();
}

void mergeExtractionSettings(PlexaML& model, const MrxScoringSettings& settings) {
    PlexaML document;
    // A merge takes over the header of what is merged in.
    document.setLanguage(model.getLanguage());
    document.setLocale(model.getLocale());
    const auto extractor = document.addTextService(PlexaMLDef::_TEXTSERVICE_NAME_EXTRACTOR_STR);

    const auto extraction = extractor->addParameter(PlexaMLDef::_PARAMETERS_NAME_EXTRACT_SETTINGS_STR);
    extraction->addParameter(PlexaMLDef::_PARAM_NAME_NORMALIZATION_STR, settings.fixPunctuation ? 1 : 0);
    extraction->addParameter(PlexaMLDef::_PARAM_NAME_EXTRACTION_PATTERNS_STR, 1);

    const auto input = extractor->addParameter(PlexaMLDef::_PARAMETERS_NAME_DOCUMENT_SETTINGS_STR);
    input->addParameter(PlexaMLDef::_PARAM_NAME_TEXT_ENCODING_STR, kUtf8Name);
    // For "all" the parameter is left out altogether, not sent with an empty value.
    if (settings.language != "all")
        input->addParameter(PlexaMLDef::_PARAM_NAME_LANGUAGE_STR, settings.language);

    model.merge(document, false);
}

}  // namespace

ScoringModel::ScoringModel(const std::string& hostXml, const MrxScoringSettings& settings) {
    PlexaML model = parseModel(&PlexaML::parseFromString, hostXml);

    model.getTypesMap(typeNames);
    EncodingConverter converter;
    // Converted in place; the type ids stay as the model gave them.
    for (auto& [id, name] : typeNames) name = converter.toUtf8(settings.modelEncoding(), name);

    // Looked up whether or not categories are pruned, so a mistyped selection is also found with
    // rollUpToParent.
    unknownSelections = findUnknownSelections(model, settings);
    if (!settings.rollUpToParent) pruneCategories(model, settings);
    mergeExtractionSettings(model, settings);
    model.writeToString(xml);
}

}  // namespace OVEX
