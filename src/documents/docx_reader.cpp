/*
 * Extracts the body text of a .docx. It resolves the needed libzip functions from a library loaded
 * at run time, locates word/document.xml and checks its declared encryption and size. It then
 * inflates the entry in 64 KiB chunks under the byte cap. The XML goes to WordXmlText, and the
 * UTF-8 result is converted to GBK. The closers hold a pointer to the local ZipApi, so they must
 * be destroyed first; the declaration order of locals in ReadDocx ensures that.
 */
#include "documents/docx_reader.h"

#include <zip.h>

#include <memory>

#include "base/gbk.h"
#include "documents/word_xml_text.h"
#include "platform/linux/library_names.h"

namespace kalamo {
namespace {

// The entry points used, resolved from the library at each document.
struct ZipApi {
    decltype(&zip_open) open = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_name_locate) locate = nullptr;
    decltype(&zip_stat_init) statInit = nullptr;
    decltype(&zip_stat_index) statIndex = nullptr;
    decltype(&zip_fopen_index) fopenIndex = nullptr;
    decltype(&zip_fread) fread = nullptr;
    decltype(&zip_fclose) fclose = nullptr;

    // && stops at the first missing symbol, and any missing one makes the whole library count as
    // missing.
    bool bind(SharedLibrary& zip) {
        return Bind(zip, open, "zip_open") && Bind(zip, discard, "zip_discard") &&
               Bind(zip, locate, "zip_name_locate") && Bind(zip, statInit, "zip_stat_init") &&
               Bind(zip, statIndex, "zip_stat_index") && Bind(zip, fopenIndex, "zip_fopen_index") &&
               Bind(zip, fread, "zip_fread") && Bind(zip, fclose, "zip_fclose");
    }
};

struct ArchiveCloser {
    const ZipApi* api;
    void operator()(zip_t* archive) const { api->discard(archive); }
};
struct EntryCloser {
    const ZipApi* api;
    void operator()(zip_file_t* file) const { api->fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

WordImportResult Failed(WordImportFailure why) {
    return {std::string(), why};
}

// Open, read, seek and memory errors read as an unreadable file; every other libzip code counts as
// not a Word file.
WordImportFailure OpenFailure(int error) {
    switch (error) {
        case ZIP_ER_NOENT:
        case ZIP_ER_OPEN:
        case ZIP_ER_READ:
        case ZIP_ER_SEEK:
        case ZIP_ER_MEMORY:
            return WordImportFailure::Unreadable;
        default:
            return WordImportFailure::NotWordFile;
    }
}

// Reads the entry whole, or stops as soon as it passes `cap`.
WordImportFailure ReadEntry(const ZipApi& api, zip_file_t* entry, std::size_t cap,
                            std::string& into) {
    std::string buffer(std::size_t{1} << 16, '\0');
    for (;;) {
        zip_int64_t n = api.fread(entry, buffer.data(), buffer.size());
        // A negative count is a read or decompression error, reported as a damaged document.
        if (n < 0) return WordImportFailure::NotWordFile;
        // zip_fread returns 0 only at the end of the entry, so reaching it means the whole entry
        // fit.
        if (n == 0) return WordImportFailure::None;
        // The room left, cap - into.size(), cannot underflow because into never grows past cap.
        // For example, with cap 100 and 90 bytes held, an 11-byte chunk stops with TooLarge and
        // nothing is appended.
        if (static_cast<std::size_t>(n) > cap - into.size()) return WordImportFailure::TooLarge;
        into.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

}  // namespace

std::string DocxZipLibrary() {
    return KALAMO_LIBZIP_LIBRARY;
}

WordImportResult ReadDocx(SharedLibrary& zip, const std::string& path, std::size_t maxXmlBytes) {
    ZipApi api;
    // A library that failed to load, or lacks any function, is reported as ZipLibraryMissing.
    if (!api.bind(zip)) return Failed(WordImportFailure::ZipLibraryMissing);
    int error = 0;
    Archive archive(api.open(path.c_str(), ZIP_RDONLY, &error), ArchiveCloser{&api});
    if (!archive) return Failed(OpenFailure(error));
    // Flags 0 asks for an exact, case-sensitive match of the entry name.
    zip_int64_t index = api.locate(archive.get(), "word/document.xml", 0);
    if (index < 0) return Failed(WordImportFailure::NotWordFile);

    zip_stat_t stat;
    // statInit clears valid, so the checks below trust only the fields libzip filled.
    api.statInit(&stat);
    if (api.statIndex(archive.get(), index, 0, &stat) != 0) {
        return Failed(WordImportFailure::NotWordFile);
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        return Failed(WordImportFailure::PasswordProtected);
    }
    // The declared size refuses a large entry without inflating it. A size that is missing or
    // understated is still caught by ReadEntry's cap.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > maxXmlBytes) {
        return Failed(WordImportFailure::TooLarge);
    }

    Entry entry(api.fopenIndex(archive.get(), index, 0), EntryCloser{&api});
    if (!entry) return Failed(WordImportFailure::NotWordFile);
    std::string xml;
    // The reserve uses the declared size, which is already known to be at most maxXmlBytes.
    if (stat.valid & ZIP_STAT_SIZE) xml.reserve(stat.size);
    WordImportFailure read = ReadEntry(api, entry.get(), maxXmlBytes, xml);
    if (read != WordImportFailure::None) return Failed(read);

    std::optional<std::string> text = WordXmlText(xml);
    // XML that WordXmlText cannot turn into text counts as a damaged document.
    if (!text) return Failed(WordImportFailure::NotWordFile);
    return {Utf8ToGbk(*text), WordImportFailure::None};
}

}  // namespace kalamo
