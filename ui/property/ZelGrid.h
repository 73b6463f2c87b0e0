#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "Grids.h"
#include "ImgList.h"
#include "Messages.h"
#include "ui/property/ZelGridShown.h"
#include "ui/property/ZelGridTypes.h"

class TZelGridButton;
class TZelGridColorComboBox;
class TZelGridComboBox;
class TZelGridComboBoxInput;

using TZelGridCellEvent = std::function<void(TObject* Sender, int iCol, int iRow)>;
using TZelGridFlagEvent = std::function<void(TObject* Sender, int iCol, int iRow, bool& bFlag)>;
using TZelGridItemListEvent =
    std::function<void(const TObject* Sender, int iCol, int iRow, TStringList* ItemList, int type)>;
using TZelGridChangeQueryEvent =
    std::function<void(TObject* Sender, int iCol, int iRow, AnsiString sBefore, AnsiString& sAfter)>;
using TZelGridVisibleEvent = std::function<void(TObject* Sender, TMessage& Message)>;
using TZelGridCheckBoxQueryEvent = std::function<void(TObject* Sender, int iCol, int iRow, AnsiString& checkedValue,
                                                      AnsiString& uncheckedValue, AnsiString& grayedValue)>;

// A string grid whose cells have types: the type decides how a cell's text
// is read and drawn and which editor opens over it. Every change an editor
// or a check box makes is offered to OnCellDataChangQuery, which may rewrite
// it, and then announced by OnChangeCellText.
class TZelGrid : public TStringGrid, public TZelGridTypes {
 public:
  explicit TZelGrid(TComponent* AOwner);
  ~TZelGrid() override;

  ECellType GetCellType(int iCol, int iRow) const;
  void SetCellType(int iCol, int iRow, ECellType type);
  ECellType GetColType(int iCol) const;
  void SetColType(int iCol, ECellType type);

  TStringList* GetCellComboBoxItemList(int iCol, int iRow, int type);
  void SetCellComboBoxItemList(int iCol, int iRow, int type, TStringList* list);
  TStringList* GetColComboBoxItemList(int iCol, int type);
  void SetColComboBoxItemList(int iCol, int type, TStringList* list);

  int GetComboBoxIndex(int iCol, int iRow) const;
  void SetComboBoxIndex(int iCol, int iRow, int index);
  int GetIconIndex(int iCol, int iRow) const;
  void SetIconIndex(int iCol, int iRow, int index);
  TColor GetColorComboBox(int iCol, int iRow) const;
  void SetColorComboBox(int iCol, int iRow, TColor color);
  AnsiString GetDisplayText(int iCol, int iRow);

  void GetCheckBoxValue(int iCol, int iRow, AnsiString values[3]);
  ECheckBoxStatus GetCheckBoxStatus(int iCol, int iRow);
  ECheckBoxStatus GetCheckBoxStatus(int iCol, int iRow, const AnsiString values[3], const AnsiString& text) const;
  AnsiString GetCheckBoxStatus(int iCol, int iRow, const AnsiString values[3], ECheckBoxStatus status) const;
  void SetCheckBoxStatus(int iCol, int iRow, ECheckBoxStatus status);
  void ChangeCheckBoxStatus(int iCol, int iRow);

  virtual bool CanEdit(int iCol, int iRow);
  void DoCellDataChangeQuery(int iCol, int iRow, const AnsiString& sBefore, AnsiString& sAfter);

  void ShowMemoWndButton(int iCol, int iRow);
  void HideMemoWndButton();
  void ShowMemoWnd(int iCol, int iRow);
  void ShowComboBox(int iCol, int iRow);
  void HideComboBox(bool commit);
  void ShowColorComboBox(int iCol, int iRow);
  void HideColorComboBox(bool commit);
  void ShowComboBoxInput(int iCol, int iRow);
  void HideComboBoxInput(bool commit);

