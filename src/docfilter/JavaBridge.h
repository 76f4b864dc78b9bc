#pragma once

#include <string>

/// The way to the outside converter, a Java class in a folder of jars. The paths and the VM belong to the
/// process; each thread has its own Java environment and its own copy of the class, so threads convert in
/// parallel. Any thread may call any of these.
namespace OVEX::JavaBridge {

inline constexpr const char* kConverterClassName = "ovex.docfilter.MultiFormatFileConverter";

void setPaths(std::string jvmLibrary, std::string jarFolder);

/// Prepares the calling thread, joining the running VM or starting one. A failure leaves it unprepared.
void attachThread();
/// Prepares the calling thread with a JNIEnv* that its owner attached, and will detach.
void adoptThread(void* javaEnvironment);
/// Undoes attachThread().
void detachThread();

/// Why the calling thread cannot convert, naming what was looked for and where: empty when it can, or
/// when nothing has been looked for yet but the paths are set.
std::string converterProblem();

/// The file's text in UTF-8. On failure it is empty and `error` says why, except on a thread that was
/// never prepared.
std::string convert(const std::string& path, int limit, std::string& error);

}  // namespace OVEX::JavaBridge
