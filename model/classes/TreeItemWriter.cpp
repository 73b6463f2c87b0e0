/*
 * Builds the item as elements inside the property list. The top of the parent stack receives the
 * next property or entry, so each Begin call needs its End call, or later properties land under
 * the wrong element.
 */
#include "model/classes/TreeItemWriter.h"

#include "ui/property/PropertyTree.h"
#include "xml/dom/CXmlAttribute.h"

namespace TUML::ClassItem {

void CTreeItemWriter::Value(const wchar_t* key, const zelstr::CZelStrW& value) {
  zx::CXmlElement* pValue = m_list.GetPropDataElementEx(zelstr::CZelStrW(key), Parent());
  const zelstr::CZelStrW& data = zel::proptree::TreeNames().data;
  // A property that already has the attribute gets its value replaced.
  if (!pValue->IsExistAtt(data)) {
    pValue->AddAtt(data, value);
    return;
  }
  zx::CXmlAttribute att;
  att.m_value = value;
  pValue->SetAtt(data, att);
}

void CTreeItemWriter::BeginList(const wchar_t* key) {
  m_parents.push_back(m_list.FindPropElementEx(zelstr::CZelStrW(key), Parent()));
}

void CTreeItemWriter::BeginEntry() { m_parents.push_back(m_list.CreateStructArray(Parent())); }

}  // namespace TUML::ClassItem
