#pragma once

#include <string>
#include <vector>

namespace kalamo {

// Addresses and folders the writing tools use, fixed for the run. An empty address means
// "not configured": the feature that needs it stays quiet or says so.
struct ToolEnvironment {
    std::string updateUrl;              // the update page
    std::string translateUrl;           // the translation service, scheme host and port
    std::string homeUrl;                // replaces the user guide as the home page when set
    std::string dataHome;               // XDG data home, for the .desktop file
    std::string configHome;             // XDG config home, for the user's mimeapps.list
    std::vector<std::string> dataDirs;  // XDG data dirs, where an installed .desktop file lies
};

}  // namespace kalamo
