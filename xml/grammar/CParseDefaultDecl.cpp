/*
 * Tells the forms of an attribute default apart by their keyword; when none is present it succeeds
 * with end at start and kindNone.
 */
#include "xml/grammar/CParseDefaultDecl.h"

#include "xml/grammar/CParseAttValue.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

bool CParseDefaultDecl::Interpreter(CParse& parser, int start, int& end) {
  // Reset first, so a reused object shows nothing of an earlier default.
  m_kind = kindNone;
  m_value = zelstr::CZelStrW();
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (MatchAt(text, start, L"#REQUIRED")) {
    m_kind = kindRequired;
    end = start + 9;
    return true;
  }
  if (MatchAt(text, start, L"#IMPLIED")) {
    m_kind = kindImplied;
    end = start + 8;
    return true;
  }
  int p = start;
  const bool fixed = MatchAt(text, start, L"#FIXED");
  if (fixed) {
    p += 6;
    if (!RequireBlanks(parser, p)) {
      end = p;
      return false;
    }
  }
  // The value's references expand against the entities declared so far.
  CParseAttValue value;
  if (!TryAt(parser, value, p)) {
    // After "#FIXED" a value is mandatory; without the keyword, a missing value only means that no
    // default stands here.
    if (fixed) return FailAt(parser, CParseError::ERR_FIXED_NEEDS_DEFAULT, p, end);
    end = start;
    return true;
  }
  m_kind = kindValue;
  m_value = value.GetValue();
  end = p;
  return true;
}

}  // namespace zx
