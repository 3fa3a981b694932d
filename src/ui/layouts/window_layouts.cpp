#include "ui/layouts/window_layout.h"

namespace kalamo {

const std::vector<const WindowSpec*>& OtherWindowLayouts() {
    static const std::vector<const WindowSpec*> layouts{
        &PasswordWindowLayout(), &FindWindowLayout(),       &ReplaceWindowLayout(),
        &PhraseWindowLayout(),   &StatisticsWindowLayout(), &ScheduleWindowLayout(),
        &ShoppingWindowLayout(), &TransferWindowLayout()};
    return layouts;
}

}  // namespace kalamo
