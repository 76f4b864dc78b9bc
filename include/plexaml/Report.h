#pragma once

#include <string>

#include "plexaml/Object.h"

namespace OVEX {

/// What a step of a run cost. A negative figure is one that was not measured.
class OVEX_API Report_ : public Object_, public Serializable_, public Name_ {
public:
    Report_() : Object_(OBJ_REPORT) {}
    explicit Report_(const std::string& name) : Object_(OBJ_REPORT), Name_(name) {}
    Report_(const std::string& name, int cpu, int memPeak = 0)
        : Object_(OBJ_REPORT), Name_(name), cpu_(cpu), memPeak_(memPeak) {}

    int getCPU() const { return cpu_; }
    void setCPU(int cpu) { cpu_ = cpu; }
    int getMemPeak() const { return memPeak_; }
    void setMemPeak(int memPeak) { memPeak_ = memPeak; }
    int getWarningValue() const { return warningValue_; }
    void setWarningValue(int warningValue) { warningValue_ = warningValue; }

    /// Takes the other's name and figures.
    void merge(boost::shared_ptr<Report_> other);

    void toXML(std::ostream& os, void* context) override;

private:
    int cpu_ = -1;
    int memPeak_ = -1;
    int warningValue_ = -1;
};

}  // namespace OVEX
