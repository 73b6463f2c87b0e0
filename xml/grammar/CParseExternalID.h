#pragma once
#include "base/string/ZelStr.h"
#include "xml/dom/CXmlDtdExternalID.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [75] ExternalID: "SYSTEM" S SystemLiteral, or "PUBLIC" S PubidLiteral S
// SystemLiteral. Only the system literal ever names a file.
class CParseExternalID : public CAbstractExpression {
 public:
  CParseExternalID() {}
  CParseExternalID(const CParseExternalID& other) = default;
  CParseExternalID& operator=(const CParseExternalID& other) = default;
  ~CParseExternalID() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctExternalID; }

  zelstr::CZelStrW getSystemLiteral() const { return m_systemLiteral; }
  zelstr::CZelStrW getPublicLiteral() const { return m_publicLiteral; }
  // The document model's identifier of the same kind and literals.
  CXmlDtdExternalID ToDtdExternalID() const;

  bool m_isPublic = false;
  zelstr::CZelStrW m_systemLiteral;
  zelstr::CZelStrW m_publicLiteral;
};

}  // namespace zx
