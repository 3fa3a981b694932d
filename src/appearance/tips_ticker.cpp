#include "appearance/tips_ticker.h"

#include "base/document_text.h"
#include "base/gbk.h"
#include "base/path_text.h"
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

// The file as GBK text: a file saved as UTF-8 (as Linux editors do) is converted.
std::string TipsText(const std::string& bytes) {
    switch (ChooseEncoding(bytes)) {
        case TextEncoding::Utf8:
            return Utf8ToGbk(bytes);
        case TextEncoding::Utf8Bom:
            return Utf8ToGbk(bytes.substr(3));
        default:
            return bytes;
    }
}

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
    const auto bytes = k_.s.files.readAll(path);
    if (!bytes) return;
    const std::vector<std::string> tips = SplitTips(TipsText(*bytes));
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

std::vector<std::string> TipsTicker::SplitTips(const std::string& text) {
    std::vector<std::string> tips;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            tips.push_back(text.substr(start));
            break;
        }
        tips.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return tips;
}

}  // namespace kalamo
