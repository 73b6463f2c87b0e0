#pragma once
#include <cstdint>
#include <vector>

// The clipboard formats that drags carry here (the Windows numbers): a
// Shift-JIS text, and a list of file names.
constexpr std::uint32_t CF_TEXT = 1;
constexpr std::uint32_t CF_HDROP = 15;

// What a drop does with the data, as bits (the same bits as Qt's drop
// actions).
constexpr std::uint32_t DROPEFFECT_NONE = 0;
constexpr std::uint32_t DROPEFFECT_COPY = 1;
constexpr std::uint32_t DROPEFFECT_MOVE = 2;
constexpr std::uint32_t DROPEFFECT_LINK = 4;

// Mouse buttons and modifier keys held during a drag.
constexpr std::uint32_t MK_LBUTTON = 0x01;
constexpr std::uint32_t MK_RBUTTON = 0x02;
constexpr std::uint32_t MK_SHIFT = 0x04;
constexpr std::uint32_t MK_CONTROL = 0x08;
constexpr std::uint32_t MK_MBUTTON = 0x10;
constexpr std::uint32_t MK_ALT = 0x20;

// Clipboard formats in order of preference.
using CZelDropFormats = std::vector<std::uint32_t>;
