#pragma once
// Handles every queued message of the thread as the application's message loop does: offered to the
// pre-translation (accelerators, dialog keys, tool tips) first, then translated and dispatched.
void Pump();
