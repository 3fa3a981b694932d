#pragma once

#include <QString>
#include <QStringList>
#include <utility>

namespace kalamo {

class MediaModule;

// Finds and opens libkalamo_media.so at the first call: beside the program (a portable copy,
// the build folder), then in the library folder of the prefix the program is installed in.
// A program that has the module linked in already (the tests) uses that copy.
class MediaLoader {
  public:
    MediaLoader() : folders_(DefaultFolders()), takeLinked_(true) {}
    // Looks in `folders` only.
    explicit MediaLoader(QStringList folders) : folders_(std::move(folders)) {}

    // The module, or null when it cannot be opened (reason() then says why, once logged).
    const MediaModule* module();
    const QString& reason() const { return reason_; }

    static QStringList DefaultFolders();
    static constexpr const char* kFileName = "libkalamo_media.so";

  private:
    QStringList folders_;
    bool takeLinked_ = false;
    const MediaModule* module_ = nullptr;
    bool tried_ = false;
    QString reason_;
};

}  // namespace kalamo
