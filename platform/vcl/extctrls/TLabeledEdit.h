#pragma once
#include "stdctrls/TCustomEdit.h"
#include "stdctrls/TLabel.h"

namespace Extctrls {

enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

class TLabeledEdit;

// The caption of a labelled edit. The edit owns it and keeps it beside
// itself in the same parent; its "&" focuses the edit.
class TBoundLabel : public Stdctrls::TLabel {
 public:
  explicit TBoundLabel(TLabeledEdit* edit);

  // A caption of another size moves the label to keep its distance.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
};

// A one-line edit box with its caption. The label moves with the edit,
// shows, hides and enables with it, and ends with it.
class TLabeledEdit : public Stdctrls::TCustomEdit {
 public:
  explicit TLabeledEdit(Classes::TComponent* AOwner);

  // Null only once something else has freed the label.
  TBoundLabel* GetEditLabel() const { return m_EditLabel; }
  TLabelPosition GetLabelPosition() const { return m_LabelPosition; }
  void SetLabelPosition(TLabelPosition position);
  // The gap in pixels between the label and the edit.
  int GetLabelSpacing() const { return m_LabelSpacing; }
  void SetLabelSpacing(int spacing);

  void SetParent(Controls::TWinControl* parent) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void SetEnabled(bool enabled) override;
  // Moves by the parent's layout (align, anchors) bypass SetBounds.
  bool WidgetEvent(QWidget* widget, QEvent* event) override;

 protected:
  void CMVisibleChanged(Messages::TMessage& Message) override;
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

 private:
  friend class TBoundLabel;
  void PlaceLabel();

  TBoundLabel* m_EditLabel = nullptr;
  TLabelPosition m_LabelPosition = lpAbove;
  int m_LabelSpacing = 3;
};

}  // namespace Extctrls

using Extctrls::lpAbove;
using Extctrls::lpBelow;
using Extctrls::lpLeft;
using Extctrls::lpRight;
using Extctrls::TBoundLabel;
using Extctrls::TLabeledEdit;
using Extctrls::TLabelPosition;
