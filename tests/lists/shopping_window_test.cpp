/*
 * Drives the shopping list window: it builds an item entry from the name, price and quantity boxes
 * with price times quantity as the estimate, inserts it and closes; its second button adds a total
 * of the prices already in the text. The fixture starts writing in shopping list mode with an
 * empty editor and opens the window directly through Open.
 */
#include "lists/shopping_window.h"

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

std::string In(const char* control) {
    return std::string(kShoppingWindow) + "." + control;
}

struct ShoppingWindowTest : testing::Test {
    ShoppingWindowTest() {
        a.k.writing.on = true;
        a.k.writing.mode = WritingMode::ShoppingList;
        a.editor.setEnabled(true);
        a.editor.setText("");
    }
    void open() { a.app.shoppingWindow.Open(); }
    // Fills the boxes as typed (nullptr leaves the box as the window opened it) and adds.
    void add(const char* name, const char* price, const char* quantity, bool tick) {
        open();
        if (name) a.ui.setText(In("编辑框3"), name);
        if (price) a.ui.setText(In("编辑框1"), price);
        if (quantity) a.ui.setText(In("编辑框2"), quantity);
        // The tick is set on every add, so each call chooses its own line break.
        a.ui.setChecked(In("自动换行"), tick);
        a.ui.click(In("开始书写按钮"));
    }

    AppFixture a;
};

// Empty name and quantity fall back to 神秘物品 and 1, and the price is price times quantity: 0.1 × 3
// prints 0.3, 2 × 1.5 prints 3. The quantity text is copied as typed while its value enters the
// product, 10.5 × -3 = -31.5; a price read as 0 (1e400) or a product overflowing to infinity
// (1e300 × 1e300) prints 0.
TEST_F(ShoppingWindowTest, ItemEntriesWithDefaultsAndComputedPrices) {
    const struct {
        const char *name, *price, *quantity;
        bool tick;
        const char* expected;
    } cases[] = {
        {"苹果", "3.5", "2", true,
         "\r\n[购物清单 #商品名称： 苹果   #商品数量： 2   #预计价格： 7元]###"},
        {"", "", "", false,
         "[购物清单 #商品名称： 神秘物品   #商品数量： 1   #预计价格： 0元]### "},
        {nullptr, "0.1", "3", false,
         "[购物清单 #商品名称： 神秘物品   #商品数量： 3   #预计价格： 0.3元]### "},
        {"米", "2", "1.5", false,
         "[购物清单 #商品名称： 米   #商品数量： 1.5   #预计价格： 3元]### "},
        {"面", "３.５", nullptr, false,
         "[购物清单 #商品名称： 面   #商品数量： 1   #预计价格： 3.5元]### "},
        {"油", "10.5", "-３", false,
         "[购物清单 #商品名称： 油   #商品数量： -３   #预计价格： -31.5元]### "},
        {"金", "1e400", "2", false,
         "[购物清单 #商品名称： 金   #商品数量： 2   #预计价格： 0元]### "},
        {"盐", "1e300", "1e300", false,
         "[购物清单 #商品名称： 盐   #商品数量： 1e300   #预计价格： 0元]### "},
    };
    for (const auto& c : cases) {
        a.editor.setText("");
        add(c.name, c.price, c.quantity, c.tick);
        EXPECT_EQ(a.editor.text(), c.expected);
        // After each add the caret sits at the end of the text.
        EXPECT_EQ(a.editor.selectionStart(), a.editor.textLength());
        EXPECT_FALSE(a.ui.isWindowVisible(kShoppingWindow));
    }
}

