#pragma once
#include "ui/docking/FrmMemoWnd.h"

// The memo window's record of the run is empty, as at the start of a run,
// for the life of the scope; the record as it was comes back after, so no
// test sees what another confirmed.
class TMemoRecordScope {
 public:
  TMemoRecordScope()
      : m_Init(TfrmMemoWnd::m_bInit),
        m_LeftTop(TfrmMemoWnd::m_windowLeftTop),
        m_Size(TfrmMemoWnd::m_windowSize),
        m_Wordwrap(TfrmMemoWnd::m_bWordwrap),
        m_WantTabs(TfrmMemoWnd::m_bWantTabs) {
    Set(false, TPoint(0, 0), TSize(0, 0), false, false);
  }
  ~TMemoRecordScope() { Set(m_Init, m_LeftTop, m_Size, m_Wordwrap, m_WantTabs); }
  TMemoRecordScope(const TMemoRecordScope&) = delete;
  TMemoRecordScope& operator=(const TMemoRecordScope&) = delete;

 private:
  static void Set(bool init, TPoint leftTop, TSize size, bool wordwrap, bool wantTabs) {
    TfrmMemoWnd::m_bInit = init;
    TfrmMemoWnd::m_windowLeftTop = leftTop;
    TfrmMemoWnd::m_windowSize = size;
    TfrmMemoWnd::m_bWordwrap = wordwrap;
    TfrmMemoWnd::m_bWantTabs = wantTabs;
  }

  bool m_Init;
  TPoint m_LeftTop;
  TSize m_Size;
  bool m_Wordwrap;
  bool m_WantTabs;
};
