/*
 * Finds the media module once: module() records its answer in tried_ and module_, so a failed
 * search is never repeated and every later call returns the same pointer or null. Folders are
 * tried in order, each failure adds a line to the reason, and the joined reason is logged when no
 * module comes out.
 */
#include "ui/qt/media_loader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtDebug>

#include "ui/qt/media_module.h"

namespace kalamo {
namespace {

using Entry = const MediaModule* (*)();
constexpr const char* kEntry = "kalamo_media_module";

}  // namespace

QStringList MediaLoader::DefaultFolders() {
    const QString here = QCoreApplication::applicationDirPath();
    return {here, QDir::cleanPath(here + "/" KALAMO_MEDIA_FROM_BIN)};
}

const MediaModule* MediaLoader::module() {
    if (tried_) return module_;
    tried_ = true;
    auto entry = takeLinked_ ? reinterpret_cast<Entry>(dlsym(RTLD_DEFAULT, kEntry)) : nullptr;
    QStringList why;
    for (const QString& folder : folders_) {
        // An entry found by the linked-in lookup or in an earlier folder skips the remaining
        // folders; a library that opens but lacks the symbol leaves entry null, so the search goes
        // on.
        if (entry) break;
        const QByteArray path = QFile::encodeName(folder + "/" + kFileName);
        // Kept loaded for good: its Qt objects may outlive any owner here.
        void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle) {
            why << QString::fromLocal8Bit(dlerror());
            continue;
        }
        entry = reinterpret_cast<Entry>(dlsym(handle, kEntry));
        if (!entry) why << QString::fromLocal8Bit(path) + ": no " + kEntry;
    }
    if (entry) module_ = entry();
    if (!module_) {
        reason_ =
            QStringLiteral("no sound, recording or printing: ") + why.join(QStringLiteral("; "));
        qWarning().noquote() << reason_;
    }
    return module_;
}

}  // namespace kalamo
