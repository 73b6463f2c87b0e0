#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [66] CharRef: "&#" decimal digits ";" or "&#x" hexadecimal digits ";".
// The field keeps what stands between "&#" and ";" ("x41", "65").
class CParseCharRef : public CAbstractExpression {
 public:
  CParseCharRef() {}
  CParseCharRef(const CParseCharRef& other) = default;
  CParseCharRef& operator=(const CParseCharRef& other) = default;
  ~CParseCharRef() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctCharRef; }

  // The referenced character as a text of one unit (the whole code point);
  // empty for an empty field.
  zelstr::CZelStrW ToStr() const;

  zelstr::CZelStrW m_ref;
};

}  // namespace zx
