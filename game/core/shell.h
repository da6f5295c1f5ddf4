// CShell: shell operations queued during a game step and carried out at its end, outside any dialog's
// message handling.
#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace tq {

// The product's web page, opened from the closing screen.
inline constexpr const char16_t* kProductWebPage = u"https://zenthorix.example/";

class CShell : public OrvEngine::CSingleton<CShell> {
public:
    CShell() = default;
    ~CShell() override = default;

    // Callers append to the queues directly.
    std::vector<std::u16string>& GetOpenQueue() { return m_openQueue; }
    std::vector<std::u16string>& GetSelectQueue() { return m_selectQueue; }

    // Hands a web address to the desktop's browser; anything but an absolute http or https address
    // is refused.
    static void OpenPath(const std::u16string& path);
    // Opens the folder holding the file in the file manager.
    static void ShowInExplorer(const std::u16string& path);

    // Runs everything queued so far, openings first, each queue in order. Anything queued meanwhile
    // waits for the next step.
    void Flush();

private:
    std::vector<std::u16string> m_openQueue;
    std::vector<std::u16string> m_selectQueue;
};

} // namespace tq
