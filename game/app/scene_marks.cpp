/*
 * Appends a line to a file when the current scene differs from the last one marked, and does
 * nothing without the environment variable.
 */
#include "game/app/scene_marks.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "game/scene/scene_state_controller.h"

void MarkSceneFrame() {
    static const char* const path = std::getenv("ZX_SCENE_MARKS");
    // -1 also stands for no controller, so frames drawn before there is one leave no line.
    static int marked = -1;
    if (!path)
        return;
    const tq::CSceneStateController* controller = tq::CSceneStateController::GetInstance();
    const int scene = controller ? controller->GetCurrentId() : -1;
    if (scene == marked)
        return;
    marked = scene;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (FILE* file = std::fopen(path, "a")) {
        // 2 seconds and 5 nanoseconds are written as 2000000005.
        std::fprintf(file, "%d %lld\n", scene, (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fclose(file);
    }
}
