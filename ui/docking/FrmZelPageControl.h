#pragma once
#include <vector>

#include "Forms.h"
#include "ImgList.h"
#include "ui/docking/DockingLayoutRecords.h"
#include "ui/docking/ZelPageControl.h"

// The small floating frame that holds tool windows as the pages of one
// page control. Its title and icon follow the active page's window; down
// to one page it gives that window its own place, and empty it frees itself.
class TfrmZelPageControl : public TForm {
 public:
  explicit TfrmZelPageControl(TComponent* AOwner);
  ~TfrmZelPageControl() override;

  TZelPageControl* pc = nullptr;
  TImageList* TabIcons = nullptr;

  // Creation order, as the layout stream needs it.
  static std::vector<TfrmZelPageControl*> GetPageControlFormList();
  // Exact, with case; null when none.
  static TfrmZelPageControl* FindForm(const AnsiString& name);
  // This form's place in the list, or the end; or the place of the form whose pc it is.
  std::vector<TfrmZelPageControl*>::const_iterator FindPcList() const;
  static std::vector<TfrmZelPageControl*>::const_iterator FindPcList(TPageControl* pageControl);
  static std::vector<TfrmZelPageControl*>::const_iterator PcListEnd();

  void ResetTabIcons();
  // Set while the layout stream reads the form: windows leaving pc move nothing.
  void SetLoading(bool loading) { _loading = loading; }

  // The form's record of the docking layout stream: its pages' windows,
  // its place and its active page. A null stream is logged and throws
  // std::invalid_argument "ms==NULL"; LoadFrom throws EReadError for a
  // stream that holds no whole record, before anything moves.
  void SaveTo(TStream* ms);
  void LoadFrom(TStream* ms);
  // Docks the record's windows as pages (a name no docking form has shows
  // "NG TWinControl") and places the form as the record says.
  void LoadRecord(const TUML::CPageControlFormRecord& record);

  void FormClose(TObject* Sender, TCloseAction& Action);
  void pcChange(TObject* Sender);
  void pcDockDrop(TObject* Sender, TDragDockObject* Source, int X, int Y);
  void pcDockOver(TObject* Sender, TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept);
  void pcGetSiteInfo(TObject* Sender, TControl* DockClient, TRect& InfluenceRect, TPoint MousePos, bool& CanDock);
  void pcRemoveDockClient(TObject* Sender, TControl* Client);

 private:
  bool _loading = false;
  TCloseAction _closeAction = caHide;
};
