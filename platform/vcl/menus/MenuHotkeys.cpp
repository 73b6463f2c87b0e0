#include "menus/MenuHotkeys.h"

#include <cctype>
#include <set>

#include "sysutils/SysUtilsText.h"

namespace Menus {
namespace {

// Each character of the caption with its byte offset, double-byte ones as 0
// (they never make accelerators).
template <class Visit>
void ForEachChar(const AnsiString& caption, Visit visit) {
  const char* p = caption.c_str();
  for (int i = 0; i < caption.Length(); ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    if (Sysutils::IsLeadByte(c) && i + 1 < caption.Length()) {
      visit(i, 0);
      ++i;
    } else if (!visit(i, c)) {
      return;
    }
  }
}

// The accelerator a caption marks itself ("&x", not "&&"), upper case; 0 when none.
int MarkedHotkey(const AnsiString& caption) {
  int key = 0;
  bool amp = false;
  ForEachChar(caption, [&](int, unsigned char c) {
    if (amp) {
      amp = false;
      if (c != '&') {
        // A double-byte character marked counts as taken, but by no key.
        key = c ? std::toupper(c) : 0x100;
        return false;
      }
      return true;
    }
    amp = c == '&';
    return true;
  });
  return key;
}

bool IsHotkeyChar(unsigned char c) { return c < 0x80 && std::isalnum(c); }

}  // namespace

std::vector<AnsiString> WithAutoHotkeys(const std::vector<AnsiString>& captions) {
  std::set<int> taken;
  for (const AnsiString& caption : captions) taken.insert(MarkedHotkey(caption));
  std::vector<AnsiString> shown = captions;
  for (AnsiString& caption : shown) {
    if (MarkedHotkey(caption) != 0 || caption == AnsiString("-")) continue;
    int at = -1;
    ForEachChar(caption, [&](int offset, unsigned char c) {
      if (!IsHotkeyChar(c) || !taken.insert(std::toupper(c)).second) return true;
      at = offset;
      return false;
    });
    if (at < 0) continue;
    const std::string text = caption.c_str();
    caption = AnsiString((text.substr(0, at) + "&" + text.substr(at)).c_str());
  }
  return shown;
}

}  // namespace Menus
