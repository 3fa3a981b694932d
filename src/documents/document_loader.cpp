/*
 * Reads a document's file and puts its plain text into the editor. It records in the shared
 * writing state how the file holds that text, so saving can match it. readDocument runs first;
 * showPlainText takes the bytes it returned.
 */
#include "documents/document_loader.h"

#include <utility>

#include "base/document_text.h"
#include "base/path_text.h"
#include "core/messages.h"

namespace kalamo {

std::optional<std::string> DocumentLoader::readDocument(const std::string& path) {
    std::optional<std::string> bytes;
    if (k_.s.files.isFile(path)) bytes = k_.s.files.readAll(path);
    if (!bytes)
        Say(k_.s.ui, "无法读取文件：" + GbkFromNativeName(path) +
                         "\r\n它不存在、不是普通文件或者没有读取权限。");
    return bytes;
}

void DocumentLoader::showPlainText(const std::string& bytes) {
    DocumentText document = DecodeDocumentText(bytes);
    k_.writing.documentFormat = document.format;
    k_.writing.documentCut = document.cut;
    // Both flags are cleared so a previous enciphered or Word document's state never carries over
    // to a plain text.
    k_.writing.documentEnciphered = false;
    k_.writing.documentFromWord = false;
    k_.s.editor.setText(std::move(document.text));
}

}  // namespace kalamo
