#include "ui/qt/media_loader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "ui/qt/media_module.h"

namespace kalamo::test {
namespace {

// The module is looked for folder by folder; one that is missing or not a library leaves
// sound, recording and printing off with the reason, never a crash.
TEST(MediaLoader, OpensTheModuleFromTheFirstFolderHoldingIt) {
    QTemporaryDir empty, broken;
    QFile fake(broken.filePath(MediaLoader::kFileName));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a library");
    fake.close();
    struct Case {
        QStringList folders;
        bool found;
    } cases[] = {
        {{}, false},
        {{empty.path()}, false},
        {{broken.path()}, false},
        {{empty.path(), broken.path(), KALAMO_MEDIA_FOLDER}, true},
    };
    for (const Case& c : cases) {
        MediaLoader loader(c.folders);
        const MediaModule* module = loader.module();
        EXPECT_EQ(module != nullptr, c.found) << c.folders.join(' ').toStdString();
        EXPECT_EQ(loader.module(), module);  // the answer of the first call stays
        if (module) {
            EXPECT_NE(module->newSoundOutput(), nullptr);
            EXPECT_NE(module->newAudioDevice(), nullptr);
            QWidget parent;
            EXPECT_EQ(module->newBarChart(&parent)->widget()->parent(), &parent);
            EXPECT_TRUE(loader.reason().isEmpty());
        } else {
            EXPECT_TRUE(loader.reason().contains(MediaLoader::kFileName) || c.folders.isEmpty())
                << loader.reason().toStdString();
        }
    }
}

}  // namespace
}  // namespace kalamo::test
