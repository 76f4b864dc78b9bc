#pragma once

#include <string>
#include <string_view>

// Paths are UTF-8. Those that come from resource files and hosts may use "\" in place of "/".
namespace OVEX {

/// The path with "/" for every "\".
std::string toPortablePath(std::string_view path);

/// Folder and name with one separator between them; the name alone when the folder is empty.
std::string joinPath(std::string_view folder, std::string_view name);

/// What follows the last separator, as a view into `path`.
std::string_view getFileName(std::string_view path);

/// What precedes the last separator ("/" for a file in the root), as a view into `path`.
std::string_view getFolderName(std::string_view path);

/// What follows the last "." of the file name that has something after it, as a view into `path`.
std::string_view getFileExtension(std::string_view path);

bool isMarkupExtension(std::string_view extension);
bool isXmlExtension(std::string_view extension);
bool isSpreadsheetExtension(std::string_view extension);

/// True when the path begins with a separator, or with a drive letter, ":" and "\".
bool isAbsolutePath(std::string_view path);

/// The path itself when it exists, else an existing one that differs from it in case only, else the
/// path itself. The result has "/" for separators.
std::string findIgnoringCase(std::string_view path);

/// root/languageFolder/resourceFolder/fileName, without the pieces that are empty.
std::string composeResourcePath(std::string_view root, std::string_view languageFolder,
                                std::string_view resourceFolder, std::string_view fileName);

/// Looks under `root` (unless it is empty), then under `alternativeRoot`, each time first with the
/// language folder and then without. Gives the last candidate when none exists.
std::string findResourceFile(std::string_view root, std::string_view alternativeRoot,
                             std::string_view languageFolder, std::string_view resourceFolder,
                             std::string_view fileName);

/// Creates every missing folder of the path. Gives 0 when it is a folder afterwards, else -1.
int createDirectories(std::string_view path);

}  // namespace OVEX
