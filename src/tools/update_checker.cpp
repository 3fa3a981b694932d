/*
 * Checks an update page for a newer version and opens the download address it names.
 * CheckForUpdate reads the current version from the label "当前版本显示", fetches the page with a
 * two-second limit, takes the text between fixed markers, compares the leading decimal numbers and
 * asks before opening the page. It then writes the latest version into "最新版本显示".
 * OpenLatestDownload fetches the page again and hands the extracted address to WebLinks, which
 * opens only http(s) addresses. Both return at once when no update address is configured.
 */
#include "tools/update_checker.h"

#include <chrono>
#include <cstdlib>

#include "base/gbk.h"
#include "base/number_text.h"
#include "core/messages.h"

namespace kalamo {
namespace {

// Start-up waits for the page: never longer than this.
constexpr std::chrono::milliseconds kFetchTimeout{2000};

std::string RemoveAll(std::string text, const std::string& part) {
    // Each erase is followed by a new search from the start, so pieces that an erase joins are
    // removed too: removing "bc" from "abbcc" gives "abc", then "a".
    for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string UpdateChecker::ExtractBetween(std::string_view text, std::string_view start,
                                          std::string_view end) {
    // Empty when either marker is missing; the end marker is looked for only after the start
    // marker, so "x最新版本为：7.3<div>" gives "7.3".
    std::size_t s = text.find(start);
    if (s == std::string_view::npos) return {};
    std::size_t from = s + start.size();
    std::size_t e = text.find(end, from);
    if (e == std::string_view::npos) return {};
    return std::string(text.substr(from, e - from));
}

double UpdateChecker::VersionNumber(std::string_view gbk) {
    // Mapped through MapFullWidthToAscii first, so the scan below only has to recognise ASCII
    // digits, signs and points.
    const std::string ascii = MapFullWidthToAscii(gbk);
    std::size_t i = 0;
    while (i < ascii.size() && (ascii[i] == ' ' || (ascii[i] >= '\t' && ascii[i] <= '\r'))) ++i;
    std::string number;
    if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-')) number += ascii[i++];
    bool point = false, digits = false;
    // Keeps digits and only the first point: for "7.3.730" the second point ends the scan, leaving
    // "7.3".
    for (; i < ascii.size(); ++i) {
        if (IsDigit(ascii[i])) {
            digits = true;
        } else if (ascii[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += ascii[i];
    }
    // Text with no digit, including an empty or failed fetch, reads as 0, so it never counts as
    // newer than a real version.
    return digits ? std::strtod(number.c_str(), nullptr) : 0.0;
}

std::string UpdateChecker::fetchPage() {
    // The page is converted from UTF-8 to GBK so that the GBK marker literals in this file can be
    // found in it.
    return Utf8ToGbk(http_.get(env_.updateUrl, kFetchTimeout));
}

void UpdateChecker::CheckForUpdate() {
    if (env_.updateUrl.empty()) return;
    UiFacade& ui = k_.s.ui;
    // The prefix must match the text the main window layout gives "当前版本显示", or the number scan
    // finds no digits and reads 0.
    const std::string current = RemoveAll(ui.text("当前版本显示"), "当前版本号：");
    const std::string latest = ExtractBetween(fetchPage(), "最新版本为：", "<div>");
    // The small margin stops equal versions from counting as newer through double rounding: "7.3"
    // against "7.3" asks nothing.
    if (VersionNumber(current) < VersionNumber(latest) - 0.0000001) {
        MessageBoxSpec box{"发现有更新，是否进入更新界面？", "发现新版本", MessageButtons::YesNo,
                           MessageIcon::None};
        if (ui.showMessage(box) == MessageAnswer::Yes) links_.OpenWebAddress(env_.updateUrl);
    }
    // Written whether or not a newer version was found; with no marker on the page it shows the
    // prefix alone.
    ui.setText("最新版本显示", "最新版本号：" + latest);
}

// The address comes from a web page: only a web address is handed on, never a file or a
// program.
void UpdateChecker::OpenLatestDownload() {
    if (env_.updateUrl.empty()) {
        Say(k_.s.ui, "这个版本没有可查询的更新页面。");
        return;
    }
    const std::string address = ExtractBetween(fetchPage(), "最新版本下载地址：", "<div>");
    // An empty address from a missing marker fails OpenWebAddress and so gives the message.
    if (!links_.OpenWebAddress(address)) Say(k_.s.ui, "没有找到最新版本的下载地址。");
}

}  // namespace kalamo
