#pragma once

#include <string>
#include <vector>

#include "core/kalamo.h"
#include "platform/account_name.h"
#include "platform/random_source.h"

namespace kalamo {

// The line in the status bar's third part: the credit line naming the user, or one of the
// user's own tips from 自定义.txt beside the program, read afresh every time (its first
// part only, when it is huge).
class TipsTicker {
  public:
    TipsTicker(Kalamo& k, RandomSource& random, const AccountName& account)
        : k_(k), random_(random), account_(account) {}

    void ShowTip();

  private:
    void showCreditLine();
    void showCustomTip();
    bool createTipsFile(const std::string& path);

    Kalamo& k_;
    RandomSource& random_;
    const AccountName& account_;
    bool creationFailureSaid_ = false;
};

}  // namespace kalamo
