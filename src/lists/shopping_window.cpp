/*
 * Runs the shopping-item window, which opens only in shopping-list mode. Open clears the name and
 * price boxes and sets the quantity to "1", unless the window is already shown. OnAddClicked fills
 * empty boxes with defaults, multiplies price by quantity and inserts one item entry.
 * OnTotalClicked sums the prices already in the editor's text and inserts a total line. Both then
 * insert at the caret and close the window through insertAndClose.
 */
#include "lists/shopping_window.h"

#include "core/insert_at_caret.h"
#include "lists/list_entries.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {
namespace {

constexpr int kVkEnter = 13;

std::string In(const char* control) {
    return std::string(kShoppingWindow) + "." + control;
}

}  // namespace

void ShoppingWindow::Open() {
    UiFacade& ui = k_.s.ui;
    // In any other mode this returns silently, with no message.
    if (k_.writing.mode != WritingMode::ShoppingList) return;
    // Opened again while open: what the user typed there stays.
    if (ui.isWindowVisible(kShoppingWindow)) {
        ui.showWindow(kShoppingWindow);
        return;
    }
    ui.setText(In("编辑框3"), {});
    ui.setText(In("编辑框1"), {});
    ui.setText(In("编辑框2"), "1");
    ui.setChecked(In("自动换行"), false);
    ui.centreWindow(kShoppingWindow);
    ui.showWindow(kShoppingWindow);
    ui.focus(In("编辑框3"));
}

void ShoppingWindow::OnAddClicked() {
    UiFacade& ui = k_.s.ui;
    const std::pair<const char*, const char*> defaults[] = {
        {"编辑框1", "0"}, {"编辑框3", "神秘物品"}, {"编辑框2", "1"}};
    for (const auto& [box, text] : defaults)
        if (ui.text(In(box)).empty()) ui.setText(In(box), text);
    const std::string quantity = ui.text(In("编辑框2"));
    // Price 2.5 with quantity "3" gives "7.5". The quantity goes into the entry as typed, and a
    // non-numeric one reads as 0, so the price becomes "0".
    const double price = ReadDecimal(ui.text(In("编辑框1"))) * ReadDecimal(quantity);
    insertAndClose(ShoppingItemEntry(ui.text(In("编辑框3")), quantity, PriceText(price),
                                     ui.isChecked(In("自动换行"))));
}

void ShoppingWindow::OnTotalClicked() {
    // This sums the whole editor text, including items inserted by earlier opens.
    const std::int64_t fen = SumShoppingFen(k_.s.editor.text());
    insertAndClose(ShoppingTotalLine(fen, k_.s.ui.isChecked(In("自动换行"))));
}

void ShoppingWindow::OnNumberBoxKey(int virtualKey) {
    if (virtualKey == kVkEnter) OnAddClicked();
}

void ShoppingWindow::OnPriceBoxPressed() {
    k_.s.ui.setText(In("编辑框1"), {});
}

void ShoppingWindow::OnQuantityBoxEntered() {
    k_.s.ui.setText(In("编辑框2"), {});
}

void ShoppingWindow::insertAndClose(const std::string& text) {
    InsertAtCaret(k_.s.editor, text);
    k_.s.ui.closeWindow(kShoppingWindow);
}

}  // namespace kalamo
