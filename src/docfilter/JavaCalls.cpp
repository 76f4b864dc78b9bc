#include "docfilter/JavaCalls.h"

#include "common/encoding/Unicode.h"

namespace OVEX {
namespace {

constexpr jint kLocalReferences = 48;

}  // namespace

JavaCalls::JavaCalls(JNIEnv* env) : env_(env), hasFrame_(env->PushLocalFrame(kLocalReferences) == JNI_OK) {
    clearException();
}

JavaCalls::~JavaCalls() {
    if (hasFrame_) env_->PopLocalFrame(nullptr);
}

bool JavaCalls::clearException() {
    if (!env_->ExceptionCheck()) return false;
    env_->ExceptionClear();
    return true;
}

jstring JavaCalls::newString(std::string_view utf8) {
    const std::u16string units = utf8ToUtf16(utf8);
    return checked(
        env_->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
}

std::string JavaCalls::toUtf8(jobject string) {
    if (!string) return {};
    auto* const text = static_cast<jstring>(string);
    const jsize length = env_->GetStringLength(text);
    std::u16string units(length, u'\0');
    env_->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units);
}

}  // namespace OVEX
