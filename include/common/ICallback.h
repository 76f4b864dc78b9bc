#pragma once

#include "common/Export.h"
#include "common/StatusMessage.h"
#include "common/eLang.h"

namespace OVEX {

/// The language in which a caller wants to be told of progress.
class OVEX_API OVEXLocale {
public:
    explicit OVEXLocale(eLang uiLanguage = kEnglish) : uiLanguage_(uiLanguage) {}
    virtual ~OVEXLocale() = default;

    eLang getUiLanguage() const { return uiLanguage_; }
    void setUiLanguage(eLang language) { uiLanguage_ = language; }

private:
    eLang uiLanguage_;
};

/// How the engine and the scorer reach their caller. The caller owns the callback and keeps it alive
/// for as long as the object that it was given to. Both operations may be called on a worker thread;
/// an exception that they throw ends the running operation and reaches its caller.
class OVEX_API ICallback : public OVEXLocale {
public:
    using OVEXLocale::OVEXLocale;

    /// Receives progress, information and warnings. The engine makes one such call at a time.
    virtual void reportStatus(const StatusMessage& message) = 0;
    /// Answering true ends the running operation with a CException of code 0.
    virtual bool isCancelRequested() = 0;

    /// Verbose messages are built and sent only when this is set.
    bool isVerbose() const { return verbose_; }
    void setVerbose(bool verbose) { verbose_ = verbose; }

private:
    bool verbose_ = false;
};

}  // namespace OVEX
