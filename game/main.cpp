// The process's entry.
#include "game/app/run_application.h"
#include "platform/win32/win32.h"

// The framework reads the command line itself.
int wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    return RunApplication(instance);
}

int main() {
    return wWinMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWNORMAL);
}
