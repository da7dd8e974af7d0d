/*
 * Keeps the logging that Singleton<T>::Instance does after shutdown out of the template header.
 */
#include "core/base/singleton.h"

#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"singleton"};
}

void LogSingletonGone(const std::string& typeName) {
    kLog.Warn("[Singleton] Instance '{}' already destroyed. Returning null.", typeName);
}

}  // namespace cv