  // Closes every open editor, committing what it holds.
  void EndInput();
  // The open editor whose text the clipboard commands use; null when none.
  TWinControl* CurrentInputControl();
  // A run of changes, nested: nothing is redrawn until the last EndUpdate,
  // and then only the cells that look different from the last paint.
  void BeginUpdate();
  void EndUpdate();

  bool WidgetEvent(QWidget* widget, QEvent* event) override;

  // A key an editor hands back to the grid, as if pressed on it.
  void HandKeyDown(Word Key, TShiftState Shift);
  void HandKeyUp(Word Key, TShiftState Shift);

  TCustomImageList* GetIconImageList() const { return m_IconImageList; }
  void SetIconImageList(TCustomImageList* list) { m_IconImageList = list; }

  TZelGridCellEvent OnChangeCellText;
  TZelGridFlagEvent OnShowComboBox;
  TZelGridFlagEvent OnShowMemoWnd;
  TZelGridFlagEvent OnCanEdit;
  TZelGridItemListEvent OnQueryComboBoxItemList;
  TZelGridChangeQueryEvent OnCellDataChangQuery;
  TNotifyEvent OnColWidthChanged;
  TZelGridVisibleEvent OnCMVisibleChanged;
  TZelGridCheckBoxQueryEvent OnCheckBoxQuery;

  // Handlers of the editors' events.
  void ChangeCellText(TObject* Sender, int iCol, int iRow);
  void CellDataChangeQueryEvent(TObject* Sender, int iCol, int iRow, AnsiString sBefore, AnsiString& sAfter);
  void ButtonClickEvent(TObject* Sender);
  void ComboBoxInputClickEvent(TObject* Sender);
  void OnComboBoxInputKeyDownEvent(TObject* Sender, Word& Key, TShiftState Shift);
  void OnComboBoxInputKeyUpEvent(TObject* Sender, Word& Key, TShiftState Shift);
  void OnComboBoxInputChangeEvent(TObject* Sender);
  void OnComboBoxDropDown(TObject* Sender);

  // The edit cell of the open combo editor.
  int GetEditCol() const { return m_iEditCol; }
  int GetEditRow() const { return m_iEditRow; }

 protected:
  TInplaceEdit* CreateEditor() override;
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  bool SelectCell(int ACol, int ARow) override;
  void Click() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyUp(Word& Key, TShiftState Shift) override;
  void TopLeftChanged() override;
  void ColWidthsChanged() override;
  void CMVisibleChanged(TMessage& Message) override;
  void DoExit() override;

 private:
  static std::int64_t CellKey(int iCol, int iRow);
  // The index a cell's text holds, -1 when empty or no number.
  int IndexOrNone(int iCol, int iRow) const;
  void CheckType(int iCol, int iRow, ECellType type, const char* failure) const;
  void PlaceEditors();
  // Every cell in view as DrawCell draws it, and what draws them all.
  TZelGridShown::TLooks Looks();
  std::string Frame() const;

  TZelGridComboBox* m_pComboBox;
  int m_iEditCol = 0;
  int m_iEditRow = 0;
  TZelGridComboBoxInput* m_pComboBoxInput;
  TZelGridColorComboBox* m_pColorComboBox;
  std::unique_ptr<TBitmap> m_pCheckedBitmap;
  std::unique_ptr<TBitmap> m_pUncheckedBitmap;
  std::unique_ptr<TBitmap> m_pGrayedBitmap;
  std::map<int, ECellType> m_ColTypes;
  std::map<std::int64_t, ECellType> m_CellTypes;
  bool m_bSelectable = true;
  TCustomImageList* m_IconImageList = nullptr;
  std::map<int, std::unique_ptr<TStringList>> m_ColLists[2];
  std::map<std::int64_t, std::unique_ptr<TStringList>> m_CellLists[2];
  TZelGridButton* m_pButton;
  int m_iButtonCol = 0;
  int m_iButtonRow = 0;
  int m_iUpdateCount = 0;
  TZelGridShown m_Shown;
};
