#pragma once

#include <string>

#include "common/encoding/EncodingConverter.h"
#include "common/messages/Messages.h"
#include "common/messages/Reporting.h"

namespace OVEX {

/// Why a document is skipped. These are engine message codes.
enum DocumentError : int {
    kDocumentValid = 0,
    kDocumentGerman = 1193,
    kDocumentTooOld = 1194,
    kDocumentForeignBytes = 1195,
    kDocumentWrongExtension = 1196,
    kDocumentInExcludedFolder = 1197,
    kDocumentEmptyRecord = 1198,
    kDocumentTooShort = 1199,
    kDocumentUnreadable = 1200,
    kDocumentBackquoteInPath = 1201,
    kDocumentMissing = 1202,
    kDocumentBinary = 1204,
    kDocumentWithoutTags = 1207,
    kDocumentException = 1210,
};

/// What the document processor tells its callback.
enum DocumentMessage : int {
    kConversionProblem = 1191,
    kFilteringIssue = 1192,
    kCrawlerFileMissing = 1288,
    kDocumentReadFailure = 1289,
    kCrawlerFailure = 1291,
    kIdWithoutPath = 1292,
};

/// Reports the message's text followed by `detail`, which is UTF-8.
inline void reportDocumentMessage(ICallback* callback, DocumentMessage code, StatusMessage::SubCode subCode,
                                  const std::string& detail) {
    reportMessage(callback, code, subCode, getEngineMessage(code) + detail, kUtf8Name);
}

}  // namespace OVEX
