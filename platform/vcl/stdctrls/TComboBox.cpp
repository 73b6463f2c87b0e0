/*
 * Wraps a QComboBox as a VCL combo box, with or without an edit field according to its style. The
 * widget subclass reports the list's opening and closing to the control it points back to, while
 * Qt's activated and textEdited signals bring the user's choices and typing to Change. The
 * program's setters raise neither signal, so OnChange and OnSelect stay silent for them. A handler
 * may destroy the box, so code that goes on after one tests a life token first.
 */
#include "stdctrls/TComboBox.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>

#include <algorithm>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtText.h"

namespace Stdctrls {

namespace {

TDropDownHook& DropDownHook() {
  static TDropDownHook hook;
  return hook;
}

}  // namespace

// Qt tells of the list opening and closing only to a subclass.
class TComboBoxWidget : public QComboBox {
 public:
  void showPopup() override {
    if (m_Control) {
      // The hook or OnDropDown may destroy the box, and this widget with it. The token is a local,
      // so it is tested before m_Control, which is a member of the widget.
      const auto life = m_Control->LifeToken();
      Notify(dsBeforeDropDown);
      if (life.expired() || !m_Control) return;
      // Set before OnDropDown, so the handler already sees GetDroppedDown as true; hidePopup
      // relies on it to pair OnCloseUp with this opening.
      m_Control->m_DroppedDown = true;
      if (m_Control->OnDropDown) Vcl::CallGuarded([this] { m_Control->OnDropDown(m_Control); });
      if (life.expired() || !m_Control) return;
    }
    QComboBox::showPopup();
    Notify(dsListShown);
  }
  void Notify(TDropDownStage stage) {
    // A copy: the hook may replace itself.
    const TDropDownHook hook = DropDownHook();
    if (hook && m_Control) Vcl::CallGuarded([&] { hook(m_Control, stage); });
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    // hidePopup can be called with no list open. The flag limits OnCloseUp to once per opening,
    // and clearing it first lets the handler see the box as closed.
    if (m_Control && m_Control->m_DroppedDown) {
      m_Control->m_DroppedDown = false;
      if (m_Control->OnCloseUp) Vcl::CallGuarded([this] { m_Control->OnCloseUp(m_Control); });
    }
  }
  TComboBox* m_Control = nullptr;
};

TDropDownHook TComboBox::SetDropDownHook(TDropDownHook hook) {
  std::swap(DropDownHook(), hook);
  return hook;
}

TComboBox::TComboBox(Classes::TComponent* AOwner) : TWinControl(AOwner, Vcl::NewWidget<TComboBoxWidget>()) {
  static_cast<TComboBoxWidget*>(Widget())->m_Control = this;
  m_Items = std::make_unique<Vcl::TItemStrings<QComboBox>>(this);
  SetTabStop(true);
  SetBounds(0, 0, 145, 21);
  Combo()->setInsertPolicy(QComboBox::NoInsert);
  Combo()->setMaxVisibleItems(8);
  // m_Style is csDropDown already, but a new QComboBox has no edit field; this call creates and
  // connects it.
  SetStyle(csDropDown);
  QObject::connect(Combo(), QOverload<int>::of(&QComboBox::activated), Combo(), [this] {
    Vcl::CallGuarded([this] {
      const auto life = LifeToken();
      // OnChange comes before OnSelect, and its handler may destroy the box, hence the token.
      Change();
      if (!life.expired() && OnSelect) OnSelect(this);
    });
  });
}

TComboBox::~TComboBox() {
  // With the pointer cleared, a later showPopup or hidePopup of the widget raises no events.
  if (Widget()) static_cast<TComboBoxWidget*>(Widget())->m_Control = nullptr;
}

QComboBox* TComboBox::Combo() const { return static_cast<QComboBox*>(Widget()); }

int TComboBox::GetItemIndex() const {
  if (!Combo()) return -1;
  // Qt keeps the item current while the user types over its text; the VCL's
  // list has none chosen then.
  const int index = Combo()->currentIndex();
  // With "Apple" current and "App" typed in the field, the texts differ and the answer is -1.
  if (index >= 0 && Combo()->isEditable() && Combo()->itemText(index) != Combo()->currentText()) return -1;
  return index;
}

void TComboBox::SetItemIndex(int index) {
  // An index past the end clears the choice: with 3 items, 3 becomes -1.
  if (Combo()) Combo()->setCurrentIndex(index < Combo()->count() ? index : -1);
}

AnsiString TComboBox::GetText() const { return Combo() ? Vcl::ToAnsiString(Combo()->currentText()) : AnsiString(); }

void TComboBox::SetText(const AnsiString& text) {
  if (!Combo()) return;
  const QString q = Vcl::ToQString(text);
  if (Combo()->isEditable()) {
    // The VCL selects the item the text names, exactly as written.
    const int index = Combo()->findText(q, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Must come before setEditText: changing the current item rewrites the field, and going to -1
    // empties it.
    Combo()->setCurrentIndex(index);
    Combo()->setEditText(q);
  } else {
    Combo()->setCurrentIndex(Combo()->findText(q, Qt::MatchExactly | Qt::MatchCaseSensitive));
  }
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  m_Style = style;
  const bool editable = style == csDropDown || style == csSimple;
  // Leaving early when the field need not change also avoids a second textEdited connection on the
  // same field. Qt makes a new line edit each time editing is turned on, so the connection is made
  // anew then.
  if (!Combo() || editable == Combo()->isEditable()) return;
  Combo()->setEditable(editable);
  if (QLineEdit* edit = Combo()->lineEdit())
    QObject::connect(edit, &QLineEdit::textEdited, Combo(), [this] {
      Vcl::CallGuarded([this] { Change(); });
    });
}

int TComboBox::GetDropDownCount() const { return Combo() ? Combo()->maxVisibleItems() : 0; }

void TComboBox::SetDropDownCount(int count) {
  if (Combo()) Combo()->setMaxVisibleItems(count);
}

void TComboBox::Change() {
  if (OnChange) OnChange(this);
}

int TComboBox::GetDroppedWidth() const {
  // For a control 145 wide, a set width of 100 answers 145 and one of 300 answers 300.
  return Combo() ? std::max(Combo()->view()->minimumWidth(), GetWidth()) : GetWidth();
}

void TComboBox::SetDroppedWidth(int width) {
  if (Combo()) Combo()->view()->setMinimumWidth(width);
}

void TComboBox::SetDroppedDown(bool droppedDown) {
  if (!Combo()) return;
  if (droppedDown)
    Combo()->showPopup();
  else
    Combo()->hidePopup();
}

// Qt's list window is the view's top-level container.
TRect TComboBox::GetDropDownListRect() const {
  const QWidget* list = Combo() ? Combo()->view()->window() : nullptr;
  if (!list || list == Combo()->window() || !list->isVisible()) return TRect();
  const QRect r = list->frameGeometry();
  // The right and bottom edges lie just past the list: x 10 and width 145 give 155, where
  // QRect::right() would give 154.
  return TRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

void TComboBox::MoveDropDownList(int left, int top) {
  QWidget* list = Combo() ? Combo()->view()->window() : nullptr;
  if (list && list != Combo()->window() && list->isVisible()) list->move(left, top);
}

int TComboBox::GetListScrollBarWidth() const {
  return Combo() ? Combo()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Combo()->view()) : 0;
}

void TComboBox::SelectAll() {
  if (Combo() && Combo()->lineEdit()) Combo()->lineEdit()->selectAll();
}

AnsiString TComboBox::GetSelText() const {
  if (!Combo() || !Combo()->lineEdit()) return AnsiString();
  return Vcl::ToAnsiString(Combo()->lineEdit()->selectedText());
}

void TComboBox::CutToClipboard() {
  if (Combo() && Combo()->lineEdit()) Combo()->lineEdit()->cut();
}

void TComboBox::CopyToClipboard() {
  if (Combo() && Combo()->lineEdit()) Combo()->lineEdit()->copy();
}

void TComboBox::PasteFromClipboard() {
  if (Combo() && Combo()->lineEdit()) Combo()->lineEdit()->paste();
}

void TComboBox::Clear() {
  m_Items->Clear();
  // Typed text belongs to no item, so it is cleared separately.
  if (Combo()) Combo()->setEditText(QString());
}

}  // namespace Stdctrls
