#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Extractor/vyrmPrefComponent/Prefer.h"
#include "Extractor/vyrmResource/ResourceFactory.h"
#include "support/RecordingCallback.h"
#include "support/TempFolder.h"

namespace OVEX::test {

/// A native resource directory in a temporary folder. A test that uses it links vyrm_resource.
///
///     NativeResourceBuilder resources;
///     resources.preferences.setLanguage(kFrench);
///     resources.file("location.add", "Paris\nLyon\n").file("dico.sup", "chose\n");
///     const auto resource = resources.open();
///
/// The builder must outlive what it opens.
struct NativeResourceBuilder {
    NativeResourceBuilder() { preferences.setDefaults(); }

    NativeResourceBuilder& file(std::string_view name, std::string_view content) {
        folder.write(name, content);
        return *this;
    }

    /// Writes the preferences and gives the directory, for a project or an engine to load.
    const std::string& directory() {
        preferences.writeCommentedFile(folder.path(Prefer::kFileName));
        return folder.path();
    }

    /// The resource, with its types known; it reports to `callback`.
    std::unique_ptr<IVyrmResource> open() {
        auto resource = createResource(&callback, kNativeResource);
        resource->setPaths(directory(), {}, {});
        resource->initTypeInfo();
        return resource;
    }

    Prefer preferences;
    TempFolder folder;
    RecordingCallback callback;
};

}  // namespace OVEX::test
