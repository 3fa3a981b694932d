#pragma once

#include <string>

namespace kalamo {

// A shared library opened on first use rather than at start-up, so a feature the writer may
// never touch costs nothing until then. A library that cannot be opened, or lacks a symbol,
// leaves a reason for the log and a null symbol; nothing ends the program.
class SharedLibrary {
  public:
    explicit SharedLibrary(std::string name) : name_(std::move(name)) {}
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens the library at the first call; later calls give that first answer.
    bool load();
    // The address of `symbol`, or null (reason() then says why). Loads the library if needed.
    void* find(const char* symbol);
    const std::string& reason() const { return reason_; }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    void* handle_ = nullptr;
    bool tried_ = false;
    std::string reason_;
};

// Fills `fn` with the symbol's address cast to its own type; false when it is missing.
template <class Fn>
bool Bind(SharedLibrary& library, Fn*& fn, const char* symbol) {
    fn = reinterpret_cast<Fn*>(library.find(symbol));
    return fn != nullptr;
}

}  // namespace kalamo
