/*
 * Builds the task list from kTasks. A task counts as done when its done key holds today's stamp
 * (daily tasks) or "真" (newcomer tasks). Each row goes in at the position for its state, and each
 * done task's reward goes through awardOnce, keyed by its reward key. The list box then gets the
 * rows joined with CR LF, and the title label gets the title for the current points.
 */
#include "stats/task_board_controller.h"

#include "base/stamps.h"

namespace kalamo {
namespace {

constexpr char kList[] = "超级列表框1";
constexpr char kSettings[] = "软件设置";
constexpr int kSaturday = 6;
// A daily reward of 10 becomes 50 on a Saturday, and 15 becomes 75. Newcomer rewards stay as they
// are.
constexpr int kSaturdayFactor = 5;

struct TaskRow {
    bool daily;
    const char* section;
    const char* doneKey;
    const char* rewardKey;
    int reward;
    // Indexes into the rows inserted so far, in table order. 900 and up always append.
    int notDonePosition, donePosition;
    const char* notDoneText;
    const char* doneText;
};

// In the board's order. Tasks 9 and 15 keep their payout apart from their done stamp.
const TaskRow kTasks[] = {
    {true, kSettings, "最后一次登录", "最后一登录", 10, 0, 900,
     "勤劳蜜蜂 每天打开一次Kalamo×未完成 +10积分", "勤劳蜜蜂 每天打开一次Kalamo√完成 +10积分"},
    {true, kSettings, "kmt使用", "kmt用", 10, 900, 900,
     "超级粉丝 支持kmt文件，使用软件打开一个kmt文件×未完成 +10积分",
     "超级粉丝 支持kmt文件，使用软件打开一个kmt文件√完成 +10积分"},
    {true, kSettings, "录音", "录", 10, 900, 900,
     "声音天使 使用录音功能记录下你最美的声音把×未完成 +10积分",
     "声音天使 使用录音功能记录下你最美的声音把√完成 +10积分"},
    {true, "日记", "最后一次日记", "最后一日记", 10, 1, 901,
     "日记达人 每天写一篇日记×未完成 +10积分", "日记达人 每天写一篇日记√完成 +10积分"},
    {true, kSettings, "1000字", "1000", 10, 2, 902,
     "日写千字 每天新建文本并写1000字×未完成 +10积分",
     "日写千字 每天新建文本并写1000字√完成 +10积分"},
    {true, kSettings, "8000字", "8000", 15, 3, 903,
     "日写万字 每天新建文本并写8000字×未完成 +15积分",
     "日写万字 每天新建文本并写8000字√完成 +15积分"},
    {true, kSettings, "20000字", "20000", 15, 4, 904,
     "写作狂人 每天新建文本并写20000字×未完成 +15积分",
     "写作狂人 每天新建文本并写20000字√完成 +15积分"},
    {true, kSettings, "100000字", "100000", 15, 5, 905,
     "写作魔鬼 每天新建文本并写100000字×未完成 +15积分",
     "写作魔鬼 每天新建文本并写10000字√完成 +15积分"},
    {true, kSettings, "60min", "60min领", 8, 5, 905, "写作强者 每天写字60分钟×未完成 +8积分",
     "写作强者 每天写字60分钟√完成 +8积分"},
    {false, kSettings, "新手2", "新2", 1, 900, 900, "新手任务 体验一次大字体模式×未完成 +1积分",
     "新手任务 体验一次大字体模式√完成 +1积分"},
    {false, kSettings, "新手3", "新3", 5, 900, 900,
     "新手任务 成功使用K穿越功能传输文本一次×未完成 +5积分",
     "新手任务 成功使用K穿越功能传输文本一次√完成 +5积分"},
    {false, kSettings, "新手4", "新4", 10, 900, 900, "新手任务 体验一次K日程×未完成 +10积分",
     "新手任务 体验一次K日程√完成 +10积分"},
    {false, kSettings, "新手5", "新5", 10, 900, 900, "新手任务 体验一次表达式运算×未完成 +10积分",
     "新手任务 体验一次表达式运算√完成 +10积分"},
    {false, kSettings, "新手6", "新6", 10, 900, 900,
     "新手任务 使用一次创建购物清单功能×未完成 +10积分",
     "新手任务 使用一次创建购物清单功能√完成 +10积分"},
    {true, kSettings, "time", "time领", 8, 9, 909,
     "井井有条 每天使用Kalamo的日程功能添加日程×未完成 +8积分",
     "井井有条 每天使用Kalamo的日程功能添加日程 +8积分"},
};

// A position past the end appends.
void InsertAt(std::vector<std::string>& rows, int position, const char* text) {
    // A negative position, cast to size_t, becomes huge and also appends.
    auto at =
        static_cast<std::size_t>(position) < rows.size() ? rows.begin() + position : rows.end();
    rows.insert(at, text);
}

}  // namespace

void TaskBoardController::refresh() {
    // Takes up another program's stored points first, so the shown value and the awards build on
    // it.
    points_.sync();
    points_.show();
    // One reading of the clock serves every task and the Saturday check, so a refresh that spans
    // midnight does not mix two days.
    const LocalDateTime now = k_.s.clock.now();
    const std::string today = DayStamp(now);
    std::vector<std::string> rows;
    for (const TaskRow& task : kTasks) {
        // Any other value in the done key, including an empty or missing one, leaves the task not
        // done.
        const std::string doneMark = task.daily ? today : std::string("真");
        if (k_.s.settings.readSetting(task.section, task.doneKey) != doneMark) {
            // Trace with the daily tasks not done: task 0 goes in at 0, tasks 1 and 2 at 900
            // append, then task 3 at 1 gives [0, 3, 1, 2]. Rows not done with small positions rise
            // to the top, and done rows sink to the end.
            InsertAt(rows, task.notDonePosition, task.notDoneText);
            continue;
        }
        InsertAt(rows, task.donePosition, task.doneText);
        int reward =
            task.daily && now.weekday == kSaturday ? task.reward * kSaturdayFactor : task.reward;
        // The paid mark is doneMark itself. A daily task pays again on the next day because its
        // stamp differs, while a newcomer task pays once for good. The result is not used.
        points_.awardOnce(task.section, task.rewardKey, doneMark, reward);
    }
    std::string text;
    // No CR LF after the last row.
    for (const std::string& row : rows) text += (text.empty() ? "" : "\r\n") + row;
    k_.s.ui.setText(kList, text);
    // Runs after the payouts, so the title reflects them.
    showTitle();
}

// A negative value has no title: the label keeps what it showed.
void TaskBoardController::showTitle() {
    std::optional<PointsTitle> title = PointsLedger::titleFor(k_.points);
    if (!title) return;
    k_.s.ui.setText("称号显示", title->text);
    // Only titles from Lv.5 up carry a colour. Below that the label keeps its colour.
    if (title->colour) k_.s.ui.setTextColour("称号显示", *title->colour);
}

}  // namespace kalamo
