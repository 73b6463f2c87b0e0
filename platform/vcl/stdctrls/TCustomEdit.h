#pragma once
#include "controls/TWinControl.h"

class QLineEdit;
class QPlainTextEdit;
class QString;

namespace Stdctrls {

// What edit boxes and memos share. Offsets and lengths (SelStart,
// SelLength, MaxLength) count Shift-JIS bytes, as the VCL's do.
class TCustomEdit : public Controls::TWinControl {
 public:
  AnsiString GetText() const override;
  void SetText(const AnsiString& text) override;
  bool GetReadOnly() const;
  void SetReadOnly(bool readOnly);
  // 0 for no limit.
  int GetMaxLength() const { return m_MaxLength; }
  void SetMaxLength(int maxLength);
  // Set when the user changes the text.
  bool GetModified() const { return m_Modified; }
  void SetModified(bool modified) { m_Modified = modified; }
  int GetSelStart() const;
  void SetSelStart(int start);
  int GetSelLength() const;
  void SetSelLength(int length);
  AnsiString GetSelText() const;
  // Replaces the selection.
  void SetSelText(const AnsiString& text);
  void SelectAll();
  void Clear();
  void ClearSelection();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();

  // Any change of the text, the program's included.
  Classes::TNotifyEvent OnChange;

 protected:
  // widget: a QLineEdit (one line) or a QPlainTextEdit (a memo).
  TCustomEdit(Classes::TComponent* AOwner, QWidget* widget);
  virtual void Change();
  void ColorChanged() override;
  QLineEdit* LineEdit() const;
  QPlainTextEdit* TextEdit() const;
  // The whole text as Qt holds it, and as the VCL counts it (a memo's line
  // breaks as CR LF).
  QString QtText() const;
  QString VclText() const;

 private:
  // The selection as UTF-16 indexes: the anchor end and the cursor end.
  void Select(int anchor, int cursor);
  void SelectionRange(int& start, int& end) const;
  int ToVclIndex(int qtIndex) const;
  int FromVclIndex(int vclIndex) const;

  int m_MaxLength = 0;
  bool m_Modified = false;
  bool m_Reverting = false;
};

}  // namespace Stdctrls

using Stdctrls::TCustomEdit;
