#pragma once
#include <memory>

#include "stdctrls/StdCtrlsTypes.h"
#include "stdctrls/TCustomEdit.h"

namespace Classes {
class TStrings;
}

namespace Stdctrls {

// A multi-line edit box; Lines holds its text line by line.
class TMemo : public TCustomEdit {
 public:
  explicit TMemo(Classes::TComponent* AOwner);
  ~TMemo() override;

  Classes::TStrings* GetLines() const { return m_Lines.get(); }
  void SetLines(Classes::TStrings* lines);
  bool GetWordWrap() const { return m_WordWrap; }
  void SetWordWrap(bool wordWrap);
  TScrollStyle GetScrollBars() const { return m_ScrollBars; }
  void SetScrollBars(TScrollStyle scrollBars);
  bool GetWantReturns() const { return m_WantReturns; }
  void SetWantReturns(bool wantReturns) { m_WantReturns = wantReturns; }
  // Tab types a tab instead of moving the focus.
  bool GetWantTabs() const { return m_WantTabs; }
  void SetWantTabs(bool wantTabs);

 protected:
  bool WantReturns() const override { return m_WantReturns; }
  void KeyPress(char& Key) override;

 private:
  std::unique_ptr<Classes::TStrings> m_Lines;
  bool m_WordWrap = true;
  TScrollStyle m_ScrollBars = ssNone;
  bool m_WantReturns = true;
  bool m_WantTabs = false;
};

}  // namespace Stdctrls

using Stdctrls::TMemo;
