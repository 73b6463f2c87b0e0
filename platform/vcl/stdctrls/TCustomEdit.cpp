/*
 * Gives a QLineEdit or a QPlainTextEdit the VCL's edit interface; methods pick the branch by
 * casting the widget. Qt counts UTF-16 units and holds a memo's line break as one character, while
 * the VCL counts bytes and sees CR LF. Positions therefore go through two steps, between Qt index
 * and index in VclText, then between that and a byte offset. A validator keeps one-line edits
 * within MaxLength, and memos undo an edit that goes over it. Text changes that stand end in
 * Change, which fires OnChange.
 */
#include "stdctrls/TCustomEdit.h"

#include <QtGui/QPalette>
#include <QtGui/QTextCursor>
#include <QtGui/QValidator>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <algorithm>

#include "bridge/EventGuard.h"
#include "bridge/QtGraphics.h"
#include "bridge/QtText.h"

namespace Stdctrls {
namespace {

// Refuses edits that would make the text longer than the limit in bytes.
class TByteLimit : public QValidator {
 public:
  TByteLimit(QObject* parent, const int& limit) : QValidator(parent), m_Limit(limit) {}
  State validate(QString& input, int&) const override {
    // The offset of the text's end is its length in bytes. With a limit of 4, two kanji of 2 bytes
    // each fit and a third is refused.
    return m_Limit > 0 && Vcl::AnsiOffset(input, static_cast<int>(input.size())) > m_Limit ? Invalid
                                                                                          : Acceptable;
  }

 private:
  // A reference to the control's m_MaxLength, so SetMaxLength takes effect without a new
  // validator; the control's field must outlive any call to validate.
  const int& m_Limit;
};

// Memos show CR LF as one line break.
QString ToMemoText(const AnsiString& text) {
  QString q = Vcl::ToQString(text);
  q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // Lone CRs come second. Done first, this would turn CR LF into two line breaks.
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

}  // namespace

TCustomEdit::TCustomEdit(Classes::TComponent* AOwner, QWidget* widget) : TWinControl(AOwner, widget) {
  SetTabStop(true);
  SetColor(Graphics::clWindow);
  if (QLineEdit* line = LineEdit()) {
    line->setValidator(new TByteLimit(line, m_MaxLength));
    QObject::connect(line, &QLineEdit::textChanged, line, [this] { Vcl::CallGuarded([this] { Change(); }); });
    // Qt emits textEdited for edits but not for setText, so SetText leaves m_Modified alone here.
    QObject::connect(line, &QLineEdit::textEdited, line, [this] { m_Modified = true; });
  } else if (QPlainTextEdit* edit = TextEdit()) {
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this, edit] {
      // The undo below raises textChanged again; without this test the handler would run for its
      // own correction and report a change.
      if (m_Reverting) return;
      // The limit: an edit that makes the text too long is taken back.
      const QString text = edit->toPlainText();
      // setPlainText clears the undo history, so a text from SetText that is over the limit
      // stands. SetSelText's insertion can be undone and is held to the limit.
      if (m_MaxLength > 0 && Vcl::AnsiOffset(text, static_cast<int>(text.size())) > m_MaxLength &&
          edit->document()->isUndoAvailable()) {
        m_Reverting = true;
        edit->undo();
        m_Reverting = false;
        return;
      }
      m_Modified = true;
      Vcl::CallGuarded([this] { Change(); });
    });
  }
}

QLineEdit* TCustomEdit::LineEdit() const { return qobject_cast<QLineEdit*>(Widget()); }

QPlainTextEdit* TCustomEdit::TextEdit() const { return qobject_cast<QPlainTextEdit*>(Widget()); }

QString TCustomEdit::QtText() const {
  if (QLineEdit* line = LineEdit()) return line->text();
  return TextEdit() ? TextEdit()->toPlainText() : QString();
}

AnsiString TCustomEdit::GetText() const { return Vcl::ToAnsiString(VclText()); }

void TCustomEdit::SetText(const AnsiString& text) {
  if (QLineEdit* line = LineEdit())
    line->setText(Vcl::ToQString(text));
  else if (TextEdit())
    TextEdit()->setPlainText(ToMemoText(text));
  // The program's text is no change by the user.
  m_Modified = false;
}

bool TCustomEdit::GetReadOnly() const {
  if (QLineEdit* line = LineEdit()) return line->isReadOnly();
  return TextEdit() && TextEdit()->isReadOnly();
}

void TCustomEdit::SetReadOnly(bool readOnly) {
  if (QLineEdit* line = LineEdit())
    line->setReadOnly(readOnly);
  else if (TextEdit())
    TextEdit()->setReadOnly(readOnly);
}

// Text already over a new limit is not cut here; a negative limit becomes 0, for none.
void TCustomEdit::SetMaxLength(int maxLength) { m_MaxLength = maxLength > 0 ? maxLength : 0; }

void TCustomEdit::SelectionRange(int& start, int& end) const {
  if (QLineEdit* line = LineEdit()) {
    // Without a selection both ends are the cursor position, so callers get an empty range there.
    start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    end = line->hasSelectedText() ? line->selectionEnd() : start;
    return;
  }
  start = end = 0;
  if (!TextEdit()) return;
  const QTextCursor cursor = TextEdit()->textCursor();
  start = cursor.selectionStart();
  end = cursor.selectionEnd();
}

