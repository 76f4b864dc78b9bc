/*
 * Keeps macros under the one-word forms of their names, and maps type names to such forms and
 * back. joinNames replaces the names known when a text is made; joinReferences catches macros
 * added later, when the text is expanded. Type names have no such second step, so they must be
 * added before the texts that use them.
 */
#include "Extractor/textlink/patterns/MacroTable.h"

#include <algorithm>

#include "common/strings/Strings.h"

namespace OVEX {
namespace {

std::string formOf(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == ' ' || c == '-'; }, '_');
    return name;
}

}  // namespace

void MacroTable::addTypeName(const std::string& name) {
    const std::string form = formOf(name);
    if (form == name) return;
    typeForms_.emplace(name, form);
    // "Job Title" and "Job-Title" share the form Job_Title, which leads back to the one added
    // first.
    typeNames_.emplace(form, name);
}

void MacroTable::addMacro(const std::string& name, std::string_view value, int typeId) {
    const std::string form = formOf(name);
    macros_.try_emplace(form, *this, value, typeId);
    if (form != name) macroForms_.emplace(name, form);
}

const Macro* MacroTable::findMacro(std::string_view name) const {
    if (name.starts_with('$')) name.remove_prefix(1);
    const auto found = macros_.find(name);
    return found == macros_.end() ? nullptr : &found->second;
}

int MacroTable::getMacroTypeId(std::string_view name) const {
    const Macro* macro = findMacro(name);
    return macro ? macro->getTypeId() : -1;
}

const std::string& MacroTable::formOfTypeName(const std::string& name) const {
    const auto found = typeForms_.find(name);
    // Without an entry the result refers to the argument itself, which must therefore outlive it.
    return found == typeForms_.end() ? name : found->second;
}

const std::string& MacroTable::typeNameOfForm(const std::string& form) const {
    const auto found = typeNames_.find(form);
    return found == typeNames_.end() ? form : found->second;
}

std::string MacroTable::joinNames(std::string_view text) const {
    std::string joined(text);
    // Longest first matters: replacing "Job Title" early would leave "Job_Title Name", where "Job
    // Title Name" is no longer found.
    for (const auto& [name, form] : macroForms_) replaceAll(joined, name, form);
    for (const auto& [name, form] : typeForms_) replaceAll(joined, name, form);
    return joined;
}

std::string MacroTable::joinReferences(std::string text) const {
    for (const auto& [name, form] : macroForms_) replaceAll(text, '$' + name, '$' + form);
    return text;
}

}  // namespace OVEX
