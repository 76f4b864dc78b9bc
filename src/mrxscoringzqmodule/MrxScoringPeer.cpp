/*
 * Runs the scoring component through its life with the host. Configure reads the settings and
 * derives the output fields and data model; BeginExecution finds the text field and builds the
 * scorer; NextRecord then reads records, queues their rows in run_.pendingRows and gives them out
 * one by one. The component's own values go into the fields after the input's, so outputFields_
 * and the scorer's rows must agree in order and number. Problems become collected messages
 * together with a status.
 */
#include "mrxscoringzqmodule/MrxScoringPeer.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "common/CException.h"
#include "common/files/Paths.h"
#include "common/strings/Strings.h"
#include "mrxscoringzqmodule/ModelContainer.h"
#include "mrxscoringzqmodule/MrxDataModel.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

using namespace ZqCppHelperV1;
using WQZQ_940::FieldInfo;

constexpr int kCancelledMessage = 1001;
constexpr int kFailureMessage = 1003;

constexpr const char* kModelDumpPath = "/tmp/plexamlForScoring.xml";
constexpr std::string_view kNullText = "__$null$__";

}  // namespace

void MrxScoringPeer::MakeModelSettings(XMLDocument& parameters) {
    settings_ = MrxScoringSettings(WQXML_940::WQSettings(parameters));
    // Remembers the names already warned about, so a repeated unknown setting gives one message.
    std::set<std::string> unknown;
    for (const XMLElement* parameter : parameters.getElementsDirect("Parameter")) {
        const std::string name = parameter->getAttribute("name");
        if (!MrxScoringSettings::knows(name) && unknown.insert(name).second)
            CollectMsgs(kWarning, kFailureMessage, "unknown setting " + name + ", which is ignored");
    }
}

ZqStatus MrxScoringPeer::Configure(int* errorCode) {
    EndExecution(errorCode);  // A run's rows would not fit the new fields.
    // Cleared before anything can fail: GetDataModel and BeginExecution take an empty value to
    // mean that Configure has not succeeded.
    outputDataModel_.reset();
    if (const ZqStatus status = scanParameters(); status != ZQ_OK) return status;
    if (settings_.textField.empty()) return refuse("text");

    progress_.setVerbose(settings_.debugOn);
    outputFields_ = settings_.outputFields();
    const std::string inputDataModel = GetInputDataModel(0);
    // A data model without a Fields element is passed on unchanged.
    outputDataModel_ = MrxDataModel::addFields(inputDataModel, outputFields_).value_or(inputDataModel);
    return ZQ_OK;
}

ZqStatus MrxScoringPeer::scanParameters() try {
    ScanParameters();
    return ZQ_OK;
} catch (const StatusException&) {
    // Goes on to reportFailure, which keeps the status and detail that the exception carries. The
    // handlers below reduce other exceptions to a configuration failure.
    throw;
} catch (const XMLException& error) {
    return refuse(error.what());
} catch (...) {
    return refuse("Error in ScanParameters");
}

ZqStatus MrxScoringPeer::GetDataModel(char* buffer, std::size_t size, std::size_t* needed, int* errorCode) {
    if (!outputDataModel_) return refuse("the component is not configured");
    const ZqStatus status = BufferHelper::copy(*outputDataModel_, buffer, size, needed);
    if (status != ZQ_OK) *errorCode = status;
    return status;
}

ZqStatus MrxScoringPeer::BeginExecution(ZQIterator& input, ZQProgress*, int* errorCode) {
    EndExecution(errorCode);
    if (!outputDataModel_) return refuse("the component is not configured");
    // A new Run empties the queue, zeroes the record count and starts the clock through its member
    // initializers.
    run_ = Run();
    run_.inputFields = ParseDataModel(0);

    const auto& fields = run_.inputFields;
    // The search goes backwards, so the last of several fields with the same name is chosen.
    const auto text = std::find_if(fields.rbegin(), fields.rend(), [this](const FieldInfo& field) {
        return field.GetFieldName() == settings_.textField;
    });
    if (text == fields.rend()) return refuse("text: the input has no field " + settings_.textField);
    // Turns the reverse iterator into a forward index: with five fields and a match at index 3,
    // rend() - text is 4, and one less gives 3.
    run_.textField = static_cast<std::size_t>(fields.rend() - text - 1);

    SetDataHelper(std::make_unique<DataHelper>(input));
    setUpScorer();
    return ZQ_OK;
}

