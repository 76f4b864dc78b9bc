#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "hosts/server/helper/WQPeer.h"
#include "mrxscoringzqmodule/MrxProgress.h"
#include "mrxscoringzqmodule/MrxScoringSettings.h"
#include "mrxscoringzqmodule/RecordScorer.h"

namespace OVEX {

/// The scoring component: scores one text field of each input record, and gives the record back with
/// its categories. Its operations may throw; the exports turn that into a status with reportFailure().
class MrxScoringPeer final : public WQZQ_940::WQPeer {
public:
    using WQPeer::WQPeer;

    ZqStatus Configure(int* errorCode) override;
    ZqStatus GetDataModel(char* buffer, std::size_t size, std::size_t* needed, int* errorCode) override;
    ZqStatus BeginExecution(ZQIterator& input, ZQProgress* progress, int* errorCode) override;
    ZqStatus NextRecord(int* errorCode) override;
    ZqStatus GetRecordValue(std::size_t index, void** value, std::size_t* length, int* errorCode) override;
    void MakeModelSettings(ZqCppHelperV1::XMLDocument& parameters) override;

    bool isOneRowInOneRowOut() const { return settings_.mode == MrxScoringSettings::Mode::Fields; }

    /// Collects a message for the exception being handled, and gives the status that stands for it.
    int reportFailure(int* errorCode);

private:
    /// What lasts from one BeginExecution to the next.
    struct Run {
        std::vector<WQZQ_940::FieldInfo> inputFields;
        std::size_t textField = 0;
        bool serverContext = false;
        std::deque<RecordScorer::Row> pendingRows;
        /// A row of the current input record has been given out.
        bool recordOpen = false;
        std::uint64_t recordsRead = 0;
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    };

    ZqStatus refuse(std::string_view reason);
    ZqStatus scanParameters();
    void setUpScorer();
    void warnOfMissingFiles(std::string_view documentList);
    std::string resourceRoot() const;
    bool isServerContext() const;

    ZqStatus answerCancelled(int* errorCode);
    bool scoreNextRecord();
    ZqStatus giveNextRow();
    void writeSummary() const;

    MrxScoringSettings settings_{WQXML_940::WQSettings()};
    std::vector<WQZQ_940::FieldInfo> outputFields_;
    /// Nothing until Configure has succeeded.
    std::optional<std::string> outputDataModel_;

    MrxProgress progress_;
    std::optional<RecordScorer> scorer_;
    Run run_;
};

}  // namespace OVEX
