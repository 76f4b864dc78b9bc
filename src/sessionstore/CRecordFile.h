#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SharedFile.h"

namespace OVEX {

/// A file of fixed-size records, with a lock that keeps processes and threads apart.
/// Every operation gives 0, or the system's error number after a line on standard error.
class CRecordFile {
public:
    static constexpr int kEndOfFile = 999;

    explicit CRecordFile(std::string fileName) : fileName_(std::move(fileName)) {}
    ~CRecordFile() { CloseRecordFile(); }

    /// Creates the file when it is missing.
    int OpenRecordFile();
    /// Also releases the lock.
    int CloseRecordFile();

    /// `kEndOfFile` when no whole record is left.
    int ReadRecord(void* buffer, std::size_t byteCount);
    int WriteRecord(const void* buffer, std::size_t byteCount);

    int SeekBeginOfFile();
    /// Moves behind the last whole record, so that the next write replaces a torn one.
    int SeekEndOfFile(std::size_t recordSize);
    int SeekFilePosFromCurrent(std::int32_t offset);

    /// Erases all that follows the current position.
    int EraseContentOfFile();

    int LockRecordFile();
    int UnLockRecordFile();

private:
    std::string fileName_;
    platform::SharedFile file_;
};

}  // namespace OVEX
