/*
 * Wraps a shared file in record operations that report failures as numbers. The results of the
 * platform calls pass through logged(), which prints a non-zero error and hands it on, so callers
 * need just test for 0. Reads and writes advance the file's one position, on which relative seeks
 * and EraseContentOfFile() depend.
 */
#include "sessionstore/CRecordFile.h"

#include <cstdio>

namespace OVEX {
namespace {

using Origin = platform::SharedFile::Origin;

int logged(int error, const char* text) {
    if (error != 0) std::fprintf(stderr, "%s. Error = %d\n", text, error);
    return error;
}

}  // namespace

int CRecordFile::OpenRecordFile() {
    return logged(file_.open(fileName_),
                  ("CRecordFile::OpenRecordFile: Failed to open file: " + fileName_).c_str());
}

int CRecordFile::CloseRecordFile() {
    return logged(file_.close(), "CRecordFile::CloseRecordFile: Failed to close file");
}

int CRecordFile::ReadRecord(void* buffer, std::size_t byteCount) {
    std::size_t count = 0;
    const int error = logged(file_.read(buffer, byteCount, count), "CRecordFile::ReadRecord: Failed to read");
    // A short read without an error means the end and is not logged: 20 bytes left of an 840-byte
    // record give kEndOfFile.
    return error == 0 && count < byteCount ? kEndOfFile : error;
}

int CRecordFile::WriteRecord(const void* buffer, std::size_t byteCount) {
    return logged(file_.write(buffer, byteCount), "CRecordFile::WriteRecord: failed to write");
}

int CRecordFile::SeekBeginOfFile() {
    return logged(file_.seek(0, Origin::Begin), "CRecordFile::SeekBeginOfFile: Failed to seek begin of file");
}

int CRecordFile::SeekEndOfFile(std::size_t recordSize) {
    std::int64_t size = 0;
    int error = file_.seek(0, Origin::End, &size);
    // Steps back over the remainder: with 1700 bytes and records of 840, 1700 % 840 = 20, so the
    // position becomes 1680. recordSize must not be 0.
    if (error == 0) error = file_.seek(-(size % static_cast<std::int64_t>(recordSize)), Origin::End);
    return logged(error, "CRecordFile::SeekEndOfFile: Failed to seek end of file");
}

int CRecordFile::SeekFilePosFromCurrent(std::int32_t offset) {
    return logged(file_.seek(offset, Origin::Current),
                  "CRecordFile::SeekFilePosFromCurrent: Failed to seek file");
}

int CRecordFile::EraseContentOfFile() {
    return logged(file_.truncate(), "CRecordFile::EraseContentOfFile: Failed to erase content of file");
}

int CRecordFile::LockRecordFile() {
    return logged(file_.lock(), "CRecordFile::LockRecordFile: Failed to lock file");
}

int CRecordFile::UnLockRecordFile() {
    return logged(file_.unlock(), "CRecordFile::UnLockRecordFile: Failed to unlock file");
}

}  // namespace OVEX
