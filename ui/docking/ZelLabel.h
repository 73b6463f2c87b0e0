#pragma once
#include "StdCtrls.h"

enum TZelVAlignment { zelvalTop = 0, zelvalCenter = 1, zelvalBottom = 2 };

// A label with an optional one-pixel frame, vertical alignment of one-line
// text and the three ellipsis styles of the text drawing.
class TZelLabel : public TLabel {
 public:
  explicit TZelLabel(TComponent* AOwner);

  bool GetDrawBevel() const { return m_DrawBevel; }
  void SetDrawBevel(bool value);
  TColor GetBevelColor() const { return m_BevelColor; }
  void SetBevelColor(TColor value);
  TZelVAlignment GetVAlignment() const { return m_VAlignment; }
  void SetVAlignment(TZelVAlignment value);
  bool GetEndEllipsis() const { return m_EndEllipsis; }
  void SetEndEllipsis(bool value);
  bool GetPathEllipsis() const { return m_PathEllipsis; }
  void SetPathEllipsis(bool value);
  bool GetWordEllipsis() const { return m_WordEllipsis; }
  void SetWordEllipsis(bool value);

 protected:
  void Paint() override;

 private:
  bool m_DrawBevel = false;
  TColor m_BevelColor = clBtnShadow;
  TZelVAlignment m_VAlignment = zelvalTop;
  bool m_EndEllipsis = false;
  bool m_PathEllipsis = false;
  bool m_WordEllipsis = false;
};
