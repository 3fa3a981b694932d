/*
 * Gathers every window spec other than the main window into one list, built on the first call and
 * returned by reference from then on.
 */
#include "ui/layouts/background_window_layout.h"
#include "ui/layouts/first_run_layouts.h"
#include "ui/layouts/tool_window_layouts.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {

const std::vector<const WindowSpec*>& OtherWindowLayouts() {
    // Each pointer refers to a function-local static returned by its layout function, so the
    // pointers stay valid for the whole run. The first call here also builds every listed spec
    // that has not been built yet.
    static const std::vector<const WindowSpec*> layouts{
        &PasswordWindowLayout(), &FindWindowLayout(), &ReplaceWindowLayout(), &PhraseWindowLayout(),
        &StatisticsWindowLayout(), &ScheduleWindowLayout(), &ShoppingWindowLayout(),
        &TransferWindowLayout(), &NameWindowLayout(), &TranslationWindowLayout(),
        &ConversionWindowLayout(), &PlayerWindowLayout(), &RecordWindowLayout(),
        &BackgroundWindowLayout(),
        // The first run's windows.
        &WizardWindowLayout(), &AgreementWindowLayout()};
    return layouts;
}

}  // namespace kalamo
