#pragma once
#include <map>
#include <memory>
#include <vector>

#include "classes/NotifyEvent.h"
#include "classes/TComponent.h"
#include "controls/ControlTypes.h"

class QCursor;

namespace Classes {
class TStrings;
}
namespace Controls {
class TWinControl;
}

namespace Forms {

class TCustomForm;

// The screen as the program sees it: the cursor over the whole program, the
// cursor shapes, the forms, the active form and control, the fonts.
class TScreen : public Classes::TComponent {
 public:
  explicit TScreen(Classes::TComponent* AOwner);
  ~TScreen() override;

  // A cursor other than crDefault shows over every window of the program.
  Controls::TCursor GetCursor() const { return m_Cursor; }
  void SetCursor(Controls::TCursor cursor);
  // The shape of a cursor identifier: the stock shapes, or one registered
  // with SetCursors; unknown identifiers give the arrow.
  QCursor GetCursors(int index) const;
  void SetCursors(int index, const QCursor& cursor);
  QCursor CursorFor(Controls::TCursor cursor) const;

  // The control with the keyboard focus and the active form; null when none.
  Controls::TWinControl* GetActiveControl() const;
  TCustomForm* GetActiveForm() const { return m_ActiveForm; }
  int GetFormCount() const { return static_cast<int>(m_Forms.size()); }
  TCustomForm* GetForms(int index) const;
  // The font families, sorted.
  Classes::TStrings* GetFonts();
  // The font families in the platform's own order.
  std::vector<AnsiString> GetFontFamilies() const;
  int GetPixelsPerInch() const;
  int GetWidth() const;
  int GetHeight() const;

  Classes::TNotifyEvent OnActiveFormChange;

 private:
  friend class TCustomForm;
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void SetActiveForm(TCustomForm* form);

  Controls::TCursor m_Cursor = Controls::crDefault;
  // Kept apart, so that users of the screen need not see Qt.
  std::unique_ptr<std::map<int, QCursor>> m_Cursors;
  std::vector<TCustomForm*> m_Forms;
  TCustomForm* m_ActiveForm = nullptr;
  std::unique_ptr<Classes::TStrings> m_Fonts;
};

// The one screen object of the program.
extern TScreen* Screen;

}  // namespace Forms

using Forms::Screen;
using Forms::TScreen;
