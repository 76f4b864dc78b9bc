#include "docfilter/JarClassLoader.h"

#include <algorithm>
#include <vector>

#include "common/strings/Strings.h"

namespace OVEX {
namespace {

bool isJarName(std::string_view name) {
    constexpr std::string_view kSuffix = ".jar";
    return name.size() > kSuffix.size() && equalsNoCase(name.substr(name.size() - kSuffix.size()), kSuffix);
}

jobject parentLoader(JavaCalls& java) {
    jclass threadClass = java.findClass("java/lang/Thread");
    jobject thread =
        java.callStatic(threadClass, java.staticMethod(threadClass, "currentThread", "()Ljava/lang/Thread;"));
    if (jobject loader = java.call(thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;"))
        return loader;

    jclass loaderClass = java.findClass("java/lang/ClassLoader");
    return java.callStatic(
        loaderClass, java.staticMethod(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;"));
}

/// The jars among `names`, sorted, then "" for the folder itself when there are other entries.
std::vector<std::string> classPathEntries(JNIEnv* env, jobjectArray names) {
    std::vector<std::string> entries;
    const jsize count = env->GetArrayLength(names);
    for (jsize i = 0; i < count; ++i) {
        JavaCalls java(env);
        std::string name = java.toUtf8(env->GetObjectArrayElement(names, i));
        if (isJarName(name)) entries.push_back(std::move(name));
    }
    std::sort(entries.begin(), entries.end());
    if (std::ssize(entries) < count) entries.emplace_back();
    return entries;
}

bool storeUrl(JNIEnv* env, jobjectArray urls, jsize index, jobject folder, const std::string& name) {
    JavaCalls java(env);
    jobject file = name.empty() ? folder
                                : java.construct("java/io/File", "(Ljava/io/File;Ljava/lang/String;)V",
                                                 folder, java.newString(name));
    jobject url = java.call(java.call(file, "toURI", "()Ljava/net/URI;"), "toURL", "()Ljava/net/URL;");
    if (url) env->SetObjectArrayElement(urls, index, url);
    return url != nullptr;
}

jobjectArray classPath(JavaCalls& java, const std::string& folderPath) {
    jobject folder =
        java.call(java.construct("java/io/File", "(Ljava/lang/String;)V", java.newString(folderPath)),
                  "getAbsoluteFile", "()Ljava/io/File;");
    auto* const names = static_cast<jobjectArray>(java.call(folder, "list", "()[Ljava/lang/String;"));
    jclass urlClass = java.findClass("java/net/URL");
    if (!names || !urlClass) return nullptr;

    const std::vector<std::string> entries = classPathEntries(java.env(), names);
    const auto count = static_cast<jsize>(entries.size());
    jobjectArray urls = java.env()->NewObjectArray(count, urlClass, nullptr);
    if (java.clearException()) return nullptr;
    for (jsize i = 0; i < count; ++i) {
        if (!storeUrl(java.env(), urls, i, folder, entries[i])) return nullptr;
    }
    return urls;
}

}  // namespace

jobject createJarClassLoader(JavaCalls& java, const std::string& folder) {
    jobject parent = parentLoader(java);
    jobjectArray urls = classPath(java, folder);
    if (!parent || !urls) return nullptr;
    return java.construct("java/net/URLClassLoader", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V", urls,
                          parent);
}

}  // namespace OVEX
