#pragma once
#include <vector>

#include "model/classes/ItemWriter.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

namespace TUML::ClassItem {

// Writes an item into the data of a property list: each value becomes a
// property with its "Data", each list a property with one value per entry.
class CTreeItemWriter : public IItemWriter {
 public:
  explicit CTreeItemWriter(TZelPropertyDataList& list) : m_list(list) {}

  void Value(const wchar_t* key, const zelstr::CZelStrW& value) override;
  void BeginList(const wchar_t* key) override;
  void EndList() override { m_parents.pop_back(); }
  void BeginEntry() override;
  void EndEntry() override { m_parents.pop_back(); }

 private:
  // Null: the list's data root.
  zx::CXmlElement* Parent() const { return m_parents.empty() ? nullptr : m_parents.back(); }

  TZelPropertyDataList& m_list;
  std::vector<zx::CXmlElement*> m_parents;
};

}  // namespace TUML::ClassItem
