/*
 * Runs the queued shell requests from local vectors, so a path appended while one is running lands
 * in the emptied member queue and leaves the loops undisturbed.
 */
#include "game/core/shell.h"

#include "platform/win32/shell.h"
#include "platform/win32/win32.h"

namespace tq {

void CShell::OpenPath(const std::u16string& path) {
    SHELLEXECUTEINFOW info{};
    // The system reads cbSize to recognise the structure, so it must be set before the call.
    info.cbSize = sizeof(info);
    info.lpVerb = u"open";
    info.lpFile = path.c_str();
    info.nShow = SW_SHOWNORMAL;
    ShellExecuteExW(&info);
}

void CShell::ShowInExplorer(const std::u16string& path) {
    win32::ShowInFileManager(path);
}

void CShell::Flush() {
    const std::vector<std::u16string> opens = std::move(m_openQueue);
    const std::vector<std::u16string> selects = std::move(m_selectQueue);
    m_openQueue.clear();
    m_selectQueue.clear();
    for (const std::u16string& path : opens)
        OpenPath(path);
    for (const std::u16string& path : selects)
        ShowInExplorer(path);
}

} // namespace tq
