/*
 * Supplies the module object that the loader looks up by name: one function-local instance whose
 * methods hand out new Qt-based players, audio devices, print runs and charts.
 */
#include "ui/qt/audio_deck.h"
#include "ui/qt/media_module.h"
#include "ui/qt/qt_bar_chart.h"
#include "ui/qt/sound_player.h"
#include "ui/qt/text_printer.h"

namespace kalamo {
namespace {

class QtMediaModule final : public MediaModule {
  public:
    std::unique_ptr<SoundOutput> newSoundOutput() const override {
        return std::make_unique<SoundPlayer>();
    }
    std::unique_ptr<AudioDevice> newAudioDevice() const override {
        return std::make_unique<AudioDeck>();
    }
    bool printWithDialog(const QString& text) const override { return PrintWithDialog(text); }
    BarChart* newBarChart(QWidget* parent) const override { return new QtBarChart(parent); }
};

}  // namespace
}  // namespace kalamo

// Default visibility exports the name that dlsym looks up; the static is built on the first call.
extern "C" __attribute__((visibility("default"))) const kalamo::MediaModule* kalamo_media_module() {
    static const kalamo::QtMediaModule module;  // stateless
    return &module;
}
