#pragma once

#include "platform/account_name.h"

namespace kalamo {

// The login name of the process's real user, from the password database.
class PasswdAccountName : public AccountName {
  public:
    std::optional<std::string> accountName() const override;
};

}  // namespace kalamo
