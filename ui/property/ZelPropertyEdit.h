#pragma once
#include <deque>
#include <functional>

#include "Controls.h"
#include "Messages.h"
#include "ui/property/ZelPropertyDataList.h"

class TZelGrid;

namespace Imglist {
class TCustomImageList;
}

namespace Classes {
class TStringList;
}

using TZelPropertyEditQueryEvent =
    std::function<void(TObject* Sender, int iCol, int iRow, AnsiString sBefore, AnsiString& sAfter)>;
using TZelPropertyEditCellEvent = std::function<void(TObject* Sender, int iCol, int iRow)>;
using TZelPropertyEditItemListEvent =
    std::function<void(const TObject* Sender, int iCol, int iRow, Classes::TStringList* ItemList, int type)>;
using TZelPropertyEditVisibleEvent = std::function<void(TObject* Sender, TMessage& Message)>;

// Shows one property data list as rows of a typed-cell grid and lets the
// user edit it under the schema's checks. The editor works on its own copy;
// GetPropertyDataList hands the edited list back. Array entries are added,
// deleted and moved with the four button columns.
class TZelPropertyEdit : public TCustomControl {
 public:
  // The grid's columns: the hidden row key, the caption, the value, the buttons.
  enum EColumn { colKey, colName, colValue, colAdd, colDel, colUp, colDown, colCount };

  explicit TZelPropertyEdit(TComponent* AOwner);
  ~TZelPropertyEdit() override;

  TZelGrid* m_pGrid;

  void SetPropertyDataList(const TZelPropertyDataList& list);
  void GetPropertyDataList(TZelPropertyDataList& list);
  void UnsetPropertyDataList();

  void SetDataToGrid();
  void SetOneSchemaToGrid(int& counter, zx::CXmlElement* pDef, zx::CXmlElement* pDataParent, int level);
  void SetOneDataToGrid(int& counter, zx::CXmlElement* pDef, zx::CXmlElement* pData, int count, int pos);
  // The grid has the row.
  void MakeRow(int row);

  AnsiString PropertyName(int iRow) const;
  zx::CXmlAttribute PropertyValue(int iRow) const;
  zx::CXmlAttribute PropertyAtt(int iRow, const AnsiString& attName) const;
  zx::CXmlAttribute OtherPropertyValue(int iRow, const AnsiString& propName) const;
  bool IsElementDummyRow(int iRow) const;
  int ElementIndex(int iRow) const;

  int GetColWidths(int iCol) const;
  void SetColWidths(int iCol, int width);

  void SetFocus() override;
  void SetFocus(int iRow, bool edit);

  // Runs the button of the grid's current cell.
  void DoArrayEvent(TObject* Sender);

  TZelPropertyEditQueryEvent OnCellDataChangQuery;
  TZelPropertyEditCellEvent OnChangeCellText;
  TZelPropertyEditItemListEvent OnQueryComboBoxItemList;
  TNotifyEvent OnEnterPE;
  TNotifyEvent OnExitPE;
  TZelPropertyEditVisibleEvent OnCMVisibleChanged;

  // Handlers of the grid's events.
  void OnQueryComboBoxItemListEvent(const TObject* Sender, int iCol, int iRow, Classes::TStringList* ItemList,
                                    int type);
  void OnCheckBoxQueryEvent(TObject* Sender, int iCol, int iRow, AnsiString& checkedValue,
                            AnsiString& uncheckedValue, AnsiString& grayedValue);
  void OnCanEditEvent(TObject* Sender, int iCol, int iRow, bool& bFlag);
  void OnShowComboBoxEvent(TObject* Sender, int iCol, int iRow, bool& bFlag);
  void OnCellDataChangeQueryEvent(TObject* Sender, int iCol, int iRow, AnsiString sBefore, AnsiString& sAfter);
  void OnChangeCellTextEvent(TObject* Sender, int iCol, int iRow);
  void OnMouseDownEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void OnKeyDownEvent(TObject* Sender, Word& Key, TShiftState Shift);
  void OnColWidthChangedEvent(TObject* Sender);
  void OnGridEnter(TObject* Sender);
  void OnGridExit(TObject* Sender);

 protected:
  void CMVisibleChanged(TMessage& Message) override;

 private:
  bool HasRowEntry(int iRow) const;
  // Whether the row may take a value: a value row of a property that is no
  // structure and not read-only.
  bool IsValueRow(int iRow) const;
  void AddEntry(const zx::CXmlElement* pDef, zx::CXmlElement* pElement, bool addRow);
  bool DeleteEntry(zx::CXmlElement* pElement);
  bool MoveEntry(zx::CXmlElement* pElement, int step);
  void Notify(TObject* Sender, int iCol, int iRow);

  Imglist::TCustomImageList* m_pImageList;
  TZelPropertyDataList m_DataList;
  std::deque<zx::CXmlElement*> m_RowSchema;
  std::deque<zx::CXmlElement*> m_RowData;
};
