/*
 * Drives the converter, a Java class in a jar, through DocFilter and a Java VM in the test
 * process. The fixture puts the jar in a temporary folder and names it with setJVMPath; a
 * ThreadScope then prepares the calling thread, and convert writes a file, filters it and folds
 * text or error into one string. The VM and the path settings belong to the whole process, so each
 * fixture sets the path anew, and the one test that needs a process without a VM runs in a child.
 * Others check how the VM library is searched for, and that host threads and signal handlers are
 * left as they were.
 */
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <jni.h>

#include "docfilter/DocFilter.h"
#include "docfilter/JvmLibrary.h"
#include "platform/FileSystem.h"
#include "platform/SharedLibrary.h"
#include "support/TempFolder.h"

// The VM never frees its memory, and synchronises in ways that the sanitizers cannot see.
extern "C" OVEX_API const char* __lsan_default_suppressions() {
    // LeakSanitizer calls this function by its name, so it must keep C linkage and be exported. A
    // leak is ignored when its stack touches one of these modules; the last entry covers frames
    // that belong to no known library.
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libjimage.so\nleak:<unknown module>\n";
}
extern "C" OVEX_API const char* __tsan_default_options() { return "ignore_noninstrumented_modules=1"; }
// The leak checker misreads the thread-local storage of libraries that are loaded at run time.
extern "C" OVEX_API const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace OVEX {
namespace {

// The byte order mark that begins every converted text, and so tells it from an error in the
// expected strings.
const std::string kMark = "\uFEFF";

struct JavaBridgeTest : testing::Test {
    // The folder member already exists when this body runs. Naming the path here also undoes what
    // an earlier test left set, since setJVMPath is static.
    JavaBridgeTest() {
        installJar("lib/converter.jar");
        useFolder("lib");
    }

    void installJar(const char* name) const { folder.write(name, platform::readFile(CONVERTER_JAR).value()); }
    void useFolder(const char* name, void* env = nullptr) const {
        DocFilter::setJVMPath(JVM_LIBRARY, folder.path(name).c_str(), env);
    }

    /// The text, or "!" and the error.
    std::string convert(const std::string& content, const std::string& name = "file.pdf") const {
        // The content steers the converter: ordinary text comes back, while words such as "fail"
        // or "throw" make it fail. A bare "!" means a failure without a message.
        std::string text;
        std::string error;
        const int result = DocFilter().filterFile(folder.write(name, content), text, error);
        return result == DocFilter::kConverted ? text : "!" + error;
    }

    test::TempFolder folder;
};

TEST_F(JavaBridgeTest, ConvertsAndReportsTheConvertersFailures) {
    const DocFilter::ThreadScope scope;
    // A tab comes back as ". ", and the emoji, a surrogate pair in Java, must survive both
    // crossings. The converter's own message is passed on, and an exception or empty result gets a
    // general one. The last case follows "throw" on the same thread, where an exception left
    // pending would spoil the next call.
    const std::pair<std::string, std::string> cases[] = {
        {"one\ttwo é 😀", kMark + "one. two é 😀"},
        {"arguments", kMark + folder.path("lib") + " 27"},
        {"too short", kMark + "too short"},
        {"shorter.", "!"},
        {"fail", "!damaged é"},
        {"empty", "!3rd party tool conversion error"},
        {"throw", "!3rd party tool conversion error"},
        {"after an exception", kMark + "after an exception"},
    };
    for (const auto& [content, result] : cases) EXPECT_EQ(convert(content), result);
}

TEST_F(JavaBridgeTest, TriesAgainUntilTheClassIsFound) {
    const DocFilter::ThreadScope scope;
    // The folder does not exist yet. Every step below runs on the same thread and in the same
    // scope, so a failure that was remembered would keep the later steps from succeeding.
    useFolder("late");
    const std::string needed =
        "office, PDF and HTML files need the document converter, ovex.docfilter.MultiFormatFileConverter "
        "from a folder of jars - ";
    // No attempt has been made with this folder yet, so there is no problem to tell; the
    // conversion that follows makes one.
    EXPECT_EQ(DocFilter::converterProblem(), "");
    EXPECT_EQ(convert("classpath"), "!Class loader is not valid");
    EXPECT_EQ(DocFilter::converterProblem(),
              needed + "can't load the converter's jars from " + folder.path("late"));
    // Creates the folder, which changes the error from the loader to the class. A file named just
    // ".jar" does not count as a jar: it is absent from the class path checked below.
    installJar("late/.jar");
    EXPECT_EQ(convert("classpath"), "!can't find ovex/docfilter/MultiFormatFileConverter class");
    EXPECT_EQ(DocFilter::converterProblem(),
              needed +
                  "can't find ovex/docfilter/MultiFormatFileConverter class in "
                  "the jars of " +
                  folder.path("late"));
    // The extension is matched in either case. The class path then lists the jar first and the
    // folder itself after it.
    installJar("late/B.JAR");
    EXPECT_EQ(convert("classpath"), kMark + folder.path("late/B.JAR;") + folder.path("late") + "/;");
    EXPECT_EQ(DocFilter::converterProblem(), "");

    DocFilter::setJVMPath("", "", nullptr);
    EXPECT_EQ(
        DocFilter::converterProblem(),
        "office, PDF and HTML files need the document converter, ovex.docfilter.MultiFormatFileConverter "
        "from a folder of jars, and no Java VM library and jar folder were named (DocFilter::setJVMPath)");
}

TEST_F(JavaBridgeTest, ThreadsConvertSideBySideOnlyWhilePrepared) {
    // The threads are joined when this vector goes, before the fixture removes the folder they
    // write in.
    std::vector<std::jthread> threads;
    for (int number = 0; number < 4; ++number) {
        // The name is captured by value, as the loop variable ends before the thread does. It
        // serves as file name and content, so threads never share a file and a result that reached
        // the wrong thread would show.
        threads.emplace_back([this, name = std::to_string(number) + "-file.doc"] {
            EXPECT_EQ(convert(name, name), "!");
            // The second round prepares a thread that has been released once. The extra initialise
            // call inside the scope must not outlast it: the conversion after the loop fails
            // again.
            for (int round = 0; round < 2; ++round) {
                const DocFilter::ThreadScope scope;
                DocFilter::filterFileInitialize();
                for (int i = 0; i < 50; ++i) EXPECT_EQ(convert(name, name), kMark + name);
            }
            EXPECT_EQ(convert(name, name), "!");
        });
    }
}

/// The home of the JDK that the tests run on.
std::string javaHome() {
    std::string home = JVM_LIBRARY;
    // Cuts the file name and two folders: /jdk/lib/server/libjvm.so becomes /jdk. The path must
    // hold at least three slashes.
    for (int folders = 0; folders < 3; ++folders) home.resize(home.rfind('/'));
    return home;
}

TEST(JvmLibrary, IsLookedForInJavaHomeAndTheSystemsJdks) {
    const test::TempFolder jdks;
    // Written b before a to show that the result is sorted by name. The library of c does not lie
    // in lib/server and is no candidate.
    jdks.write("b/lib/server/libjvm.so", "");
    jdks.write("a/lib/server/libjvm.so", "");
    jdks.write("c/lib/libjvm.so", "");
    EXPECT_EQ(
        jvmLibraryCandidates("libjvm.so", "/home/jdk", jdks.path()),
        (std::vector<std::string>{"libjvm.so", "/home/jdk/lib/server/libjvm.so",
                                  jdks.path("a/lib/server/libjvm.so"), jdks.path("b/lib/server/libjvm.so")}));
    EXPECT_EQ(jvmLibraryCandidates("libjvm.so", "", jdks.path() + "/missing"),
              std::vector<std::string>{"libjvm.so"});
    // A name with a folder in it is the only candidate; neither JAVA_HOME nor the system's JDKs
    // are added.
    EXPECT_EQ(jvmLibraryCandidates("/opt/libjvm.so", "/home/jdk", jdks.path()),
              std::vector<std::string>{"/opt/libjvm.so"});
}

TEST(JvmLibrary, IsLoadedFromJavaHomeOrSaysWhereItLooked) {
    const test::TempFolder jdks;
    // The file exists but cannot be loaded, so the search goes on past it and the message still
    // lists it.
    jdks.write("broken/lib/server/libnojvm.so", "no library");
    std::string problem;
    ASSERT_EQ(setenv("JAVA_HOME", "/no/jdk", 1), 0);
    EXPECT_EQ(loadJvmLibrary("libnojvm.so", problem, jdks.path()), nullptr);
    EXPECT_EQ(problem, "Can't load the Java VM from libnojvm.so, /no/jdk/lib/server/libnojvm.so, " +
                           jdks.path("broken/lib/server/libnojvm.so"));
    ASSERT_EQ(unsetenv("JAVA_HOME"), 0);
    EXPECT_EQ(loadJvmLibrary("libnojvm.so", problem, jdks.path() + "/missing"), nullptr);
    EXPECT_EQ(problem, "Can't load the Java VM from libnojvm.so (JAVA_HOME is not set)");

    ASSERT_EQ(setenv("JAVA_HOME", javaHome().c_str(), 1), 0);
    const auto jvm = loadJvmLibrary("libjvm.so", problem, jdks.path());
    ASSERT_NE(jvm, nullptr);
    // Keeps the library in the process after jvm goes out of scope, as a Java VM is not made to be
    // unloaded and started again.
    jvm->keepLoaded();
    EXPECT_NE(jvm->find<decltype(JNI_CreateJavaVM)>("JNI_CreateJavaVM"), nullptr);
}

TEST_F(JavaBridgeTest, AConversionSaysWhereTheJvmWasLookedFor) {
    // Only a process without a VM looks for the library, so the conversion runs in a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program again for this test alone, so the child has no
    // VM even if an earlier test started one here. Failed expectations in the child would not
    // reach the parent, so the outcome travels as the exit code, and the printed text must match
    // the pattern.
    EXPECT_EXIT(
        {
            unsetenv("JAVA_HOME");
            DocFilter::setJVMPath("/no/jdk/libjvm.so", "/no/jars", nullptr);
            const DocFilter::ThreadScope scope;
            const std::string converted = convert("not converted");
            std::fprintf(stderr, "%s\n", converted.c_str());
            const bool named = DocFilter::converterProblem().ends_with(
                "from a folder of jars - Can't load the Java VM from /no/jdk/libjvm.so");
            std::filesystem::remove_all(folder.path());  // _Exit skips the fixture's own cleanup
            std::_Exit(converted == "!Can't load the Java VM from /no/jdk/libjvm.so" && named ? 0 : 1);
        },
        testing::ExitedWithCode(0), "Can't load the Java VM from /no/jdk/libjvm.so");
}

TEST_F(JavaBridgeTest, ConvertsWithTheJvmOfJavaHome) {
    ASSERT_EQ(setenv("JAVA_HOME", javaHome().c_str(), 1), 0);
    DocFilter::setJVMPath("libjvm.so", folder.path("lib").c_str(), nullptr);
    const DocFilter::ThreadScope scope;
    EXPECT_EQ(convert("found through JAVA_HOME"), kMark + "found through JAVA_HOME");
}

TEST_F(JavaBridgeTest, LeavesAThreadOfTheHostAttached) {
    const DocFilter::ThreadScope startsTheVm;
    // Opens the library that is already loaded, only to look up the function that lists the
    // running VMs.
    const platform::SharedLibrary jvm(JVM_LIBRARY);
    JavaVM* vm = nullptr;
    jsize count = 0;
    ASSERT_EQ(jvm.find<decltype(JNI_GetCreatedJavaVMs)>("JNI_GetCreatedJavaVMs")(&vm, 1, &count), JNI_OK);

    // The temporary jthread is joined at the end of this statement, so the references it captures
    // stay valid.
    std::jthread([&] {
        void* env = nullptr;
        ASSERT_EQ(vm->AttachCurrentThread(&env, nullptr), JNI_OK);
        useFolder("lib", env);
        // The thread was attached by its host, so the pair of calls must not detach it. The
        // conversion below proves that: it needs no ThreadScope, and a detached thread would get
        // "!".
        DocFilter::filterFileUninitialize(DocFilter::filterFileInitialize());
        EXPECT_EQ(convert("the host's thread"), kMark + "the host's thread");
        vm->DetachCurrentThread();
    });
}

extern "C" void takeSignal(int /*number*/) {}

// A program that runs the VM ends on its own terms, which may be to remove its unfinished files first.
TEST_F(JavaBridgeTest, LeavesTheSignalsThatEndAProgramToTheProgram) {
    constexpr int kEnding[] = {SIGHUP, SIGINT, SIGTERM};
    struct sigaction own = {};
    own.sa_handler = takeSignal;
    // Set before the scope below, because a VM by default takes these three signals for its own
    // orderly shutdown.
    for (const int number : kEnding) ::sigaction(number, &own, nullptr);
    { const DocFilter::ThreadScope startsTheVm; }
    for (const int number : kEnding) {
        struct sigaction now = {};
        ::sigaction(number, nullptr, &now);
        EXPECT_EQ(now.sa_handler, takeSignal) << number;
        ::signal(number, SIG_DFL);
    }
}

}  // namespace
}  // namespace OVEX
