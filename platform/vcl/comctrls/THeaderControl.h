#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "controls/TWinControl.h"


namespace Comctrls {

class THeaderControl;
class THeaderSections;

// One column caption of a header control, with its width in pixels.
class THeaderSection : public System::TObject {
 public:
  AnsiString GetText() const { return m_Text; }
  void SetText(const AnsiString& text);
  int GetWidth() const { return m_Width; }
  // Sets the width from the program: OnSectionResize does not fire.
  void SetWidth(int width);
  int GetIndex() const;
  // The left and right edge in the header's client coordinates.
  int GetLeft() const;
  int GetRight() const { return GetLeft() + m_Width; }

 private:
  friend class THeaderSections;
  friend class THeaderControl;
  explicit THeaderSection(THeaderSections* owner) : m_Owner(owner) {}

  THeaderSections* m_Owner;
  AnsiString m_Text;
  int m_Width = 50;
};

// The sections of a header control, left to right.
class THeaderSections {
 public:
  explicit THeaderSections(THeaderControl* control) : m_Control(control) {}
  ~THeaderSections();
  THeaderSections(const THeaderSections&) = delete;
  THeaderSections& operator=(const THeaderSections&) = delete;

  // A new last section, 50 pixels wide.
  THeaderSection* Add();
  void Clear();
  int GetCount() const { return static_cast<int>(m_Items.size()); }
  // An index outside the sections throws EListError.
  THeaderSection* GetItem(int index) const;
  THeaderSection* operator[](int index) const { return GetItem(index); }
  int IndexOf(const THeaderSection* section) const;

 private:
  friend class THeaderSection;
  THeaderControl* m_Control;
  std::vector<std::unique_ptr<THeaderSection>> m_Items;
};

using TSectionNotifyEvent = std::function<void(THeaderControl* HeaderControl, THeaderSection* Section)>;

// A row of column captions whose widths the user drags; OnSectionResize
// tells of each such change.
class THeaderControl : public Controls::TWinControl {
 public:
  explicit THeaderControl(Classes::TComponent* AOwner);
  ~THeaderControl() override;

  THeaderSections* GetSections() const { return m_Sections.get(); }
  bool WidgetEvent(QWidget* widget, QEvent* event) override;

  TSectionNotifyEvent OnSectionResize;

 protected:
  virtual void SectionResize(THeaderSection* Section);

 private:
  friend class THeaderSection;
  friend class THeaderSections;
  class THeaderWidget;
  THeaderWidget* Header() const;
  // Gives the widget the sections' count, texts and widths again.
  void SectionsChanged();
  void UserResized(int index, int width);

  std::unique_ptr<THeaderSections> m_Sections;
  bool m_Applying = false;
};

}  // namespace Comctrls

using Comctrls::THeaderControl;
using Comctrls::THeaderSection;
using Comctrls::THeaderSections;
using Comctrls::TSectionNotifyEvent;
