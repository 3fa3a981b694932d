#include "stats/points_ledger.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "base/ini_text.h"
#include "base/number_text.h"
#include "base/path_text.h"
#include "cipher/text_cipher.h"
#include "platform/ini_file.h"

namespace kalamo {
namespace {

// Where SettingsStore keeps the points; read and written here directly because the
// store's own writes would take the folder lock a second time.
constexpr char kPointsSection[] = "运行情况";
constexpr char kPointsKey[] = "运行";

constexpr Colour kGreen = Rgb(0, 255, 0), kRed = Rgb(255, 0, 0), kViolet = Rgb(144, 0, 255),
                 kMagenta = Rgb(255, 0, 255);

struct TitleRow {
    int threshold;
    const char* text;
    std::optional<Colour> colour;
};

const TitleRow kTitles[] = {
    {0, "称号：积分菜鸟 Lv.1", std::nullopt},
    {100, "称号：积分新手 Lv.2", std::nullopt},
    {200, "称号：积分会员 Lv.3", std::nullopt},
    {300, "称号：积分能手 Lv.4", std::nullopt},
    {500, "称号：积分达人 Lv.5", kGreen},
    {800, "称号：积分王者 Lv.6", kGreen},
    {1000, "称号：积分帝王 Lv.7", kGreen},
    {1500, "称号：写作能手 Lv.8", kGreen},
    {2000, "称号：写作达人 Lv.9", kGreen},
    {3000, "称号：写作王者 Lv.10", kGreen},
    {10000, "称号：至尊等级 写作帝王 Lv.11", kRed},
    {20000, "称号：至尊等级 王牌写手 Lv.12", kRed},
    {30000, "称号：至尊等级 王牌作者 Lv.13", kRed},
    {40000, "称号：至尊等级 王牌作家 Lv.14", kRed},
    {50000, "称号：至尊等级 王牌大师 Lv.15", kRed},
    {60000, "称号：至尊等级 铜牌写手 Lv.16", kRed},
    {70000, "称号：至尊等级 铜牌作者 Lv.17", kRed},
    {80000, "称号：至尊等级 铜牌作家 Lv.18", kRed},
    {90000, "称号：至尊等级 铜牌大师 Lv.19", kRed},
    {100000, "称号：至尊等级 银牌写手 Lv.20", kViolet},
    {150000, "称号：至尊等级 银牌作者 Lv.21", kViolet},
    {200000, "称号：至尊等级 银牌作家 Lv.22", kViolet},
    {250000, "称号：至尊等级 银牌大师 Lv.23", kViolet},
    {300000, "称号：至尊等级 金牌写手 Lv.24", kMagenta},
    {400000, "称号：至尊等级 金牌作者 Lv.25", kMagenta},
    {500000, "称号：至尊等级 金牌作家 Lv.26", kMagenta},
    {700000, "称号：至尊等级 金牌大师 Lv.27", kMagenta},
    {1000000, "称号：最高等级 最强王者 Lv.MAX", kMagenta},
};

// Whether the text starts with a number as ReadInteger reads one.
bool HasLeadingNumber(std::string_view gbk) {
    std::string s = MapFullWidthToAscii(gbk);
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

int SaturatingSum(int a, int b) {
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace

void PointsLedger::load() {
    std::string stored = k_.s.settings.readPointsText();
    k_.points = ReadInteger(TextCipher::decipher(stored, FixedPassPhrase));
}

void PointsLedger::save() {
    k_.s.settings.writePointsText(TextCipher::encipher(std::to_string(k_.points), FixedPassPhrase));
}

void PointsLedger::show() {
    k_.s.ui.setText("积分显示", "当前积分： " + std::to_string(k_.points));
}

std::optional<PointsTitle> PointsLedger::titleFor(int points) {
    const TitleRow* found = nullptr;
    for (const TitleRow& row : kTitles)
        if (points >= row.threshold) found = &row;
    if (!found) return std::nullopt;
    return PointsTitle{found->text, found->colour};
}

// Every program locks the folders in the same (sorted) order, so two of them never wait
// for each other in a circle; the mirror's own lock comes last. A folder that cannot be
// locked is passed over: its writes fail on their own and the held value still counts.
void PointsLedger::underLocks(const std::function<void()>& body) {
    std::vector<std::string> folders = {ParentOf(k_.s.settings.runIniPath()),
                                        ParentOf(k_.s.settings.workingIniPath())};
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    // A mirror kept in one of these folders would wait for our own lock: it is written after.
    const std::string mirrorFolder = k_.s.settings.registryLockFolder();
    mirrorLater_ = std::find(folders.begin(), folders.end(), mirrorFolder) != folders.end();
    std::function<void(std::size_t)> lockFrom = [&](std::size_t i) {
        if (i == folders.size()) return body();
        if (!k_.s.files.withFolderLock(folders[i], [&] { lockFrom(i + 1); })) lockFrom(i + 1);
    };
    lockFrom(0);
    if (mirrorLater_ && mirrorDue_) writeMirror();
    mirrorDue_ = false;
}

void PointsLedger::writeMirror() {
    k_.s.settings.writeRegistryNumber(static_cast<std::uint32_t>(k_.points));
}

std::optional<int> PointsLedger::readStored() const {
    std::string stored = IniText::UnescapeValue(IniFile(k_.s.files, k_.s.settings.workingIniPath())
                                                    .readVerbatim(kPointsSection, kPointsKey));
    std::string text = TextCipher::decipher(stored, FixedPassPhrase);
    if (!HasLeadingNumber(text)) return std::nullopt;
    return ReadInteger(text);
}

bool PointsLedger::storeHoldingLock() {
    return k_.s.settings.writePointsTextHoldingLock(
        TextCipher::encipher(std::to_string(k_.points), FixedPassPhrase));
}

// A mirror ahead of the stored value would raise the reset question at the next start.
void PointsLedger::addHoldingLock(int amount) {
    k_.points = SaturatingSum(readStored().value_or(k_.points), amount);
    if (!storeHoldingLock()) return;
    if (mirrorLater_) {
        mirrorDue_ = true;
    } else {
        writeMirror();
    }
}

void PointsLedger::award(int amount) {
    underLocks([&] { addHoldingLock(amount); });
    show();
}

bool PointsLedger::awardOnce(const std::string& section, const std::string& key,
                             const std::string& paidMark, int amount) {
    bool paid = false;
    underLocks([&] {
        SettingsStore& settings = k_.s.settings;
        // A mark that cannot be written would pay again at every refresh: then nothing is paid.
        if (settings.readSetting(section, key) == paidMark ||
            !settings.writeSettingHoldingLock(section, key, paidMark))
            return;
        addHoldingLock(amount);
        paid = true;
    });
    if (paid) show();
    return paid;
}

void PointsLedger::sync() {
    underLocks([&] {
        if (std::optional<int> stored = readStored()) {
            k_.points = *stored;
        } else {
            storeHoldingLock();
        }
    });
}

}  // namespace kalamo
