/*
 * Maps a kind number to the concrete resource class, and collects the words of a text in a set.
 */
#include "Extractor/vyrmResource/ResourceFactory.h"

#include "Extractor/vyrmResource/model/VyrmPlexaMLResource.h"
#include "Extractor/vyrmResource/native/VyrmNativeResource.h"
#include "common/strings/Strings.h"

namespace OVEX {

std::unique_ptr<IVyrmResource> createResource(ICallback* callback, int kind) {
    if (kind == kNativeResource) return std::make_unique<VyrmNativeResource>(callback);
    if (kind == kTextModelResource) return std::make_unique<VyrmPlexaMLResource>(callback);
    return nullptr;
}

void splitIntoWordSet(const std::string& text, std::set<std::string>& words) {
    // The set keeps a repeated word once, and words it already held stay: adding "a,b a" to {c}
    // gives {a, b, c}.
    for (std::string& word : splitString(text, " \t,:")) words.insert(std::move(word));
}

}  // namespace OVEX