TEST_F(ShoppingWindowTest, TotalOfItemsAddedOnSeparateLinesAndOnOne) {
    add("a", "7", "1", false);
    add("b", "2.5", "1", true);
    // 0.17 × 3 = 0.51, so the four prices make 7 + 2.5 + 0.51 + 3.5 = 13.51.
    add("c", "0.17", "3", true);
    add("d", "3.5", "1", true);
    open();
    a.ui.setChecked(In("自动换行"), true);
    // The second button adds the total; ticked, it goes on a line of its own.
    a.ui.click(In("开始书写按钮1"));
    EXPECT_EQ(a.editor.text().substr(a.editor.text().rfind("\r\n")),
              "\r\n[购物清单 #预计总计： 13.51元]###");
    // A total already there is not counted again; an item added unticked stays on the line
    // of the total, which holds no price, and counts.
    add("e", "4", "1", false);
    open();
    a.ui.click(In("开始书写按钮1"));
    EXPECT_TRUE(a.editor.text().ends_with("4元]### [购物清单 #预计总计： 17.51元]###"));

    a.editor.setText("");
    // Two unticked items share a line, so only the first, 2, counts.
    add("a", "2", "1", false);
    add("b", "5", "1", false);
    open();
    a.ui.click(In("开始书写按钮1"));
    EXPECT_NE(a.editor.text().find("[购物清单 #预计总计： 2元]###"), std::string::npos);
    EXPECT_EQ(a.editor.selectionStart(), a.editor.textLength());
}

TEST_F(ShoppingWindowTest, BoxesEmptiedOnPressAndFocusAndEnterAdds) {
    open();
    EXPECT_EQ(a.ui.text(In("编辑框2")), "1");
    EXPECT_EQ(a.ui.focused(), In("编辑框3"));
    // Gaining focus empties the quantity box; a left press empties the quantity and price boxes.
    a.ui.fire({kShoppingWindow, "编辑框2", EventKind::GotFocus});
    EXPECT_EQ(a.ui.text(In("编辑框2")), "");
    a.ui.setText(In("编辑框2"), "4");
    a.ui.fire({kShoppingWindow, "编辑框2", EventKind::LeftPress});
    EXPECT_EQ(a.ui.text(In("编辑框2")), "");
    a.ui.setText(In("编辑框1"), "9");
    a.ui.fire({kShoppingWindow, "编辑框1", EventKind::LeftPress});
    EXPECT_EQ(a.ui.text(In("编辑框1")), "");
    a.ui.type(In("编辑框1"), "2");
    a.ui.type(In("编辑框3"), "茶");
    // Enter in the name box adds nothing; Enter in the quantity box adds, with the emptied
    // quantity read as 1.
    a.ui.pressKey(In("编辑框3"), 13);
    EXPECT_EQ(a.editor.text(), "");
    a.ui.pressKey(In("编辑框2"), 13);
    EXPECT_EQ(a.editor.text(), "[购物清单 #商品名称： 茶   #商品数量： 1   #预计价格： 2元]### ");
}

// F6 while the window is open brings it forward as the user left it.
TEST_F(ShoppingWindowTest, F6WhileOpenKeepsWhatWasTyped) {
    // 117 is F6's code; the kept boxes give 12.5 × 2 = 25.
    a.k.hotkeys.f6 = a.ui.registerHotkey(117);
    open();
    a.ui.type(In("编辑框3"), "茶叶");
    a.ui.type(In("编辑框1"), "12.5");
    a.ui.setText(In("编辑框2"), "2");
    a.ui.pressHotkey(a.k.hotkeys.f6);
    EXPECT_TRUE(a.ui.isWindowVisible(kShoppingWindow));
    a.ui.click(In("开始书写按钮"));
    EXPECT_EQ(a.editor.text(),
              "[购物清单 #商品名称： 茶叶   #商品数量： 2   #预计价格： 25元]### ");
}

TEST_F(ShoppingWindowTest, OpensOnlyInTheShoppingListMode) {
    a.k.writing.mode = WritingMode::Schedule;
    open();
    EXPECT_FALSE(a.ui.isWindowVisible(kShoppingWindow));
    // Outside the mode the window stays shut without any message.
    EXPECT_TRUE(a.ui.messages().empty());
}

}  // namespace
}  // namespace kalamo::test
