#pragma once

// The forms that an attribute's value can take. Each builds one row of an attribute table from the accessors
// of a field.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/strings/Strings.h"
#include "common/words/Languages.h"
#include "plexaml/PlexaMLUtil.h"
#include "plexaml/xml/Format.h"

namespace OVEX {

/// When a number is written.
using Condition = std::function<bool(int)>;

inline Condition always() {
    return [](int) { return true; };
}
inline Condition unless(int implied) {
    return [implied](int number) { return number != implied; };
}
inline Condition atLeast(int least) {
    return [least](int number) { return number >= least; };
}

/// How a number or a flag is read. No result leaves the field as it is.
using Reading = std::optional<int> (*)(const std::string&);

/// The usual reading, which takes no sign.
inline std::optional<int> fromDigits(const std::string& text) {
    if (text.empty() || !isAsciiDigit(text.front())) return std::nullopt;
    return stringToInt(text);
}
inline std::optional<int> anyNumber(const std::string& text) { return stringToInt(text); }
inline std::optional<int> yesOrNo(const std::string& text) { return stringToBool(text); }
inline std::optional<int> leadingOne(const std::string& text) {
    return fromDigits(text) ? yesOrNo(text) : std::nullopt;
}
inline std::optional<int> digitsOrTrue(const std::string& text) {
    return fromDigits(text).value_or(equalsNoCase(text, "true"));
}

inline std::string idText(ObjectType kind, int id) {
    std::string text;
    PlexaMLUtil::setIDToString(kind, id, text);
    return text;
}

/// Builds the rows of the table of class T.
template <class T>
struct AttributeForms {
    using Row = Attribute<T>;
    template <class Value>
    using Getter = Value (T::*)() const;
    template <class Value>
    using Setter = void (T::*)(Value);

    template <class Argument>
    static Row text(std::string_view name, Getter<const std::string&> get, Setter<Argument> set) {
        return {name, get, set};
    }

    static Row copiedText(std::string_view name, Getter<std::string> get, Setter<const std::string&> set) {
        return {name, get, set};
    }

    static Row name() { return text<const std::string&>("name", &T::getName, &T::setName); }
    static Row role() { return text<const std::string&>("role", &T::getRole, &T::setRole); }

    /// Also serves flags, which are the numbers 0 and 1.
    template <class Value>
    static Row number(std::string_view name, Getter<Value> get, Setter<Value> set, const Condition& written,
                      Reading reading = fromDigits) {
        return {name,
                [=](const T& object) {
                    const int value = (object.*get)();
                    return written(value) ? std::to_string(value) : std::string();
                },
                [=](T& object, const std::string& text) {
                    if (const auto value = reading(text)) (object.*set)(static_cast<Value>(*value));
                }};
    }

    /// A flag that is written when it is true.
    static Row flag(std::string_view name, Getter<bool> get, Setter<bool> set, Reading reading = fromDigits) {
        return number(name, get, set, unless(0), reading);
    }

    static Row occurrences(const Condition& written = unless(1)) {
        return number("occ", &T::getOccurrences, &T::setOccurrences, written);
    }
    static Row documents(const Condition& written = unless(1)) {
        return number("nbD", &T::getDocuments, &T::setDocuments, written);
    }
    static Row xtr() { return writeOnly(number("xtr", &T::getXtr, &T::setXtr, unless(1))); }

    /// A value with a word of its own; it is left out when it is the `implied` one.
    template <class Value, class ToWord, class FromWord>
    static Row word(std::string_view name, Getter<Value> get, Setter<Value> set, ToWord toWord,
                    FromWord fromWord, std::type_identity_t<std::optional<Value>> implied = std::nullopt) {
        return {name,
                [=](const T& object) {
                    const Value value = (object.*get)();
                    return value == implied ? std::string() : toWord(value);
                },
                [=](T& object, const std::string& text) { (object.*set)(fromWord(text)); }};
    }

    static Row language(std::string_view name, Getter<eLang> get, Setter<eLang> set,
                        std::optional<eLang> implied = kEnglish) {
        return word(name, get, set, langIdToCode, langCodeToId, implied);
    }

    static Row anchor() {
        return word("kwa", &T::getAnchor, &T::setAnchor, PlexaMLUtil::typeAnchorToStr,
                    PlexaMLUtil::typeAnchorFromStr);
    }
    static Row inflect() { return number("inf", &T::getInflect, &T::setInflect, unless(kNoInflection)); }

    /// The id of an object of the given kind.
    static Row id(std::string_view name, ObjectType kind, Getter<int> get, Setter<int> set,
                  const Condition& written = unless(kNoId)) {
        return {
            name,
            [=](const T& object) {
                const int value = (object.*get)();
                return written(value) ? idText(kind, value) : std::string();
            },
            [=](T& object, const std::string& text) { (object.*set)(PlexaMLUtil::getIDFromString(text)); }};
    }

    static Row ownId(ObjectType kind) { return id("id", kind, &T::getID, &T::setID); }

    /// A list of ids of the given kind, or of plain numbers for OBJ_NONE.
    static Row list(std::string_view name, ObjectType kind, std::vector<int> T::*numbers) {
        const bool ids = kind != OBJ_NONE;
        return {name,
                [=](const T& object) {
                    std::string text;
                    for (const int value : object.*numbers) {
                        if (!text.empty()) text += ' ';
                        text += ids ? idText(kind, value) : std::to_string(value);
                    }
                    return text;
                },
                [=](T& object, const std::string& text) {
                    PlexaMLUtil::breakApartTuple(object.*numbers, ids, text);
                }};
    }

    static Row writeOnly(Row row) { return {row.name, std::move(row.write), nullptr}; }
    static Row readOnly(Row row) { return {row.name, nullptr, std::move(row.read)}; }

    /// Writes the attribute only for objects that pass the test.
    template <class Test>
    static Row writtenIf(Test test, Row row) {
        auto tested = [test, write = std::move(row.write)](const T& object) {
            return std::invoke(test, object) ? write(object) : std::string();
        };
        return {row.name, std::move(tested), std::move(row.read)};
    }

    /// Reads the attribute only for objects that pass the test.
    template <class Test>
    static Row readIf(Test test, Row row) {
        auto tested = [test, read = std::move(row.read)](T& object, const std::string& text) {
            if (test(object)) read(object, text);
        };
        return {row.name, std::move(row.write), std::move(tested)};
    }

    /// Also reads the attribute as if it were `other`.
    static Row alsoSetting(Row other, Row row) {
        row.read = [first = std::move(row.read), second = std::move(other.read)](T& object,
                                                                                 const std::string& text) {
            first(object, text);
            second(object, text);
        };
        return row;
    }
};

}  // namespace OVEX
