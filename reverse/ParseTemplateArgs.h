#pragma once
#include <list>

#include "base/string/ZelStr.h"

namespace TUML::re {

// One template argument. The text is as it stood between its delimiters,
// blanks (only those) trimmed at both ends; type, name and default value are
// filled by parseMainTemplateArgs2 alone.
class CTemplateArg {
 public:
  explicit CTemplateArg(const zelstr::CZelStrW& text) : m_Text(text) {}
  CTemplateArg(const CTemplateArg&) = default;
  CTemplateArg& operator=(const CTemplateArg&) = default;

  zelstr::CZelStrW m_Text;
  zelstr::CZelStrW m_Type;
  zelstr::CZelStrW m_Name;
  zelstr::CZelStrW m_Default;
};

// What one parse found. A parse appends to the list and sets the message
// only on a failure that has one, so use a fresh object for every text.
class CParseTemplateArgsInfo {
 public:
  std::list<CTemplateArg> m_Args;
  zelstr::CZelStr m_Message;
};

// Result codes of parseMain.
enum ETemplateParseResult : int {
  tprComplete = 0,          // nothing but whitespace after '>'
  tprTrailingText = 1,      // "末尾に解析不能な文字列があります"; the arguments are collected
  tprNoText = -1,           // "引数strが異常です"
  tprNoTemplate = -2,       // "'template' がありません"
  tprNoOpeningBracket = -3, // "'template'の後ろに '<' がありません"
  tprBadArgumentList = -4,  // an empty argument (message kept), or "解析途中で文字列が終了した"
};

// Parses "template < arg, ... >" from a NUL-terminated wide text (may be
// null). Blanks, tabs, CRs and LFs may stand between the parts; only angle
// brackets nest inside an argument. A null pi throws std::invalid_argument
// "parseMain : pi==NULL".
int parseMain(const wchar_t* str, CParseTemplateArgsInfo* pi);

// True when parseMain gives tprComplete.
bool parseMainTemplateArgs1(zelstr::CZelStrW declaration, CParseTemplateArgsInfo* pi);
// As parseMainTemplateArgs1, then splits every argument: the default value
// is what follows the first '=' as it stands, the name the last word before
// it and the type the other words joined by one blank. An argument of fewer
// than two words fails with "型と引数名のどちらかが不完全"; the arguments
// before it keep their split.
bool parseMainTemplateArgs2(zelstr::CZelStrW declaration, CParseTemplateArgsInfo* pi);

}  // namespace TUML::re
