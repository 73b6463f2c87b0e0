#pragma once
#include <functional>
#include <map>
#include <memory>

#include "xml/dom/CXmlDtd.h"
#include "xml/dom/CXmlElement.h"
#include "xml/dom/CXmlListContainer.h"
#include "xml/dom/CXmlParsedEntity.h"
#include "xml/parser/CParseError.h"
#include "xml/parser/CParseErrorList.h"

namespace zx {

// The top of every tree: declaration values, the nodes around the root
// element, the document type, the parse errors and the line-end text used
// when writing.
class CXmlDocument : public CXmlBaseObject {
 public:
  explicit CXmlDocument(CXmlBaseObject* pParent);
  // Copies everything but the DTD, which starts empty (logged).
  CXmlDocument(const CXmlDocument& other);
  CXmlDocument& operator=(const CXmlDocument& other);
  ~CXmlDocument() override;

  eXmlClassType GetClassType() const override;
  // Declaration, DTD, prolog, root element and trailing nodes as XML text.
  TXmlStrBuf& GetSource(TXmlStrBuf& buf) const override;
  // Converts the prolog, the root element and the trailing nodes.
  void ConvertReturnCode(const zelstr::CZelStrW& retCode) override;

  zelstr::CZelStrW GetEncoding() const { return m_encoding; }
  zelstr::CZelStrW GetRetCode() const { return m_retCode; }
  CParseErrorList GetErrList() const { return m_errList; }
  void AddError(CParseError::eError code);
  void AddError(const CParseError& error);

  void copyParsedEntity(const CXmlDocument& other);
  void deleteParsedEntity();

  // Writes the document in the encoding m_encoding names (Shift_jis, EUC-JP,
  // ISO-2022-JP, ISO-10646-UCS-2, ISO-10646-UCS-4, matched by prefix without
  // regard to case). The target is replaced only by a complete file; false
  // on any failure, the old file then untouched.
  bool SaveToFile(const zelstr::CZelStr& path) const;
  // Appends to buf the source of the next of a run of elements, as the
  // root would write it as a child, or answers false, appending nothing,
  // when there is none.
  typedef std::function<bool(TXmlStrBuf& buf)> TXmlChildSource;
  // As SaveToFile, with the elements that leading writes placed in the root
  // ahead of its own children, one at a time: a document of many large
  // children is never held whole. What leading throws reaches the caller,
  // the target unchanged.
  bool SaveToFile(const zelstr::CZelStr& path, const TXmlChildSource& leading) const;

  zelstr::CZelStrW m_version;
  zelstr::CZelStrW m_encoding;
  zelstr::CZelStrW m_standalone;
  CXmlListContainer m_prologList;
  CXmlElement m_root;
  CXmlListContainer m_trailingList;
  CParseErrorList m_errList;
  zelstr::CZelStrW m_retCode;
  std::unique_ptr<CXmlDtd> m_pDtd;
  std::map<zelstr::CZelStrW, std::unique_ptr<CXmlParsedEntity>> m_parsedEntities;

 private:
  // GetSource's text; with a flush, SaveToFile's, handed out piece by piece.
  static void AppendSource(const CXmlDocument& doc, TXmlStrBuf& buf, const std::function<void()>* pFlush,
                           const TXmlChildSource* pLeading = nullptr);
};

}  // namespace zx
