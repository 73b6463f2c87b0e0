/*
 * Backs the multi-line edit box with a QPlainTextEdit and offers its text as a string list. The
 * list stores no lines: it reads and edits the blocks of the widget's document, so it also shows
 * what the user has typed. The option setters keep their value in the memo and pass it to the
 * widget while there is one.
 */
#include "stdctrls/TMemo.h"

#include <QtCore/QPointer>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QPlainTextEdit>

#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "classes/TStrings.h"

namespace Stdctrls {
namespace {

// The memo's lines, kept in its document: one block per line. A last empty
// line (the text ends with a line break) is no line of its own. Without
// the widget there are no lines, and changes go nowhere.
class TMemoStrings : public Classes::TStrings {
 public:
  explicit TMemoStrings(QPlainTextEdit* edit) : m_Edit(edit) {}

  AnsiString Get(int Index) const override {
    // Without the widget GetCount is 0, so every index goes to IndexError, which must not return:
    // Document() needs the widget.
    Check(Index, GetCount());
    return Vcl::ToAnsiString(Document()->findBlockByNumber(Index).text());
  }
  int GetCount() const override {
    if (!m_Edit) return 0;
    const QTextDocument* document = Document();
    int count = document->blockCount();
    // The lines a and b with a break after each make three blocks, the last one empty, and count
    // 2; an empty document is one empty block and counts 0.
    if (document->lastBlock().text().isEmpty()) --count;
    return count;
  }
  void Put(int Index, const AnsiString& S) override {
    Check(Index, GetCount());
    QTextCursor cursor(Document()->findBlockByNumber(Index));
    // The selection ends before the line break, so only this line's text is replaced.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(Vcl::ToQString(S));
  }
  void Insert(int Index, const AnsiString& S) override {
    const int count = GetCount();
    // An index equal to the count is allowed and appends.
    Check(Index, count + 1);
    if (!m_Edit) return;
    const QString line = Vcl::ToQString(S);
    QTextCursor cursor(Document());
    if (Index < count) {
      cursor.setPosition(Document()->findBlockByNumber(Index).position());
      cursor.insertText(line + QLatin1Char('\n'));
    } else if (Document()->lastBlock().text().isEmpty()) {
      cursor.movePosition(QTextCursor::End);
      cursor.insertText(line + QLatin1Char('\n'));
    } else {
      // The last line has no break yet, so one goes in first. The break after the new text makes
      // an empty line count: adding one after a lone a gives three blocks, counted as 2.
      cursor.movePosition(QTextCursor::End);
      cursor.insertText(QLatin1Char('\n') + line + QLatin1Char('\n'));
    }
  }
  void Delete(int Index) override {
    Check(Index, GetCount());
    const QTextBlock block = Document()->findBlockByNumber(Index);
    QTextCursor cursor(block);
    if (block.next().isValid()) {
      cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else {
      // The last line takes the break before it along.
      if (block.previous().isValid()) cursor.setPosition(block.position() - 1);
      // The block's length includes its separator, hence the -1. With a and bc as the lines,
      // deleting bc selects from 1 to 2 + 3 - 1 = 4, the break and both letters.
      cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
  }
  void Clear() override {
    if (m_Edit) m_Edit->clear();
  }

 private:
  const QTextDocument* Document() const { return m_Edit->document(); }
  QTextDocument* Document() { return m_Edit->document(); }
  void Check(int index, int count) const {
    if (index < 0 || index >= count) IndexError(index);
  }

  // Turns null when Qt deletes the widget, so the list can outlive it.
  QPointer<QPlainTextEdit> m_Edit;
};

}  // namespace

TMemo::TMemo(Classes::TComponent* AOwner) : TCustomEdit(AOwner, Vcl::NewWidget<QPlainTextEdit>()) {
  m_Lines = std::make_unique<TMemoStrings>(TextEdit());
  SetBounds(0, 0, 185, 89);
  // A new QPlainTextEdit shows scroll bars as needed and takes Tab as text, so the memo's starting
  // values are passed on here.
  SetWordWrap(true);
  SetScrollBars(ssNone);
  SetWantTabs(false);
}

TMemo::~TMemo() = default;

void TMemo::SetLines(Classes::TStrings* lines) { m_Lines->Assign(lines); }

void TMemo::SetWordWrap(bool wordWrap) {
  m_WordWrap = wordWrap;
  if (TextEdit()) TextEdit()->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  m_ScrollBars = scrollBars;
  const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
  const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
  if (!TextEdit()) return;
  TextEdit()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  TextEdit()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWantTabs(bool wantTabs) {
  m_WantTabs = wantTabs;
  if (TextEdit()) TextEdit()->setTabChangesFocus(!wantTabs);
}

void TMemo::KeyPress(char& Key) {
  // The base gets the return key even when WantReturns is off; it is set to 0 only afterwards.
  TCustomEdit::KeyPress(Key);
  if (Key == '\r' && !m_WantReturns) Key = 0;
}

}  // namespace Stdctrls
