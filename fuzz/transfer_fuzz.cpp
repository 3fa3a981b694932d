// Any bytes as a waiting transfer file, taken plain and enciphered: the text is what the
// file holds up to its first zero byte, never more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lists/transfer_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (bool enciphered : {false, true}) {
        const std::string text = kalamo::TransferWindow::TextOfFile(bytes, enciphered);
        if (text.size() > bytes.size() || text.find('\0') != std::string::npos) std::abort();
        if (!enciphered && bytes.compare(0, text.size(), text) != 0) std::abort();
    }
    return 0;
}
