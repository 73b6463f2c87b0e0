#pragma once
#include "base/container/SmallVector.h"
#include "base/string/ZelStr.h"
#include "xml/grammar/CParseAttribute.h"

namespace zx {

// [23] XMLDecl: "<?xml" S, the version "1.0" and up to two more attributes,
// "?>"; absent without it. An encoding other than an EncName, a standalone
// other than "yes" or "no", another attribute or another order is reported
// and the declaration still read. After a successful read the
// list holds three entries: version, second, third; a missing one is an
// entry with empty name and value.
class CParseXMLDecl : public CAbstractExpression {
 public:
  CParseXMLDecl() {}
  CParseXMLDecl(const CParseXMLDecl& other) = default;
  CParseXMLDecl& operator=(const CParseXMLDecl& other) = default;
  ~CParseXMLDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctXMLDecl; }

  // The value of the first entry of that name; false (value unchanged) when
  // there is none.
  bool GetAttValueByName(const zelstr::CZelStrW& name, zelstr::CZelStrW& value) const;
  bool GetVersion(zelstr::CZelStrW& value) const;
  bool GetEncording(zelstr::CZelStrW& value) const;
  bool GetStandard(zelstr::CZelStrW& value) const;

  zel::CSmallVector<CParseAttribute> m_attList;
};

}  // namespace zx
