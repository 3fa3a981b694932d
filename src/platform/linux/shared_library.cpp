#include "platform/linux/shared_library.h"

#include <dlfcn.h>

namespace kalamo {

SharedLibrary::~SharedLibrary() {
    // Kept mapped (RTLD_NODELETE): libraries such as libcurl leave handlers and thread-local
    // state behind that must not point into unmapped code.
    if (handle_) dlclose(handle_);
}

bool SharedLibrary::load() {
    if (tried_) return handle_ != nullptr;
    tried_ = true;
    handle_ = dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_) {
        const char* why = dlerror();
        reason_ = "cannot load " + name_ + ": " + (why ? why : "unknown error");
    }
    return handle_ != nullptr;
}

void* SharedLibrary::find(const char* symbol) {
    if (!load()) return nullptr;
    dlerror();
    void* address = dlsym(handle_, symbol);
    if (!address) reason_ = name_ + " has no " + symbol;
    return address;
}

}  // namespace kalamo
