#pragma once

#include <string>
#include <string_view>

#include "core/kalamo.h"
#include "platform/http_client.h"
#include "platform/tool_environment.h"

namespace kalamo {

// The window "Kalamo划词翻译 v1.2": once a second, a changed selection of the editor is sent to
// the translation service and the answer shown; "插入翻译结果" puts it after the selection.
class TranslationWindow {
  public:
    TranslationWindow(Kalamo& k, HttpClient& http, const ToolEnvironment& env)
        : k_(k), http_(http), env_(env) {}

    // Non-modal. Opening probes the service; polling starts only when it answers.
    void Open();
    void OnTick();
    void OnInsertClicked();
    void OnClosing();

    // The query part of a language pair, empty for the blank entries.
    static std::string PairQuery(int index);
    // Every UTF-8 byte of the GBK text as %XX.
    static std::string EncodeText(std::string_view gbk);
    static std::string RequestUrl(const std::string& service, std::string_view gbk, int pair);
    // The text of the reply's string element, empty when the reply has none.
    static std::string ReplyText(std::string_view reply);

  private:
    std::string translate(const std::string& text, int pair);

    Kalamo& k_;
    HttpClient& http_;
    const ToolEnvironment& env_;
    // The selection last sent, whole: the source box may show only its start.
    std::string lastSelection_;
};

}  // namespace kalamo
