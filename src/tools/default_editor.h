#pragma once

#include <string>

#include "core/kalamo.h"
#include "platform/tool_environment.h"

namespace kalamo {

// "替换系统记事本" / "还原系统记事本" on Linux: Kalamo becomes the default application for plain
// text through xdg-mime, by the package's desktop entry when this copy came with one and by a
// user-level entry of its own otherwise; the previous default is remembered and put back. No
// system file is ever deleted or written.
class DefaultEditor {
  public:
    DefaultEditor(Kalamo& k, const ToolEnvironment& env) : k_(k), env_(env) {}

    void ReplaceSystemEditor();
    void RestoreSystemEditor();

    static constexpr char kDesktopFile[] = "kalamo.desktop";
    static constexpr char kInstalledEntry[] = "org.kalamo.Kalamo.desktop";

  private:
    std::string queryDefault();
    bool setDefault(const std::string& desktopFile);
    bool hasInstalledEntry() const;
    bool writeOwnEntry();
    std::string rememberedPath() const;
    void forgetOwnAssociation();
    void inform(const std::string& text);

    Kalamo& k_;
    const ToolEnvironment& env_;
};

}  // namespace kalamo
