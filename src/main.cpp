// Kalamo's process entry: builds the window and the logic behind it, runs start-up on the
// window's created event, then the event loop until the window is closed.
#include <QApplication>
#include <string>
#include <vector>

#include "app/kalamo_app.h"
#include "base/version.h"
#include "core/settings_store.h"
#include "platform/linux/copy_slot.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_kept_places.h"
#include "platform/linux/linux_process_paths.h"
#include "platform/linux/linux_process_runner.h"
#include "platform/linux/linux_run_marker.h"
#include "platform/linux/linux_transfer_folder.h"
#include "platform/linux/machine_ini_store.h"
#include "platform/linux/system_clock.h"
#include "ui/qt/qt_ui.h"

namespace {

// One run: the platform services, the context and the subsystems, in construction order.
struct Run {
    Run(kalamo::QtUi& qt, std::vector<std::string> args)
        : k(kalamo::Services{qt.facade(), qt.editor(), settings, files, clock, paths, processes,
                             places, &runs},
            std::move(args)) {
        qt.facade().setEventSink(&app.router);
        k.copyIndex = copy.index();
    }

    // The user's private folder of running copies, made before anything looks in it.
    static std::string CopiesFolder(kalamo::FileSystem& files) {
        const std::string folder = kalamo::PrivateRunFolder();
        return files.makePrivateFolder(folder) ? folder : std::string();
    }

    kalamo::LinuxProcessPaths paths;
    kalamo::LinuxKeptPlaces places{paths, kalamo::LinuxKeptPlaces::SystemEnvironment()};
    kalamo::MachineIniStore machine{places.machineFile()};
    kalamo::LinuxFileSystem files;
    kalamo::SettingsStore settings{places, machine, files};
    kalamo::SystemClock clock;
    kalamo::LinuxProcessRunner processes;
    kalamo::CopySlot copy{CopiesFolder(files)};
    kalamo::LinuxRunMarker runs;  // removed when the run ends in order, whatever the way
    kalamo::Kalamo k;
    kalamo::KalamoApp app{k};
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName("kalamo");
    application.setApplicationVersion(KALAMO_VERSION);
    // Ties the window to the installed desktop entry (its icon and name on Wayland docks).
    QGuiApplication::setDesktopFileName(KALAMO_APP_ID);
    kalamo::QtUi qt;
    // Only the first argument counts: the path of a text file to open at start-up.
    std::vector<std::string> args;
    if (argc > 1) args.emplace_back(argv[1]);
    Run run(qt, std::move(args));
    run.app.onCreated();
    if (run.k.ending) return 0;
    qt.showMainWindow();
    run.app.onShown();
    // Ended while a start-up question was open: the event loop must not start afresh.
    if (run.k.ending) return 0;
    return application.exec();
}
