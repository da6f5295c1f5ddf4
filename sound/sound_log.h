// The sound failure log, "./SoundLog.txt": rewritten on each failure, so it holds the last one.
#pragma once

#include <cstdint>
#include <string_view>

void WriteStreamFailureLog(uint32_t index);
void WriteStreamFailureLog(std::string_view name);
// The sound system runs silent: no output device could be opened.
void WriteDeviceFailureLog();
