#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalamo {

// The word counts of one GBK text, taken in one pass. Counts are GBK bytes divided by two,
// so a Chinese character counts 1 and an ASCII character one half.
//
// Characters are cut as the editor cuts them (GbkUnitAt): a four-byte GB18030 character
// counts its four bytes, as two Chinese characters; a stray byte that starts no character
// counts one byte, like half a character that is neither a letter, a digit nor Chinese.
// Removing CR LF pairs and spaces never joins the bytes around them into a new character.
class WordStatistics {
  public:
    explicit WordStatistics(std::string_view gbk);

    // A line feed never belongs to a longer character and ends any CR LF pair, so a run of
    // whole lines (each ending after a line feed, the last one also at the text's end) counts
    // the same on its own as inside the text. These add such a run's counts or take them away;
    // the size and the last line are then taken from the whole text.
    void addLines(const WordStatistics& lines);
    void removeLines(const WordStatistics& lines);
    void measure(std::string_view whole);

    // Everything but ASCII letters, digits and U+4E00..U+9FA5, spaces and line ends included.
    std::int64_t symbols() const { return symbolBytes_ / 2; }
    // Characters outside U+0020..U+007F once CR LF pairs and spaces are gone: "3", "0.5".
    std::string chinese() const;
    std::int64_t letters() const { return letters_; }
    std::int64_t digits() const { return digits_; }
    // Line feeds, plus one for a last line that does not end in one.
    std::int64_t paragraphs() const { return lineFeeds_ + (openLastLine_ ? 1 : 0); }
    // The text without CR LF pairs and spaces.
    std::int64_t characters() const { return (size_ - 2 * crLfPairs_ - spaces_) / 2; }
    // The text without spaces, CR LF kept: what the daily word-count tasks measure.
    std::int64_t taskCount() const { return (size_ - spaces_) / 2; }

    // "当前字数：  " and the characters, for the status bar.
    std::string statusText() const;
    // The lines of the statistics window, joined with CR LF.
    std::string detailText() const;

    bool operator==(const WordStatistics&) const = default;

  private:
    // A character from 0x80 up; `han` flags the two-byte codes in U+4E00..U+9FA5.
    void countUnit(std::string_view gbk, std::size_t& pos, const unsigned char* han);
    void add(const WordStatistics& lines, int sign);

    std::int64_t symbolBytes_ = 0;
    std::int64_t chineseBytes_ = 0;
    std::int64_t letters_ = 0;
    std::int64_t digits_ = 0;
    std::int64_t lineFeeds_ = 0;
    std::int64_t crLfPairs_ = 0;
    std::int64_t spaces_ = 0;
    std::int64_t size_ = 0;
    bool openLastLine_ = false;
};

}  // namespace kalamo
