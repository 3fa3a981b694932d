// Any bytes as the first part of 自定义.txt, whole or cut: tips come out, each one line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/tips_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view head(reinterpret_cast<const char*>(data), size);
    for (bool whole : {true, false}) {
        for (const std::string& tip : kalamo::TipsOfFile(head, whole))
            if (tip.find("\r\n") != std::string::npos) std::abort();
    }
    return 0;
}
