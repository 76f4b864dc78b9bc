/*
 * Chooses the file name for text-link output from the form of the name alone, without looking at
 * the disk.
 */
#include "Extractor/vyrmResource/TextLinkOutput.h"

#include "common/files/Paths.h"
#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"
#include "plexaml/PlexaMLDef.h"

namespace OVEX {

std::string textLinkOutputInWorkFolder(const std::string& name, ICallback* callback) {
    // The test looks for ".." anywhere in the name, so "a..b" is refused too, while "out/hits" is
    // kept.
    if (!isAbsolutePath(name) && !contains(name, "..")) return name;
    const std::string& safe = PlexaMLDef::_DEFAULT_PARAM_VAL_TLA_OUTPUT_FILE;
    reportMessage(callback, 0, StatusMessage::kWarning,
                  "Text link output file " + name + " refused: it must lie in the work directory; " + safe +
                      " is used instead");
    return safe;
}

}  // namespace OVEX
