#include "appearance/tips_ticker.h"

#include "base/gbk.h"
#include "base/path_text.h"
#include "base/tips_text.h"
#include "core/kept_folder_words.h"
#include "core/messages.h"

namespace kalamo {
namespace {

constexpr int kTipsPart = 2;
// Room for the name and its terminating zero, as the system call that gave it was asked.
constexpr std::size_t kNameRoom = 50;

const char* const kFirstTips =
    "您还没有添加自定义信息，请到客户端所在目录找到自定义."
    "txt文件，文件内容为小提示的内容。一行一条";

}  // namespace

void TipsTicker::ShowTip() {
    switch (k_.s.ui.listIndex("提示类型")) {
        case 0:
            showCreditLine();
            break;
        case 1:
            showCustomTip();
            break;
        default:  // an index set by hand in setting.ini: no tip is defined for it
            break;
    }
}

void TipsTicker::showCreditLine() {
    std::string name;
    if (auto native = account_.accountName()) name = GbkFromNativeName(*native);
    if (name.size() + 1 > kNameRoom) name.clear();
    k_.s.ui.setStatusText(kTipsPart, "本软件由" + name + "与Copperleaf共同打造");
}

void TipsTicker::showCustomTip() {
    const std::string path = k_.s.places.dataFolder() + "/" + GbkToUtf8("自定义.txt");
    if (!k_.s.files.exists(path) && !createTipsFile(path)) return;
    const auto head = k_.s.files.readHead(path, kTipsFileMaxBytes + 1);
    if (!head) return;
    const bool whole = head->size() <= kTipsFileMaxBytes;
    const std::vector<std::string> tips =
        TipsOfFile(std::string_view(*head).substr(0, kTipsFileMaxBytes), whole);
    if (tips.empty()) return;  // an empty file defines no tip
    const int pick = random_.uniform(0, static_cast<int>(tips.size()) - 1);
    k_.s.ui.setStatusText(kTipsPart, "小提示：" + tips[static_cast<std::size_t>(pick)]);
}

// A file that cannot be made is said once a run, with the reason: telling the user every
// 7.5 seconds to edit a file that is not there would be untrue and endless.
bool TipsTicker::createTipsFile(const std::string& path) {
    FileError error = FileError::None;
    if (k_.s.files.writeAtomic(path, kFirstTips, &error)) {
        Say(k_.s.ui, "您是第一次使用自定义小提示功能，请找到" +
                         DataFolderWords(k_.s.places, "本软件所在文件夹") +
                         "的 自定义.txt 文件并修改");
        return true;
    }
    if (!creationFailureSaid_) {
        creationFailureSaid_ = true;
        Say(k_.s.ui,
            "无法创建自定义小提示文件 " + GbkFromNativeName(path) + "：" + FileErrorText(error));
    }
    return false;
}

}  // namespace kalamo