void TCustomEdit::Select(int anchor, int cursorPos) {
  if (QLineEdit* line = LineEdit()) {
    // A cursor before the anchor gives a negative length, which Qt takes as a selection to the
    // left.
    line->setSelection(anchor, cursorPos - anchor);
    return;
  }
  if (!TextEdit()) return;
  QTextCursor cursor = TextEdit()->textCursor();
  cursor.setPosition(anchor);
  cursor.setPosition(cursorPos, QTextCursor::KeepAnchor);
  // textCursor() returned a copy, so the widget changes only when it is set back.
  TextEdit()->setTextCursor(cursor);
}

QString TCustomEdit::VclText() const {
  QString text = QtText();
  if (TextEdit()) text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text;
}

int TCustomEdit::ToVclIndex(int qtIndex) const {
  // Adds one for each line break before the position: in "a", break, "b", the "b" is at Qt index 2
  // and, after CR LF, at 3.
  return TextEdit() ? qtIndex + static_cast<int>(QtText().left(qtIndex).count(QLatin1Char('\n'))) : qtIndex;
}

int TCustomEdit::FromVclIndex(int vclIndex) const {
  if (!TextEdit()) return vclIndex;
  const QString text = VclText();
  vclIndex = std::min(vclIndex, static_cast<int>(text.size()));
  // A position between CR and LF counts as before the break.
  if (vclIndex > 0 && vclIndex < text.size() && text.at(vclIndex - 1) == QLatin1Char('\r')) --vclIndex;
  // Takes off one for each CR before the position. In "a", CR, LF, "b", index 3 becomes 2, while
  // index 2, inside the break, was first moved back to 1 and stays 1.
  return vclIndex - static_cast<int>(text.left(vclIndex).count(QLatin1Char('\r')));
}

int TCustomEdit::GetSelStart() const {
  int start = 0, end = 0;
  SelectionRange(start, end);
  // In a memo with one 2-byte kanji, a break and "b", the cursor before "b" has Qt index 2,
  // VclText index 3 and byte offset 4.
  return Vcl::AnsiOffset(VclText(), ToVclIndex(start));
}

void TCustomEdit::SetSelStart(int start) {
  const int index = FromVclIndex(Vcl::QtIndex(VclText(), std::max(start, 0)));
  // Anchor and cursor coincide, so any selection is dropped; set SelStart before SelLength.
  Select(index, index);
}

int TCustomEdit::GetSelLength() const { return GetSelText().Length(); }

void TCustomEdit::SetSelLength(int length) {
  int start = 0, end = 0;
  SelectionRange(start, end);
  const QString text = VclText();
  const int from = Vcl::AnsiOffset(text, ToVclIndex(start));
  // The length is counted in bytes from the selection's start, with a memo's break as 2, and a
  // negative one counts as 0. The start stays put as the anchor.
  Select(start, FromVclIndex(Vcl::QtIndex(text, from + std::max(length, 0))));
}

AnsiString TCustomEdit::GetSelText() const {
  int start = 0, end = 0;
  SelectionRange(start, end);
  QString text = QtText().mid(start, end - start);
  if (TextEdit()) text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return Vcl::ToAnsiString(text);
}

void TCustomEdit::SetSelText(const AnsiString& text) {
  // Qt replaces the selection, or inserts at the cursor if there is none. Unlike SetText, this
  // does not reset m_Modified.
  if (QLineEdit* line = LineEdit())
    line->insert(Vcl::ToQString(text));
  else if (TextEdit())
    TextEdit()->insertPlainText(ToMemoText(text));
}

void TCustomEdit::SelectAll() {
  if (QLineEdit* line = LineEdit())
    line->selectAll();
  else if (TextEdit())
    TextEdit()->selectAll();
}

void TCustomEdit::Clear() { SetText(AnsiString()); }

// Inserting nothing over the selection deletes it.
void TCustomEdit::ClearSelection() { SetSelText(AnsiString()); }

void TCustomEdit::CopyToClipboard() {
  if (QLineEdit* line = LineEdit())
    line->copy();
  else if (TextEdit())
    TextEdit()->copy();
}

void TCustomEdit::CutToClipboard() {
  if (QLineEdit* line = LineEdit())
    line->cut();
  else if (TextEdit())
    TextEdit()->cut();
}

void TCustomEdit::PasteFromClipboard() {
  if (QLineEdit* line = LineEdit())
    line->paste();
  else if (TextEdit())
    TextEdit()->paste();
}

void TCustomEdit::Undo() {
  if (QLineEdit* line = LineEdit())
    line->undo();
  else if (TextEdit())
    TextEdit()->undo();
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::ColorChanged() {
  if (!Widget()) return;
  QPalette palette = Widget()->palette();
  // Base is the palette's background for text entry; the widget's other colours are kept.
  palette.setColor(QPalette::Base, Vcl::ToQColor(GetColor()));
  Widget()->setPalette(palette);
}

}  // namespace Stdctrls
