// Any bytes as a .docx archive, and as the document XML inside one: a text or a failure,
// never a crash, a hang or an entity fetched.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "documents/docx_reader.h"
#include "documents/word_xml_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        kalamo::WordXmlText(bytes);
        return 0;
    }
    const int fd = memfd_create("docx", MFD_CLOEXEC);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    kalamo::SharedLibrary zip(kalamo::DocxZipLibrary());
    const kalamo::WordImportResult result =
        kalamo::ReadDocx(zip, "/proc/self/fd/" + std::to_string(fd), 1u << 20);
    close(fd);
    if (!result.ok() && !result.text.empty()) std::abort();
    return 0;
}
