#pragma once
// Real pointer and keyboard input through SendInput, for the tests that run alone (SERIAL): the pointer moves
// and the keys go to whatever window has the focus.
#include <windows.h>

#include <initializer_list>

// Moves the pointer onto the button and rests there until the button shows the hover (at most half a second:
// once a window closed under the pointer Wine shows none), as a user's pointer does before clicking; then presses
// and releases the left button.
void ClickWithPointer(HWND hButton);
// Presses and releases a key.
void PressKey(WORD wVk);
// The same, left in the queue for a modal loop of Windows' own (a message box's) to take: that loop's dialog keys
// see it, which a handling here would pass by.
void QueueKey(WORD wVk);
// The text's keys as TypeKeys presses them, left in the queue for a modal loop of Windows' own (a file dialog's).
void QueueKeys(const wchar_t* pszText);
// Types the text with real keys, each character by its key (with Shift where it needs it), one the keyboard has
// no key for through the keyboard's Unicode input.
void TypeKeys(const wchar_t* pszText);
// Moves the pointer to the screen point and clicks there with the left (or right) button.
void ClickAt(POINT screen, bool bRight = false);
// Presses the left button at one screen point, moves the pointer to the other in steps and releases it there.
void DragWithPointer(POINT from, POINT to);
// The same drag queued whole before any of it is handled, so that the release lands on the second point even where a
// window moves the pointer during the drag (a view scrolling itself when the pointer leaves it).
void DragWithPointerQueued(POINT from, POINT to);
// Presses the keys in order and releases them in the reverse order (Shift+L: VK_SHIFT, 'L').
void PressKeys(std::initializer_list<WORD> keys);
