/*
 * Keeps a tree of named components in which an owner frees what it owns, and tells related
 * components when one goes. Ownership is held twice, in the owner's list and in the child's back
 * pointer, and Insert and Remove change both together. Destruction expires the life token, marks
 * the subtree, dismantles it, notifies the free-notification partners and last leaves the owner.
 * Notification can run code that deletes components, so the loops that send it walk copies and
 * recheck the live list.
 */
#include "classes/TComponent.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "bridge/QtApplication.h"
#include "classes/ClassesErrors.h"
#include "sysutils/SysUtilsText.h"

namespace Classes {
namespace {

// Component names are identifiers, so ASCII case folding is the whole story.
bool SameName(const AnsiString& a, const AnsiString& b) {
  if (a.Length() != b.Length()) return false;
  const char* pa = a.c_str();
  const char* pb = b.c_str();
  for (int i = 0; i < a.Length(); ++i)
    if (std::toupper(static_cast<unsigned char>(pa[i])) !=
        std::toupper(static_cast<unsigned char>(pb[i])))
      return false;
  return true;
}

AnsiString Text(const std::string& text) { return AnsiString(text.c_str()); }

}  // namespace

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  BeforeDestruction();
  // Notification may make the other side forget us, so walk a copy.
  const std::vector<TComponent*> notifies = m_FreeNotifies;
  for (auto it = notifies.rbegin(); it != notifies.rend(); ++it) {
    // A partner missing from the live list was dropped by an earlier notification and may already
    // be deleted, so its pointer must not be used.
    if (std::find(m_FreeNotifies.begin(), m_FreeNotifies.end(), *it) == m_FreeNotifies.end())
      continue;
    (*it)->ForgetFreeNotify(this);
    (*it)->Notification(this, opRemove);
  }
  m_FreeNotifies.clear();
  // A component freed by DestroyComponents has no owner by now and skips this; one deleted on its
  // own still has its owner send opRemove.
  if (m_Owner) m_Owner->RemoveComponent(this);
}

void TComponent::BeforeDestruction() {
  // The destructor calls this again after Free has run it; the flag makes the second call do
  // nothing.
  if (m_Ending) return;
  m_Ending = true;
  // Tokens expire before any teardown code runs, so an event path that checks its token sees the
  // end at once.
  m_Life.reset();
  Destroying();
  Dismantle();
}

void TComponent::Dismantle() { DestroyComponents(); }

void TComponent::Release() {
  // The token is captured beside the raw pointer because the component may be gone when the posted
  // call runs; the pointer is used only while the token lives.
  Vcl::PostToEventLoop([life = LifeToken(), this] {
    if (!life.expired()) Free();
  });
}

TComponent* TComponent::GetComponents(int index) const {
  if (index < 0 || index >= GetComponentCount()) throw EListError(ListIndexErrorText(index));
  return m_Components[static_cast<std::size_t>(index)];
}

int TComponent::GetComponentIndex() const {
  if (!m_Owner) return -1;
  const auto& list = m_Owner->m_Components;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
  if (name.IsEmpty()) return nullptr;
  for (TComponent* c : m_Components)
    if (SameName(c->m_Name, name)) return c;
  return nullptr;
}

void TComponent::SetName(const AnsiString& name) {
  if (name == m_Name) return;
  if (!name.IsEmpty() && !Sysutils::IsValidIdent(name))
    throw EComponentError(Text("'" + std::string(name.c_str()) + "' is not a valid component name"));
  if (m_Owner && !name.IsEmpty()) {
    // The search ignores case, so renaming Edit1 to EDIT1 finds this component itself, which is no
    // clash.
    TComponent* same = m_Owner->FindComponent(name);
    if (same && same != this)
      throw EComponentError(
          Text("A component named " + std::string(name.c_str()) + " already exists"));
  }
  m_Name = name;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent) return;
  // Checked before the old owner lets go, so a refused insertion leaves the component where it
  // was.
  if (!AComponent->m_Name.IsEmpty() && FindComponent(AComponent->m_Name))
    throw EComponentError(
        Text("A component named " + std::string(AComponent->m_Name.c_str()) + " already exists"));
  if (AComponent->m_Owner) AComponent->m_Owner->RemoveComponent(AComponent);
  Insert(AComponent);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->m_Owner != this) return;
  // Sent while the component is still in the list and its owner pointer is still set.
  Notification(AComponent, opRemove);
  Remove(AComponent);
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  if (std::find(m_FreeNotifies.begin(), m_FreeNotifies.end(), AComponent) == m_FreeNotifies.end())
    m_FreeNotifies.push_back(AComponent);
  // The link is stored on both sides, so whichever is destroyed first can find the other and clear
  // the pointer to itself.
  auto& other = AComponent->m_FreeNotifies;
  if (std::find(other.begin(), other.end(), this) == other.end()) other.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  ForgetFreeNotify(AComponent);
  AComponent->ForgetFreeNotify(this);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  // Both halves of the link go here, so neither side keeps a pointer to the removed component.
  if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
  // A handler may delete components; walk a copy and skip the ones gone.
  const std::vector<TComponent*> owned = m_Components;
  for (TComponent* c : owned)
    if (std::find(m_Components.begin(), m_Components.end(), c) != m_Components.end())
      c->Notification(AComponent, Operation);
}

void TComponent::Destroying() {
  // Stops the walk at a subtree that was marked earlier.
  if (m_State.Contains(csDestroying)) return;
  m_State << csDestroying;
  for (TComponent* c : m_Components) c->Destroying();
}

void TComponent::DestroyComponents() {
  // The list is read afresh each round because freeing one component may remove others from it.
  while (!m_Components.empty()) {
    TComponent* last = m_Components.back();
    // Unlinked before it is freed, so its destructor does not call back into this list.
    Remove(last);
    last->Free();
  }
}

void TComponent::Insert(TComponent* AComponent) {
  m_Components.push_back(AComponent);
  AComponent->m_Owner = this;
}

void TComponent::Remove(TComponent* AComponent) {
  m_Components.erase(std::remove(m_Components.begin(), m_Components.end(), AComponent),
                     m_Components.end());
  AComponent->m_Owner = nullptr;
}

void TComponent::ForgetFreeNotify(TComponent* AComponent) {
  m_FreeNotifies.erase(std::remove(m_FreeNotifies.begin(), m_FreeNotifies.end(), AComponent),
                       m_FreeNotifies.end());
}

}  // namespace Classes
