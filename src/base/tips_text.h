#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalamo {

// A tips file is read up to this size: that is about a thousand tips, and a huge file must
// not stall the status line that shows one of them every few seconds.
inline constexpr std::size_t kTipsFileMaxBytes = 64 * 1024;

// The tips of a file's first bytes, as GBK text: one per "\r\n"-ended line, a last line
// without it too; a file saved as UTF-8 is converted. `whole` is false when the file goes on
// past `head`: the line cut there is left out, or, when it is the only one, ends at its last
// whole character.
std::vector<std::string> TipsOfFile(std::string_view head, bool whole);

}  // namespace kalamo
