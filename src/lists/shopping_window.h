#pragma once

#include "core/kalamo.h"

namespace kalamo {

// "添加一个购物项目v1.1": adds one priced item at the editor's caret, or the total of the
// items in the text. Serves the shopping-list mode only; each opening starts afresh.
class ShoppingWindow {
  public:
    explicit ShoppingWindow(Kalamo& k) : k_(k) {}

    void Open();
    void OnAddClicked();
    void OnTotalClicked();
    // Enter in the unit price box or in the quantity box adds the item.
    void OnNumberBoxKey(int virtualKey);
    void OnPriceBoxPressed();
    // A press into the quantity box, or the focus reaching it by any means.
    void OnQuantityBoxEntered();

  private:
    void insertAndClose(const std::string& text);

    Kalamo& k_;
};

}  // namespace kalamo
