#include "docfilter/JavaBridge.h"

#include <algorithm>
#include <mutex>

#include "docfilter/JarClassLoader.h"
#include "docfilter/JavaCalls.h"
#include "docfilter/JvmLibrary.h"
#include "platform/SharedLibrary.h"

namespace OVEX::JavaBridge {
namespace {

struct ProcessState {
    std::mutex mutex;
    std::string jvmLibrary;
    std::string jarFolder;
    JavaVM* vm = nullptr;  ///< Never destroyed: a process cannot start a second one.
};

ProcessState& process() {
    static ProcessState state;
    return state;
}

struct ConverterThreadState {
    JNIEnv* env = nullptr;
    bool adopted = false;             ///< Stays prepared for good.
    JavaVM* attachedTo = nullptr;     ///< Set when the bridge attached the thread, and must detach it.
    jclass converterClass = nullptr;  ///< A global reference, from the thread's first conversion on.
    jmethodID convertMethod = nullptr;
    jmethodID lastErrorMethod = nullptr;
    /// Why the thread could not be prepared, for its conversions to say.
    std::string problem;
    /// Why the last attempt to load the converter class failed, with where it was looked for.
    std::string missingClass;
};

thread_local ConverterThreadState thisThread;

void forgetThread(JNIEnv* env) {
    if (thisThread.converterClass) env->DeleteGlobalRef(thisThread.converterClass);
    thisThread = {};
}

/// The VM that runs in the process, started if need be. Starting it attaches the calling thread.
JavaVM* findOrStartVm(const std::string& jvmLibrary) {
    const std::unique_ptr<platform::SharedLibrary> library = loadJvmLibrary(jvmLibrary, thisThread.problem);
    if (!library) return nullptr;
    library->keepLoaded();
    thisThread.problem = "Can't start the Java VM of " + jvmLibrary;
    auto* const getCreated = library->find<decltype(JNI_GetCreatedJavaVMs)>("JNI_GetCreatedJavaVMs");
    JavaVM* vm = nullptr;
    jsize count = 0;
    if (!getCreated || getCreated(&vm, 1, &count) != JNI_OK) return nullptr;
    if (count > 0) return vm;

    auto* const create = library->find<decltype(JNI_CreateJavaVM)>("JNI_CreateJavaVM");
    // The VM leaves the signals that end a program to the program, which may have to clean up first.
    char reduceSignals[] = "-Xrs";
    JavaVMOption options[] = {{reduceSignals, nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, 1, options, JNI_FALSE};
    void* env = nullptr;
    if (!create || create(&vm, &env, &arguments) != JNI_OK) return nullptr;
    thisThread.attachedTo = vm;
    return vm;
}

/// Gives the calling thread its converter class, or says what is missing.
bool loadConverter(JavaCalls& java, std::string& error) {
    const std::lock_guard lock(process().mutex);
    const std::string& folder = process().jarFolder;
    thisThread.missingClass = "can't load the converter's jars from " + folder;
    jobject loader = createJarClassLoader(java, folder);
    if (!loader) {
        error = "Class loader is not valid";
        return false;
    }
    auto* const converter = static_cast<jclass>(java.call(
        loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", java.newString(kConverterClassName)));
    if (!converter) {
        error = std::string("can't find ") + kConverterClassName + " class";
        std::replace(error.begin(), error.end(), '.', '/');
        thisThread.missingClass = error + " in the jars of " + folder;
        return false;
    }

    const auto findMethod = [&](const char* name, const char* signature, jmethodID& method) {
        method = java.staticMethod(converter, name, signature);
        if (!method) error = std::string("can't get method MultiFormatFileConverter::") + name;
        if (!method) thisThread.missingClass = error + " in the jars of " + folder;
        return method != nullptr;
    };
    jmethodID init = nullptr;
    if (!findMethod("init", "(Ljava/lang/String;)V", init) ||
        !findMethod("convertMultiFormatFile", "(Ljava/lang/String;I)Ljava/lang/String;",
                    thisThread.convertMethod) ||
        !findMethod("getLastError", "()Ljava/lang/String;", thisThread.lastErrorMethod)) {
        return false;
    }
    thisThread.env->CallStaticVoidMethod(converter, init, java.newString(process().jarFolder));
    java.clearException();
    thisThread.converterClass = static_cast<jclass>(thisThread.env->NewGlobalRef(converter));
    if (thisThread.converterClass) thisThread.missingClass.clear();
    return thisThread.converterClass != nullptr;
}

}  // namespace

void setPaths(std::string jvmLibrary, std::string jarFolder) {
    const std::lock_guard lock(process().mutex);
    process().jvmLibrary = std::move(jvmLibrary);
    process().jarFolder = std::move(jarFolder);
}

void attachThread() {
    if (thisThread.env) return;
    ProcessState& state = process();
    const std::lock_guard lock(state.mutex);
    if (state.jvmLibrary.empty() || state.jarFolder.empty()) return;
    if (!state.vm) state.vm = findOrStartVm(state.jvmLibrary);
    if (!state.vm) return;

    void* env = nullptr;
    if (state.vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        thisThread.problem = "Can't attach the thread to the Java VM";
        if (state.vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return;
        thisThread.attachedTo = state.vm;
    }
    thisThread.env = static_cast<JNIEnv*>(env);
    thisThread.problem.clear();
}

void adoptThread(void* javaEnvironment) {
    auto* const env = static_cast<JNIEnv*>(javaEnvironment);
    forgetThread(env);
    thisThread.env = env;
    thisThread.adopted = true;
}

void detachThread() {
    if (!thisThread.env || thisThread.adopted) return;
    JavaVM* const vm = thisThread.attachedTo;
    forgetThread(thisThread.env);
    if (vm) vm->DetachCurrentThread();
}

std::string converterProblem() {
    const std::string needed = std::string("office, PDF and HTML files need the document converter, ") +
                               kConverterClassName + " from a folder of jars";
    {
        const std::lock_guard lock(process().mutex);
        if (process().jvmLibrary.empty() || process().jarFolder.empty())
            return needed + ", and no Java VM library and jar folder were named (DocFilter::setJVMPath)";
    }
    const std::string& problem = thisThread.env ? thisThread.missingClass : thisThread.problem;
    return problem.empty() ? "" : needed + " - " + problem;
}

std::string convert(const std::string& path, int limit, std::string& error) {
    if (!thisThread.env) {
        if (!thisThread.problem.empty()) error = thisThread.problem;
        return {};
    }
    JavaCalls java(thisThread.env);
    if (!thisThread.converterClass && !loadConverter(java, error)) return {};

    std::string text = java.toUtf8(java.callStatic(thisThread.converterClass, thisThread.convertMethod,
                                                   java.newString(path), static_cast<jint>(limit)));
    if (text.empty()) {
        error = java.toUtf8(java.callStatic(thisThread.converterClass, thisThread.lastErrorMethod));
        if (error.empty()) error = "3rd party tool conversion error";
    }
    return text;
}

}  // namespace OVEX::JavaBridge
