#pragma once
#include <vector>

#include "model/classes/ItemWriter.h"
#include "xml/dom/CXmlBaseObject.h"

namespace TUML::ClassItem {

// Writes an item as the text its property tree would have in a document,
// byte for byte, without making the tree.
class CTextItemWriter : public IItemWriter {
 public:
  explicit CTextItemWriter(zx::TXmlStrBuf& buf) : m_buf(buf) {}

  // An element around what follows until Close; written "<name/>" when
  // nothing follows. element must outlive the writer.
  void Open(const zelstr::CZelStrW& element);
  void Close();

  void Value(const wchar_t* key, const zelstr::CZelStrW& value) override;
  void BeginList(const wchar_t* key) override;
  void EndList() override { Close(); }
  void BeginEntry() override;
  void EndEntry() override { Close(); }

 private:
  // Ends the start tag of the innermost open element once it has content.
  void Enter();
  // A property element with its "Name", left open.
  void OpenProperty(const wchar_t* key);

  struct COpen {
    const zelstr::CZelStrW* element;
    bool empty;
  };
  zx::TXmlStrBuf& m_buf;
  std::vector<COpen> m_open;
};

}  // namespace TUML::ClassItem
