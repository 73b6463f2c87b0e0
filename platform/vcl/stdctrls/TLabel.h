#pragma once
#include <memory>

#include "controls/TControl.h"
#include "stdctrls/StdCtrlsTypes.h"

class QLabel;

namespace Graphics {
class TBitmap;
class TCanvas;
}  // namespace Graphics

namespace Controls {
class TWinControl;
}

namespace Stdctrls {

// A caption on a form. "&" marks the access key that moves the focus to
// FocusControl ("&&" shows one "&").
class TLabel : public Controls::TControl {
 public:
  explicit TLabel(Classes::TComponent* AOwner);
  ~TLabel() override;

  AnsiString GetText() const override;
  void SetText(const AnsiString& text) override;
  Classes::TAlignment GetAlignment() const { return m_Alignment; }
  void SetAlignment(Classes::TAlignment alignment);
  TTextLayout GetLayout() const { return m_Layout; }
  void SetLayout(TTextLayout layout);
  // The label's size follows its caption (its height only, when it wraps).
  bool GetAutoSize() const { return m_AutoSize; }
  void SetAutoSize(bool autoSize);
  bool GetWordWrap() const { return m_WordWrap; }
  void SetWordWrap(bool wordWrap);
  // Without a background of its own, the parent shows through.
  bool GetTransparent() const { return m_Transparent; }
  void SetTransparent(bool transparent);
  Controls::TWinControl* GetFocusControl() const { return m_FocusControl; }
  void SetFocusControl(Controls::TWinControl* control);
  // Whether "&" marks an access key; otherwise it shows as it is.
  bool GetShowAccelChar() const { return m_ShowAccelChar; }
  void SetShowAccelChar(bool show);

  bool WidgetEvent(QWidget* widget, QEvent* event) override;

 protected:
  // Draws the label on Canvas, which starts filled with Color; the base
  // leaves the drawing to the Qt label.
  virtual void Paint();
  // The surface of Paint, the label's size.
  Graphics::TCanvas* GetCanvas() const;
  void ColorChanged() override;
  void FontChanged() override;
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

 private:
  QLabel* Label() const;
  void ApplyAlignment();
  void UpdateText();
  void FitSize();

  AnsiString m_Caption;
  Classes::TAlignment m_Alignment = Classes::taLeftJustify;
  TTextLayout m_Layout = tlTop;
  bool m_AutoSize = true;
  bool m_WordWrap = false;
  bool m_Transparent = false;
  Controls::TWinControl* m_FocusControl = nullptr;
  bool m_ShowAccelChar = true;
  std::unique_ptr<Graphics::TBitmap> m_PaintImage;
  bool m_QtPaints = false;
};

}  // namespace Stdctrls

using Stdctrls::TLabel;
