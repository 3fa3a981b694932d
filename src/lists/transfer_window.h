#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/kalamo.h"
#include "core/writing_control.h"
#include "platform/transfer_folder.h"

namespace kalamo {

// "K穿越 v2.0" hands the editor's text to another running copy through one file, k穿越.txt,
// in the transfer folder: the sender puts it there and polls until it is gone; the receiver
// reads it into its editor and deletes it. v1 carries the GBK text as it is, v2 enciphered
// with the transfer pass phrase; nothing in the file tells them apart.
class TransferWindow {
  public:
    // Larger files are neither sent nor taken.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    TransferWindow(Kalamo& k, WritingControl& writing, TransferFolder folder)
        : k_(k), writing_(writing), folder_(std::move(folder)) {}

    // From the menu; refused with a message while the service is switched off.
    void Open();
    // Each second: opens the window when writing is on and a transfer is waiting.
    void WatchForTransfer();
    void OnSendClicked(bool enciphered);
    void OnReceiveClicked(bool enciphered);
    // The sender's poll, every 500 ms while a sent text waits.
    void OnPollTick();
    // Closing the window takes a waiting transfer away.
    void OnClosing();
    // The program ends: an open window closes with it.
    void OnProgramEnding();

    std::string filePath() const;
    // The text a transfer file's bytes carry: deciphered for v2, up to its first zero byte.
    static std::string TextOfFile(const std::string& bytes, bool enciphered);

  private:
    bool serviceOff() const;
    bool folderUsable() const;
    bool prepareFolder();
    bool waiting() const;
    std::optional<std::string> receivedText(bool enciphered) const;
    void takeWhileStopped(const std::string& text);
    void status(const std::string& text);

    Kalamo& k_;
    WritingControl& writing_;
    TransferFolder folder_;
};

}  // namespace kalamo
