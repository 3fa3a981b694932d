// Any bytes as a .kmt file opened with any password: the deciphered text goes through the
// editor's units byte for byte, and enciphered again it is the file it came from, so a
// wrong password followed by a save under it never loses the document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/gbk.h"
#include "cipher/text_cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string password(input.substr(0, split));
    const std::string file(split == std::string_view::npos ? "" : input.substr(split + 1));
    const std::string text = kalamo::TextCipher::decipher(file, password);
    if (kalamo::TextCipher::encipher(text, password) != file) std::abort();
    // Line breaks aside, the editor's units give the text back.
    std::string withoutBreaks = text;
    for (char& c : withoutBreaks)
        if (c == '\r' || c == '\n') c = ' ';
    if (kalamo::Utf16UnitsToGb18030(kalamo::Gb18030ToUtf16Units(withoutBreaks, u'\n')) !=
        withoutBreaks)
        std::abort();
    return 0;
}
