/*
 * Each thread gets one zero-initialised state, made on its first Get.
 */
#include "WndThreadState.h"

CWndThreadState& CWndThreadState::Get()
{
    static thread_local CWndThreadState state{};
    return state;
}
