#pragma once
// Real pointer and keyboard input through SendInput, for the tests that run alone (SERIAL): the pointer moves
// and the keys go to whatever window has the focus.

// Moves the pointer onto the button and rests there until the button shows the hover (at most half a second:
// once a window closed under the pointer Wine shows none), as a user's pointer does before clicking; then presses
// and releases the left button.
void ClickWithPointer(HWND hButton);
// Presses and releases a key.
void PressKey(WORD wVk);
