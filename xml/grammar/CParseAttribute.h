/*
 * Declares the node of one attribute, which holds the name itself and the value as a nested node.
 */
#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CParseAttValue.h"

namespace zx {

// [41] Attribute: Name S? "=" S? AttValue.
class CParseAttribute : public CAbstractExpression {
 public:
  CParseAttribute() {}
  CParseAttribute(const CParseAttribute& other) = default;
  CParseAttribute& operator=(const CParseAttribute& other) = default;
  ~CParseAttribute() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctAttribute; }

  zelstr::CZelStrW GetName() const { return m_name; }

  // Set as soon as the name is matched, so it is filled even when the "=" or the value then fails.
  zelstr::CZelStrW m_name;
  CParseAttValue m_value;
};

}  // namespace zx
