#pragma once

#include <optional>
#include <string>

namespace kalamo {

// The name of the account that runs the program.
class AccountName {
  public:
    virtual ~AccountName() = default;
    // Native (UTF-8) bytes; nullopt when the system cannot tell.
    virtual std::optional<std::string> accountName() const = 0;
};

}  // namespace kalamo
