/*
 * Packs a virtual key and its modifiers into one value and converts that value to and from menu
 * text. The low byte holds the key, and three high bits hold Shift, Ctrl and Alt. KeyName supplies
 * the names for both directions: ShortCutToText writes them and TextToShortCut searches through
 * them, so a name added there works both ways.
 */
#include "menus/ShortCuts.h"

#include <cctype>
#include <string>

namespace Menus {
namespace {

// The names of the keys below the letters, from Backspace to Delete.
const char* SpecialKeyName(unsigned short key) {
  switch (key) {
    case 0x08: return "BkSp";
    case 0x09: return "Tab";
    case 0x0D: return "Enter";
    case 0x1B: return "Esc";
    case 0x20: return "Space";
    case 0x21: return "PgUp";
    case 0x22: return "PgDn";
    case 0x23: return "End";
    case 0x24: return "Home";
    case 0x25: return "Left";
    case 0x26: return "Up";
    case 0x27: return "Right";
    case 0x28: return "Down";
    case 0x2D: return "Ins";
    case 0x2E: return "Del";
    default: return nullptr;
  }
}

std::string KeyName(unsigned short key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  // The number pad's digits read as digits.
  if (key >= 0x60 && key <= 0x69) return std::string(1, static_cast<char>('0' + key - 0x60));
  // Key 0x70 gives 1, so F1, and 0x87 gives 24, so F24.
  if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x6F);
  const char* name = SpecialKeyName(key);
  return name ? name : "";
}

// The order here is the order in the text: Shift comes before Ctrl, and Ctrl before Alt.
const struct {
  const char* prefix;
  Classes::TShortCut bit;
} kModifiers[] = {{"Shift+", scShift}, {"Ctrl+", scCtrl}, {"Alt+", scAlt}};

bool StartsWithNoCase(const std::string& text, std::size_t at, const char* prefix) {
  for (std::size_t i = 0; prefix[i]; ++i)
    if (at + i >= text.size() ||
        std::tolower(static_cast<unsigned char>(text[at + i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

}  // namespace

Classes::TShortCut ShortCut(unsigned short Key, Classes::TShiftState Shift) {
  // A key above 0xFF would run into the modifier bits, so it gives no shortcut.
  if (Key & 0xFF00) return scNone;
  Classes::TShortCut result = Key;
  if (Shift.Contains(Classes::ssShift)) result |= scShift;
  if (Shift.Contains(Classes::ssCtrl)) result |= scCtrl;
  if (Shift.Contains(Classes::ssAlt)) result |= scAlt;
  return result;
}

void ShortCutToKey(Classes::TShortCut ShortCut, unsigned short& Key, Classes::TShiftState& Shift) {
  Key = ShortCut & 0xFF;
  Shift = Classes::TShiftState();
  if (ShortCut & scShift) Shift << Classes::ssShift;
  if (ShortCut & scCtrl) Shift << Classes::ssCtrl;
  if (ShortCut & scAlt) Shift << Classes::ssAlt;
}

AnsiString ShortCutToText(Classes::TShortCut ShortCut) {
  const std::string name = KeyName(ShortCut & 0xFF);
  // Modifiers without a named key give an empty text, not a lone "Ctrl+".
  if (name.empty()) return AnsiString();
  std::string text;
  for (const auto& modifier : kModifiers)
    if (ShortCut & modifier.bit) text += modifier.prefix;
  return AnsiString((text + name).c_str());
}

Classes::TShortCut TextToShortCut(const AnsiString& Text) {
  const std::string text = Text.c_str();
  Classes::TShortCut modifiers = 0;
  std::size_t at = 0;
  // Passes repeat until one finds no prefix, so modifiers may come in any order: "Alt+Ctrl+N"
  // yields Alt in the first pass, Ctrl in the second, and leaves "N".
  for (bool found = true; found;) {
    found = false;
    for (const auto& modifier : kModifiers)
      if (StartsWithNoCase(text, at, modifier.prefix)) {
        modifiers |= modifier.bit;
        at += std::string(modifier.prefix).size();
        found = true;
      }
  }
  const std::string rest = text.substr(at);
  if (rest.empty()) return scNone;
  // The lowest key with the name wins, so "5" gives 0x35 and not the number pad's 0x65. Comparing
  // sizes keeps "F10" from matching at "F1".
  for (unsigned short key = 1; key < 0x100; ++key) {
    const std::string name = KeyName(key);
    if (name.size() == rest.size() && StartsWithNoCase(rest, 0, name.c_str())) return key | modifiers;
  }
  return scNone;
}

}  // namespace Menus
