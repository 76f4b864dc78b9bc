#pragma once

#include <string>
#include <string_view>

#include <jni.h>

namespace OVEX {

/// Calls into Java from one thread. A call that throws, or whose receiver is null, gives null and leaves
/// no exception pending, so a chain of calls needs one test at its end. The local references that the
/// calls give are freed with this object.
class JavaCalls {
public:
    explicit JavaCalls(JNIEnv* env);
    JavaCalls(const JavaCalls&) = delete;
    JavaCalls& operator=(const JavaCalls&) = delete;
    ~JavaCalls();

    JNIEnv* env() const { return env_; }
    /// True when there was one.
    bool clearException();

    jclass findClass(const char* name) { return checked(env_->FindClass(name)); }
    jmethodID staticMethod(jclass type, const char* name, const char* signature) {
        return type ? checked(env_->GetStaticMethodID(type, name, signature)) : nullptr;
    }

    template <typename... Arguments>
    jobject construct(const char* className, const char* signature, Arguments... arguments) {
        jclass type = findClass(className);
        jmethodID constructor = method(type, "<init>", signature);
        return constructor ? checked(env_->NewObject(type, constructor, arguments...)) : nullptr;
    }

    template <typename... Arguments>
    jobject call(jobject receiver, const char* name, const char* signature, Arguments... arguments) {
        jmethodID id = receiver ? method(env_->GetObjectClass(receiver), name, signature) : nullptr;
        return id ? checked(env_->CallObjectMethod(receiver, id, arguments...)) : nullptr;
    }

    template <typename... Arguments>
    jobject callStatic(jclass type, jmethodID id, Arguments... arguments) {
        return id ? checked(env_->CallStaticObjectMethod(type, id, arguments...)) : nullptr;
    }

    // Text crosses as UTF-16: what JNI calls UTF is not UTF-8 beyond the basic plane.
    jstring newString(std::string_view utf8);
    /// Empty for null.
    std::string toUtf8(jobject string);

private:
    jmethodID method(jclass type, const char* name, const char* signature) {
        return type ? checked(env_->GetMethodID(type, name, signature)) : nullptr;
    }

    template <typename Result>
    Result checked(Result result) {
        return clearException() ? nullptr : result;
    }

    JNIEnv* env_;
    bool hasFrame_;
};

}  // namespace OVEX
