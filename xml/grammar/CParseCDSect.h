/*
 * Declares the node of a CDATA section, which keeps only the text between the marks.
 */
#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [18] CDSect: the text between "<![CDATA[" and "]]>".
class CParseCDSect : public CAbstractExpression {
 public:
  CParseCDSect() {}
  CParseCDSect(const CParseCDSect& other) = default;
  CParseCDSect& operator=(const CParseCDSect& other) = default;
  ~CParseCDSect() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctCDSect; }

  zelstr::CZelStrW GetCData() const { return m_cdata; }

  // Written only once the end mark has matched, so a failed call leaves the earlier text in place.
  zelstr::CZelStrW m_cdata;
};

}  // namespace zx
