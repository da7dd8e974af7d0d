// The remote values' reader: the input is a body as the remote source answers it. Each value that it
// holds is read as its key's type, with the shipped default behind it, and as every other type too, since
// a value may be sent under the wrong key.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/remote/local_remote_config.h"
#include "services/remote/remote_config_info.h"
#include "services/remote/remote_config_value.h"

namespace {

using namespace cv;

constexpr DataType kTypes[] = {DataType::Boolean, DataType::Integer,   DataType::Vector2Int, DataType::Vector3Int,
                               DataType::ListInt, DataType::ListFloat, DataType::String};

void ReadAsEveryType(std::string_view text) {
    for (DataType type : kTypes) {
        FirebaseRemoteConfigValue value;
        try {
            value.SetData(type, text);
        } catch (const RemoteValueError&) {
            // Refused, as a text that is not of the type must be; nothing else may escape.
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    auto values = LocalRemoteConfig::ParseBody(body, "the fuzzer");
    if (!values) return 0;
    for (const FirebaseRemoteConfigInfo& info : FirebaseRemoteConfigData::Shipped().infos) {
        auto found = values->find(info.name);
        std::string_view text = found == values->end() ? std::string_view(info.defaultValue) : found->second;
        FirebaseRemoteConfigValue typed(info.dataType, text, info.defaultValue);
    }
    for (const auto& [key, text] : *values) ReadAsEveryType(text);
    return 0;
}
