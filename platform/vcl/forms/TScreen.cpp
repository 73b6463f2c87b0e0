/*
 * Keeps what the whole program shares about the screen: the cursor shown over every window, the
 * cursors by index, the forms and the active one. Fonts, resolution and size are read from Qt,
 * after making sure its application object exists. The form list holds bare pointers, so a form
 * must go through RemoveForm before it dies.
 */
#include "forms/TScreen.h"

#include <QtGui/QCursor>
#include <QtGui/QFontDatabase>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>

#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "classes/ClassesErrors.h"
#include "classes/TStringList.h"
#include "controls/TWinControl.h"
#include "forms/TCustomForm.h"

namespace Forms {

// Made during static initialization, before main runs, so the constructor only sets up an empty
// cursor map.
TScreen* Screen = new TScreen(nullptr);

TScreen::TScreen(Classes::TComponent* AOwner)
    : TComponent(AOwner), m_Cursors(std::make_unique<std::map<int, QCursor>>()) {}

TScreen::~TScreen() = default;

// Qt stacks override cursors, and this keeps at most one entry of its own there. From crDefault to
// crHourGlass pushes one, on to crCross pops it and pushes another, and back to crDefault only
// pops.
void TScreen::SetCursor(Controls::TCursor cursor) {
  if (cursor == m_Cursor) return;
  Vcl::EnsureQtApplication();
  // Tests the old cursor, so it must run before m_Cursor is overwritten.
  if (m_Cursor != Controls::crDefault) QApplication::restoreOverrideCursor();
  m_Cursor = cursor;
  if (cursor != Controls::crDefault) QApplication::setOverrideCursor(GetCursors(cursor));
}

// A cursor registered with SetCursors wins over the stock one of the same index; an index found in
// neither map gives the arrow.
QCursor TScreen::GetCursors(int index) const {
  const auto custom = m_Cursors->find(index);
  if (custom != m_Cursors->end()) return custom->second;
  static const std::map<int, Qt::CursorShape> stock = {
      {Controls::crDefault, Qt::ArrowCursor},     {Controls::crNone, Qt::BlankCursor},
      {Controls::crArrow, Qt::ArrowCursor},       {Controls::crCross, Qt::CrossCursor},
      {Controls::crIBeam, Qt::IBeamCursor},       {Controls::crSizeNESW, Qt::SizeBDiagCursor},
      {Controls::crSizeNS, Qt::SizeVerCursor},    {Controls::crSizeNWSE, Qt::SizeFDiagCursor},
      {Controls::crSizeWE, Qt::SizeHorCursor},    {Controls::crUpArrow, Qt::UpArrowCursor},
      {Controls::crHourGlass, Qt::WaitCursor},    {Controls::crDrag, Qt::DragMoveCursor},
      {Controls::crNoDrop, Qt::ForbiddenCursor},  {Controls::crHSplit, Qt::SplitHCursor},
      {Controls::crVSplit, Qt::SplitVCursor},     {Controls::crMultiDrag, Qt::DragCopyCursor},
      {Controls::crNo, Qt::ForbiddenCursor},      {Controls::crAppStart, Qt::BusyCursor},
      {Controls::crHelp, Qt::WhatsThisCursor},    {Controls::crHandPoint, Qt::PointingHandCursor},
      {Controls::crSizeAll, Qt::SizeAllCursor},
  };
  const auto shape = stock.find(index);
  return QCursor(shape != stock.end() ? shape->second : Qt::ArrowCursor);
}

void TScreen::SetCursors(int index, const QCursor& cursor) { (*m_Cursors)[index] = cursor; }

QCursor TScreen::CursorFor(Controls::TCursor cursor) const { return GetCursors(cursor); }

Controls::TWinControl* TScreen::GetActiveControl() const {
  if (!QCoreApplication::instance()) return nullptr;
  // The focus may be on an inner Qt widget that has no control of its own, so the search climbs to
  // the nearest ancestor that has one.
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (auto* control = dynamic_cast<Controls::TWinControl*>(Vcl::EventSinkOf(w))) return control;
  return nullptr;
}

TCustomForm* TScreen::GetForms(int index) const {
  if (index < 0 || index >= GetFormCount()) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return m_Forms[static_cast<std::size_t>(index)];
}

// Built on the first call and kept, so fonts installed later do not appear. The screen owns the
// list.
Classes::TStrings* TScreen::GetFonts() {
  if (!m_Fonts) {
    auto fonts = std::make_unique<Classes::TStringList>();
    for (const AnsiString& family : GetFontFamilies()) fonts->Add(family);
    fonts->SetSorted(true);
    m_Fonts = std::move(fonts);
  }
  return m_Fonts.get();
}

std::vector<AnsiString> TScreen::GetFontFamilies() const {
  Vcl::EnsureQtApplication();
  std::vector<AnsiString> families;
  for (const QString& family : QFontDatabase::families()) families.push_back(Vcl::ToAnsiString(family));
  return families;
}

int TScreen::GetPixelsPerInch() const {
  Vcl::EnsureQtApplication();
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Falls back to 96 when Qt reports no screen.
  return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

int TScreen::GetWidth() const {
  Vcl::EnsureQtApplication();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

int TScreen::GetHeight() const {
  Vcl::EnsureQtApplication();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

void TScreen::AddForm(TCustomForm* form) { m_Forms.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) {
  // Erased before the active form is cleared, so an OnActiveFormChange handler no longer finds the
  // form in the list. A form that is not listed changes nothing here.
  m_Forms.erase(std::remove(m_Forms.begin(), m_Forms.end(), form), m_Forms.end());
  if (m_ActiveForm == form) SetActiveForm(nullptr);
}

void TScreen::SetActiveForm(TCustomForm* form) {
  if (form == m_ActiveForm) return;
  // Stored before the event fires, so the handler sees the new form, or null when none is active.
  m_ActiveForm = form;
  if (OnActiveFormChange) OnActiveFormChange(this);
}

}  // namespace Forms
