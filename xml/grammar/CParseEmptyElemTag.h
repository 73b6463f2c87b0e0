/*
 * Holds the name and attributes of an empty-element tag. Interpreter also returns true for a start
 * tag or no tag, with end at start, so callers must compare the two.
 */
#pragma once
#include "base/container/SmallVector.h"
#include "base/string/ZelStr.h"
#include "xml/grammar/CParseAttribute.h"

namespace zx {

// [44] EmptyElemTag: "<" Name (S Attribute)* S? "/>".
class CParseEmptyElemTag : public CAbstractExpression {
 public:
  CParseEmptyElemTag() {}
  CParseEmptyElemTag(const CParseEmptyElemTag& other) = default;
  CParseEmptyElemTag& operator=(const CParseEmptyElemTag& other) = default;
  ~CParseEmptyElemTag() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctEmptyElemTag; }

  zelstr::CZelStrW GetName() const { return m_name; }

  // CParseElement has ReadTag fill this and m_attList directly, and hands both on to a CParseSTag
  // if the tag proves to be a start tag.
  zelstr::CZelStrW m_name;
  zel::CSmallVector<CParseAttribute> m_attList;
};

}  // namespace zx