void MrxScoringPeer::setUpScorer() {
    // The old scorer goes first, so that if loading the new model throws, NextRecord finds none
    // and refuses.
    scorer_.reset();
    const ScoringModel model(readModelContainer(GetZQContextHandle()), settings_);
    for (const std::string& path : model.unknownSelections) {
        CollectMsgs(kWarning, kFailureMessage, "selected_categories: the model has no category " + path);
    }
    // The folder is open to everybody, and a model may hold a session's password.
    if (settings_.debugOn && !platform::writePrivateFile(kModelDumpPath, model.xml)) {
        CollectMsgs(kWarning, kFailureMessage, std::string("cannot write ") + kModelDumpPath);
    }
    const std::string root = resourceRoot();
    run_.serverContext = isServerContext();
    scorer_.emplace(model, settings_, root, progress_);
}

std::string MrxScoringPeer::resourceRoot() const {
    XMLDocument information = GetContextInformation();
    XMLElement* const context = information.getElement("Context");
    const XMLElement* const library = context ? context->getElement("LibraryDetail") : nullptr;
    // The root is the folder of the library's own path, or empty when the host's context does not
    // name the library.
    return library ? toPortablePath(getFolderName(library->getAttribute("path"))) : "";
}

// Decides how NextRecord marks the end of a record; see there.
bool MrxScoringPeer::isServerContext() const {
    XMLDocument information = GetHostHelper().getHostInformation();
    const XMLElement* const host = information.getElement("Host");
    return host && contains(host->getAttribute("appName"), "Stenvale");
}

// Outside the server context, ZQ_NO_MORE_RECORDS ends the rows of each input record: a record with
// two rows answers OK, OK, no more, and the call after that reads the next record. A record
// without rows answers no more at once. In the server context rows of successive records follow
// each other without a break, and that status comes only at the end of the input.
ZqStatus MrxScoringPeer::NextRecord(int* errorCode) {
    if (WasCancelled()) return answerCancelled(errorCode);
    if (!GetDataHelper() || !scorer_) return refuse("no run has begun");
    if (!run_.pendingRows.empty()) return giveNextRow();
    // The exchange clears the flag in either context, so the end of a record is announced once and
    // the following call reads on.
    if (std::exchange(run_.recordOpen, false) && !run_.serverContext) return ZQ_NO_MORE_RECORDS;

    while (scoreNextRecord()) {
        if (!run_.pendingRows.empty()) return giveNextRow();
        if (!run_.serverContext) return ZQ_NO_MORE_RECORDS;
        // In the server context this loop can pass over many records without rows in one call, so
        // cancellation is checked on each turn.
        if (WasCancelled()) return answerCancelled(errorCode);
    }
    writeSummary();
    return ZQ_NO_MORE_RECORDS;
}

ZqStatus MrxScoringPeer::answerCancelled(int* errorCode) {
    CollectMsgs(kWarning, kCancelledMessage);
    *errorCode = ZQ_DETAIL_CANCELLED;
    return ZQ_CANCELLED;
}

/// False at the end of the input.
bool MrxScoringPeer::scoreNextRecord() {
    DataHelper& data = *GetDataHelper();
    if (!data.nextRecord()) return false;
    ++run_.recordsRead;

    // The bytes of a number are no text.
    const bool hasText = !run_.inputFields[run_.textField].IsNumber();
    // A number or a null value is scored as empty text.
    const std::string_view text = hasText ? data.getInputStringValue(run_.textField).value_or("") : "";
    if (settings_.readPath) warnOfMissingFiles(text);
    scorer_->score(text, run_.pendingRows);
    if (run_.pendingRows.empty()) return true;
    // The input values are copied once for all rows of the record, since giveNextRow writes only
    // the fields behind them. A record without rows needs no copy.
    for (std::size_t i = 0; i < run_.inputFields.size(); ++i) data.copyInputValue(i, run_.inputFields[i]);
    return true;
}

