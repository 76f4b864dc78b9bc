#pragma once

#include <memory>
#include <string>

#include "common/Export.h"
#include "docfilter/LanguageIdentifier.h"

namespace OVEX {

class EncodingConverter;

/// Turns a document file into text. Office, PDF and HTML files go through an outside Java converter;
/// every other file is read as it is. Paths are UTF-8.
///
/// A filter keeps nothing between calls and is used by one thread at a time. A thread that converts
/// must be prepared first, by filterFileInitialize() or by setJVMPath() with its Java environment;
/// on any other thread conversions fail, with an empty error text unless preparing the thread failed.
class OVEX_API DocFilter {
public:
    static constexpr int kFailed = -1;
    static constexpr int kConverted = 0;  ///< The text is UTF-8 and starts with a byte-order mark.
    static constexpr int kReadRaw = 1;    ///< The text is the file's bytes.

    DocFilter();
    /// A copy has converters of its own.
    DocFilter(const DocFilter& other);
    DocFilter& operator=(const DocFilter& other);
    ~DocFilter();

    /// Returns kReadRaw, kConverted, or kFailed with the reason in `error`. A converted text of fewer
    /// than nine bytes counts as a failure, but stays in `text`. A raw file is read only when it is a
    /// regular file: a pipe or a device fails like a missing file, and one of more than 2 GiB, or
    /// more than memory can hold, fails with "Error reading file:  ", its path and why. A file that
    /// can't be opened fails with "Could not open file: ", its path and the system's reason.
    int filterFile(const std::string& path, std::string& text, std::string& error);

    /// Writes what filterFile() gives to `outputPath`. Returns 0 or kFailed.
    int filterFileToFile(const std::string& path, const std::string& outputPath, std::string& error);

    /// As filterFile(), but raw bytes are converted to UTF-8 from `requestedEncoding`. With -2 the
    /// encoding is identified from the text, and `fallbackEncoding` serves when that fails.
    int filterFileToUTF8(const std::string& path, std::string& text, std::string& error,
                         int requestedEncoding, int fallbackEncoding, int& usedEncoding);

    /// Writes what filterFileToUTF8() gives to `outputPath`. Returns 0 or kFailed.
    int filterFileToUTF8File(const std::string& path, const std::string& outputPath, std::string& error,
                             int requestedEncoding, int fallbackEncoding, int& usedEncoding);

    /// Attaches the calling thread to the Java VM, which is started when none runs. Does nothing until
    /// setJVMPath() has been called. Returns 0, also when the thread could not be prepared.
    static long filterFileInitialize();

    /// Detaches the calling thread when filterFileInitialize() attached it. The argument is not read.
    static void filterFileUninitialize(long state);

    static bool isRequiredJVM();

    /// Whether the file goes to the outside converter, which its extension decides.
    static bool needsConverter(const std::string& path);

    /// Why the calling thread cannot convert, naming the converter and where it was looked for: empty
    /// when it can, or when it has not tried yet. A thread can tell only while it is prepared.
    static std::string converterProblem();

    /// Names the JVM library and the folder of the converter's jars, for the whole process. A library
    /// named without a folder is also looked for in $JAVA_HOME/lib/server and the system's JDKs. A non-null
    /// `javaEnvironment` (a JNIEnv*) prepares the calling thread, which the filter then never detaches.
    static void setJVMPath(const char* jvmLibrary, const char* jarFolder, void* javaEnvironment);

    /// Keeps the calling thread prepared for as long as it lives.
    class ThreadScope {
    public:
        ThreadScope() = default;
        ThreadScope(const ThreadScope&) = delete;
        ThreadScope& operator=(const ThreadScope&) = delete;
        ~ThreadScope() { filterFileUninitialize(state_); }

    private:
        long state_ = filterFileInitialize();
    };

private:
    LanguageIdentifier identifier_;
    std::unique_ptr<EncodingConverter> converter_;
};

}  // namespace OVEX
