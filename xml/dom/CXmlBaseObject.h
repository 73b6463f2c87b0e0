#pragma once
#include "base/string/ZelStr.h"
#include "base/string/ZelStringBuffer.h"
#include "xml/dom/XmlClassType.h"

namespace zx {

class CXmlDocument;

// The writer collects the pieces of a whole tree here and joins them once.
typedef CZelStringBuffer<zelstr::CZelStrW> TXmlStrBuf;

// Base of every node of the document model.
class CXmlBaseObject {
 public:
  explicit CXmlBaseObject(CXmlBaseObject* pParent);
  // A copy belongs to no tree until it is stored somewhere.
  CXmlBaseObject(const CXmlBaseObject& other);
  // Assignment keeps the target's place in its tree.
  CXmlBaseObject& operator=(const CXmlBaseObject& other);
  virtual ~CXmlBaseObject();

  virtual eXmlClassType GetClassType() const = 0;
  // Appends the node's XML text to buf and returns buf.
  virtual TXmlStrBuf& GetSource(TXmlStrBuf& buf) const = 0;
  virtual CXmlBaseObject* GetParent() const;
  // The document at the top of the parent chain, or null for a detached tree.
  virtual CXmlDocument* GetDocument() const;
  // Rewrites the line ends of the texts in this node and below to retCode.
  virtual void ConvertReturnCode(const zelstr::CZelStrW& retCode) = 0;

  // Converts the line ends of text in place; false (and a log entry) when
  // retCode is not an accepted line-end text, the text then unchanged.
  static bool RetCodeConv(zelstr::CZelStrW& text, const zelstr::CZelStrW& retCode);

  CXmlBaseObject* m_pParent;

 protected:
  // RetCodeConv that turns a refusal into a log entry under func and a
  // std::runtime_error "<func> : 改行コード変換エラー".
  static void RetCodeConvOrThrow(zelstr::CZelStrW& text, const zelstr::CZelStrW& retCode, const char* func);
  // Gives text the line ends of this node's document; a detached node keeps
  // the line ends it stores.
  void ApplyDocumentRetCode(zelstr::CZelStrW& text, const char* func) const;
};

}  // namespace zx
