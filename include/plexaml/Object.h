#pragma once

// The bases of the model classes, and the rules that all of them follow.
//
// Ownership: objects are held through shared pointers and never point at their owner. A copy of an object
// shares its children with the source. Lists of children are public, in document order, and hold no null.
// A merge changes the object on which it is called, and may leave it sharing children with the other.
//
// Threads: there are no locks. Any number of threads may read an object that none of them changes.

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/smart_ptr/make_shared_object.hpp>
#include <boost/smart_ptr/shared_ptr.hpp>

#include "common/Export.h"
#include "plexaml/Enumerations.h"

namespace OVEX {

template <class T>
using SharedList = std::vector<boost::shared_ptr<T>>;

/// From an old id to the id that replaces it.
using IdMap = std::map<int, int>;

/// The id of an object that has none, and of a reference to nothing.
inline constexpr int kNoId = -1;

/// The inflection code of a term or type that has none.
inline constexpr int kNoInflection = -1;

/// The weight of an operand or a reference that counts in full.
inline constexpr int kFullWeight = 1000;

class OVEX_API Object_ {
public:
    explicit Object_(ObjectType kind) : kind_(kind) {}
    virtual ~Object_() = default;

    ObjectType getObjectType() const { return kind_; }
    void setObjectType(ObjectType kind) { kind_ = kind; }

    /// Always empty: comments are not stored.
    const std::string& getComment() const;
    void setComment(const std::string& /*comment*/) {}

private:
    ObjectType kind_;
};

using ObjectList = SharedList<Object_>;

/// An object with an id, which is unique only among the objects of its kind.
class OVEX_API RefObject_ : public Object_ {
public:
    explicit RefObject_(ObjectType kind, int id = kNoId) : Object_(kind), id_(id) {}

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }

private:
    int id_;
};

class OVEX_API Serializable_ {
public:
    virtual ~Serializable_() = default;

    /// Writes the object's element; `context` points at a PlexaMLOutput. Counts that were left open are
    /// completed in the object on the way, so writing is not a read-only use.
    virtual void toXML(std::ostream& os, void* context) = 0;
};

class OVEX_API Name_ {
public:
    explicit Name_(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Name_() = default;

    std::string& getName() { return name_; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    std::string name_;
};

class OVEX_API Role_ {
public:
    explicit Role_(std::string role = {}) : role_(std::move(role)) {}
    virtual ~Role_() = default;

    std::string& getRole() { return role_; }
    const std::string& getRole() const { return role_; }
    void setRole(const std::string& role) { role_ = role; }

    /// Compares exactly: case matters.
    bool hasRole(std::string_view role) const { return role_ == role; }

private:
    std::string role_;
};

/// The objects of a mixed list that are of class T, in order. A document can hold anything in any group,
/// whatever the group says of itself, so this is the safe way to read `elements` and `descriptors`.
template <class T>
SharedList<T> objectsOf(const ObjectList& objects) {
    SharedList<T> found;
    found.reserve(objects.size());
    for (const auto& object : objects) {
        if (auto typed = boost::dynamic_pointer_cast<T>(object)) found.push_back(std::move(typed));
    }
    return found;
}

}  // namespace OVEX
