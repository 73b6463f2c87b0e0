/*
 * Keeps a list of captioned sections and mirrors it into a Qt header view, whose model holds
 * nothing but the captions. The program's changes run from a section through SectionsChanged to
 * the widget. A drag by the user runs the other way, from the header's sectionResized signal
 * through UserResized into the section and on to OnSectionResize. m_Applying keeps the two
 * directions apart.
 */
#include "comctrls/THeaderControl.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>

#include <algorithm>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtInput.h"
#include "bridge/QtText.h"
#include "bridge/WidgetEventSink.h"
#include "classes/ClassesErrors.h"

namespace Comctrls {

// The header's widget, whose events on its face the control handles first.
class THeaderControl::THeaderWidget : public QHeaderView {
 public:
  THeaderWidget() : QHeaderView(Qt::Horizontal) {}
  bool DefaultViewportEvent(QEvent* event) { return viewportEvent(event); }
};

void THeaderSection::SetText(const AnsiString& text) {
  m_Text = text;
  m_Owner->m_Control->SectionsChanged();
}

void THeaderSection::SetWidth(int width) {
  m_Width = width;
  m_Owner->m_Control->SectionsChanged();
}

int THeaderSection::GetIndex() const { return m_Owner->IndexOf(this); }

// Adds up the widths of the sections before this one: with widths 50, 80 and 30 the third starts
// at 130.
int THeaderSection::GetLeft() const {
  int left = 0;
  for (int i = 0; i < GetIndex(); ++i) left += m_Owner->GetItem(i)->GetWidth();
  return left;
}

THeaderSections::~THeaderSections() = default;

THeaderSection* THeaderSections::Add() {
  m_Items.push_back(std::unique_ptr<THeaderSection>(new THeaderSection(this)));
  m_Control->SectionsChanged();
  return m_Items.back().get();
}

// The sections are freed here, so pointers got from Add or GetItem end with this call.
void THeaderSections::Clear() {
  m_Items.clear();
  m_Control->SectionsChanged();
}

THeaderSection* THeaderSections::GetItem(int index) const {
  if (index < 0 || index >= GetCount()) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return m_Items[static_cast<std::size_t>(index)].get();
}

int THeaderSections::IndexOf(const THeaderSection* section) const {
  const auto it = std::find_if(m_Items.begin(), m_Items.end(), [&](const auto& s) { return s.get() == section; });
  return it == m_Items.end() ? -1 : static_cast<int>(it - m_Items.begin());
}

THeaderControl::THeaderControl(Classes::TComponent* AOwner)
    : TWinControl(AOwner, Vcl::NewWidget<THeaderWidget>()),
      m_Sections(std::make_unique<THeaderSections>(this)) {
  QHeaderView* header = Header();
  // The mouse acts on the header's face, which the control hears first.
  Vcl::AttachEventSink(header->viewport(), this);
  // A header shows its model's columns: the model holds the captions.
  header->setModel(new QStandardItemModel(0, 0, header));
  header->setStretchLastSection(false);
  header->setMinimumSectionSize(0);
  header->setSectionsClickable(false);
  header->setSectionResizeMode(QHeaderView::Interactive);
  QObject::connect(header, &QHeaderView::sectionResized, header, [this](int index, int, int width) {
    Vcl::CallGuarded([&] { UserResized(index, width); });
  });
  SetBounds(0, 0, 121, 17);
}

THeaderControl::~THeaderControl() {
  if (!Header()) return;
  // The resize handler holds a plain pointer to this control, so the signals stop before the
  // members go.
  Header()->blockSignals(true);
  Vcl::DetachEventSink(Header()->viewport());
}

THeaderControl::THeaderWidget* THeaderControl::Header() const { return static_cast<THeaderWidget*>(Widget()); }

bool THeaderControl::WidgetEvent(QWidget* widget, QEvent* event) {
  THeaderWidget* header = Header();
  const bool onFace = header && widget == header->viewport();
  // Taken before any handler runs: once it has expired, no member may be touched and the event
  // counts as handled.
  const auto life = LifeToken();
  // The face covers the whole header: its points are the header's.
  if (TWinControl::WidgetEvent(onFace ? header : widget, event) || life.expired()) return true;
  if (!Vcl::IsUserInput(*event)) return false;
  // A drag resizes a section, whose handler may end the control.
  if (onFace)
    header->DefaultViewportEvent(event);
  else
    Vcl::HandleInWidget(widget, event);
  return true;
}

void THeaderControl::SectionsChanged() {
  QHeaderView* header = Header();
  if (!header) return;
  auto* model = static_cast<QStandardItemModel*>(header->model());
  // resizeSection emits sectionResized at once, which would look like a user's drag; UserResized
  // ignores it while this is set.
  m_Applying = true;
  const int count = m_Sections->GetCount();
  // The columns must exist before they can take a caption or a width.
  if (model->columnCount() != count) model->setColumnCount(count);
  for (int i = 0; i < count; ++i) {
    const THeaderSection* section = m_Sections->GetItem(i);
    model->setHeaderData(i, Qt::Horizontal, Vcl::ToQString(section->GetText()));
    header->resizeSection(i, std::max(section->GetWidth(), 0));
  }
  m_Applying = false;
}

void THeaderControl::UserResized(int index, int width) {
  if (m_Applying || index < 0 || index >= m_Sections->GetCount()) return;
  THeaderSection* section = m_Sections->GetItem(index);
  if (section->m_Width == width) return;
  // Written directly, since SetWidth would push all sections back into the widget in the middle of
  // the drag.
  section->m_Width = width;
  SectionResize(section);
}

void THeaderControl::SectionResize(THeaderSection* Section) {
  if (OnSectionResize) OnSectionResize(this, Section);
}

}  // namespace Comctrls
