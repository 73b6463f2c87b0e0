// The button columns of the property editor: adding, deleting and moving
// array entries. The schema's limits are kept only by which buttons show.
#include "ui/property/PropertyXmlNames.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyEdit.h"

namespace px = zel::propxml;

void TZelPropertyEdit::DoArrayEvent(TObject* Sender) {
  const int col = m_pGrid->GetCol();
  const int row = m_pGrid->GetRow();
  if (col < colAdd || col > colDown) return;
  // A negative index means no button is shown. The icons were set from the minimum and maximum, so
  // this test is what applies those limits.
  if (m_pGrid->GetIconIndex(col, row) < 0) return;
  // The constructor gives row 1 all four pictures before there is any property, so an icon alone
  // does not prove an entry.
  if (row < 1 || static_cast<int>(m_RowSchema.size()) < row) return;
  const zx::CXmlElement* pDef = m_RowSchema[row - 1];
  zx::CXmlElement* pElement = m_RowData[row - 1];

  switch (col) {
    case colAdd:
      if (!IsElementDummyRow(row) && !pElement->GetParentElement()) return;
      AddEntry(pDef, pElement, IsElementDummyRow(row));
      // Rebuilt before Notify, so that a handler asking about a row finds the new layout.
      SetDataToGrid();
      Notify(Sender, col, row);
      return;
    case colDel:
      if (!DeleteEntry(pElement)) return;
      SetDataToGrid();
      Notify(Sender, col, row);
      return;
    case colUp:
      if (!MoveEntry(pElement, -1)) return;
      SetDataToGrid();
      Notify(Sender, col, row - 1);
      Notify(Sender, col, row);
      return;
    default:
      if (!MoveEntry(pElement, 1)) return;
      SetDataToGrid();
      Notify(Sender, col, row);
      Notify(Sender, col, row + 1);
      return;
  }
}

void TZelPropertyEdit::AddEntry(const zx::CXmlElement* pDef, zx::CXmlElement* pElement, bool addRow) {
  zx::CXmlElement entry(nullptr);
  m_DataList.MakeInitData(pDef, entry);
  if (!addRow) {
    zx::CXmlListContainer& siblings = pElement->GetParentElement()->m_childList;
    siblings.Insert(entry, siblings.GetIndex(pElement));
    return;
  }
  // The add row of a property the data lacks stands on its data parent.
  zx::CXmlElement* pProp = pElement;
  // The element's name tells the two cases apart: a data parent is no property element, so the
  // property is created under it first.
  if (pProp->GetName() != px::kProperty) {
    zx::CXmlElement prop(nullptr);
    prop.SetName(px::kProperty);
    prop.SetAttValue(px::kName, pDef->GetAttValue(px::kName));
    pProp = pElement->m_childList.PushBack(prop);
  }
  pProp->m_childList.PushBack(entry);
}

bool TZelPropertyEdit::DeleteEntry(zx::CXmlElement* pElement) {
  zx::CXmlElement* pParent = pElement->GetParentElement();
  if (!pParent || pParent->GetName() != px::kProperty) return false;
  // A structure entry goes together with its members. The property element stays even when its
  // last entry is gone, and then carries the add row.
  pParent->m_childList.Erase(pParent->m_childList.GetIndex(pElement));
  return true;
}

bool TZelPropertyEdit::MoveEntry(zx::CXmlElement* pElement, int step) {
  zx::CXmlElement* pParent = pElement->GetParentElement();
  if (!pParent) return false;
  zx::CXmlListContainer& children = pParent->m_childList;
  const int i = children.GetIndex(pElement);
  if (i < 0) return false;
  // Children may include nodes that are not elements, so the step is counted among elements only.
  // For element, comment, element, moving the last one up has i = 2 and k = 1, which leads to j =
  // 0 and passes over the comment.
  const int k = children.GetIndexInType(zx::xctElement, i);
  if (k < 0 || k + step < 0 || k + step >= children.GetCount(zx::xctElement)) return false;
  const int j = children.GetIndexInAll(zx::xctElement, k + step);
  if (j < 0) return false;
  children.Move(i, j);
  return true;
}

void TZelPropertyEdit::Notify(TObject* Sender, int iCol, int iRow) {
  if (OnChangeCellText) OnChangeCellText(Sender, iCol, iRow);
}
