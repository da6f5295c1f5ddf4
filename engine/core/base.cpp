#include "engine/core/base.h"

namespace OrvEngine {

namespace {
u32 g_nextId = 0;
} // namespace

CBase::CBase() : m_id(g_nextId++) {}

} // namespace OrvEngine
