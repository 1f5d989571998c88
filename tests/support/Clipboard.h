#pragma once
// The system clipboard emptied: what a test sees of paste commands must not depend on what tests before it copied.
void ClearSystemClipboard();
