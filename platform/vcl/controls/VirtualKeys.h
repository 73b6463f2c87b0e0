/*
 * Names the numeric codes by which key and mouse-button events are compared. They number keys, not
 * characters, so a typed character must not be compared with them: lower-case 'p' is 0x70, which
 * is VK_F1 here.
 */
#pragma once

// Key codes of the key events (the Windows virtual keys). Letters and digits
// are their upper-case ASCII codes.
constexpr unsigned short VK_LBUTTON = 0x01;
constexpr unsigned short VK_RBUTTON = 0x02;
constexpr unsigned short VK_MBUTTON = 0x04;
constexpr unsigned short VK_BACK = 0x08;
constexpr unsigned short VK_TAB = 0x09;
constexpr unsigned short VK_RETURN = 0x0D;
constexpr unsigned short VK_SHIFT = 0x10;
constexpr unsigned short VK_CONTROL = 0x11;
// The Alt key.
constexpr unsigned short VK_MENU = 0x12;
constexpr unsigned short VK_PAUSE = 0x13;
constexpr unsigned short VK_CAPITAL = 0x14;
constexpr unsigned short VK_ESCAPE = 0x1B;
constexpr unsigned short VK_SPACE = 0x20;
// Page Up, with Page Down as VK_NEXT.
constexpr unsigned short VK_PRIOR = 0x21;
constexpr unsigned short VK_NEXT = 0x22;
constexpr unsigned short VK_END = 0x23;
constexpr unsigned short VK_HOME = 0x24;
constexpr unsigned short VK_LEFT = 0x25;
constexpr unsigned short VK_UP = 0x26;
constexpr unsigned short VK_RIGHT = 0x27;
constexpr unsigned short VK_DOWN = 0x28;
constexpr unsigned short VK_INSERT = 0x2D;
constexpr unsigned short VK_DELETE = 0x2E;
constexpr unsigned short VK_APPS = 0x5D;
// The keypad digits run on from here, so digit n is VK_NUMPAD0 + n, up to 0x69 for 9.
constexpr unsigned short VK_NUMPAD0 = 0x60;
constexpr unsigned short VK_MULTIPLY = 0x6A;
constexpr unsigned short VK_ADD = 0x6B;
constexpr unsigned short VK_SUBTRACT = 0x6D;
constexpr unsigned short VK_DECIMAL = 0x6E;
constexpr unsigned short VK_DIVIDE = 0x6F;
// Function keys are consecutive: VK_F1 + 3 is VK_F4 and VK_F1 + 11 is VK_F12.
constexpr unsigned short VK_F1 = 0x70;
constexpr unsigned short VK_F4 = 0x73;
constexpr unsigned short VK_F12 = 0x7B;