// The engine passes over a listed file that is not there without a word to the component.
void MrxScoringPeer::warnOfMissingFiles(std::string_view documentList) {
    // For "<path>a.txt</path>" the name after '<' starts with "path", the '>' is at 5 and "</" at
    // 11, so the path is the five characters from 6. The closing tag is then passed over because
    // its name starts with '/'. A tag without '>' sets position to npos, which ends the scan.
    for (std::size_t position = 0; (position = documentList.find('<', position)) != documentList.npos;) {
        const std::string_view name = documentList.substr(position + 1);
        position = documentList.find('>', position);
        if (!startsWithNoCase(name, "path")) continue;
        const std::size_t end = documentList.find("</", position);
        if (end == documentList.npos) return;
        const std::string path(documentList.substr(position + 1, end - position - 1));
        position = end;
        // A path with '*' is not checked, and a path is reported only if it exists neither as
        // written nor in portable form.
        if (containsChar(path, '*') || platform::pathExists(path) ||
            platform::pathExists(toPortablePath(path)))
            continue;
        CollectMsgs(kWarning, kFailureMessage, "method=ReadPath: there is no file " + path);
    }
}

ZqStatus MrxScoringPeer::giveNextRow() {
    DataHelper& data = *GetDataHelper();
    const RecordScorer::Row& row = run_.pendingRows.front();
    for (std::size_t i = 0; i < row.size(); ++i) {
        // With four input fields, the first value of the row goes to field 4.
        const std::size_t field = run_.inputFields.size() + i;
        // Tested before the field's type, so a null can stand in an integer field as well. The
        // comparison ignores case.
        if (equalsNoCase(row[i], kNullText)) {
            data.setOutputStringValue(field, std::nullopt);
        } else if (outputFields_[i].IsNumber()) {
            // Reads leading digits only: "1x" is stored as 1, and text that starts with no number
            // as 0.
            data.setOutputIntegerValue(field, std::strtoll(row[i].c_str(), nullptr, 10));
        } else {
            data.setOutputStringValue(field, row[i]);
        }
    }
    // `row` refers to the front of the queue, so it may be removed only after its values are
    // written.
    run_.pendingRows.pop_front();
    run_.recordOpen = true;
    return ZQ_OK;
}

void MrxScoringPeer::writeSummary() const {
    // The clock started with the Run, so the time includes loading and compiling the model.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - run_.start;
    std::fprintf(stderr, "\nMrx Scoring - total read records: %" PRIu64 " in %f seconds.\n", run_.recordsRead,
                 elapsed.count());
}

ZqStatus MrxScoringPeer::GetRecordValue(std::size_t index, void** value, std::size_t* length, int*) {
    if (!GetDataHelper()) return refuse("no run has begun");
    return GetDataHelper()->getRecordValue(index, value, length);
}

// Collects the error and returns the status in one step, so that callers can write `return
// refuse(...)`.
ZqStatus MrxScoringPeer::refuse(std::string_view reason) {
    CollectMsgs(kError, kFailureMessage, reason);
    return ZQ_CONFIGURATION_FAILED;
}

int MrxScoringPeer::reportFailure(int* errorCode) {
    run_.pendingRows.clear();  // They belong to a record that was not scored to its end.
    try {
        // Rethrows the current exception to sort it by type, so this must be called from inside a
        // catch block; with no exception in hand, `throw` ends the program. The handler for
        // std::exception has to stay behind the more specific ones.
        throw;
    } catch (const StatusException& error) {
        refuse(error.what());
        *errorCode = error.detail();
        return error.status();
    } catch (const XMLException& error) {
        refuse(error.what());
        return ZQ_XML_ERROR;
    } catch (const CException& error) {
        *errorCode = error.getErrorCode();
        return refuse(error.getFullMessage());
    } catch (const std::bad_alloc&) {
        // Answered by the status alone, without building a message while memory is short.
        return ZQ_OUT_OF_MEMORY;
    } catch (const std::exception& error) {
        return refuse(error.what());
    }
}

}  // namespace OVEX
