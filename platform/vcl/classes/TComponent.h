#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "classes/TPersistent.h"
#include "system/AnsiString.h"
#include "system/SysSet.h"

namespace Classes {

enum TOperation { opInsert, opRemove };
enum TComponentStateEnum { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = Set<TComponentStateEnum, csLoading, csDesigning>;

// A named object owned by another: the owner deletes its components with
// itself, and components that asked for it (FreeNotification) hear when one
// goes away through Notification.
//
// Its end runs in two phases, as in the VCL. BeforeDestruction, while the
// object is whole: it stops the component's events, marks it csDestroying
// and takes it apart (Dismantle: a form's OnDestroy, child controls, owned
// components). Then the destructors. Free, the owner, a parent control and
// Release run both on the whole object. A plain delete runs the first phase
// from the layer's own destructors, after a derived class's members are
// gone: a class whose handlers use its own members is ended by Free, or its
// destructor calls BeforeDestruction first.
class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  void BeforeDestruction() final;
  // Frees the component once the current event is over; nothing when it
  // is freed before that.
  void Release();
  // Expires when the component starts to end: an event path checks it after
  // each handler, which may have freed the component.
  std::weak_ptr<const void> LifeToken() const { return m_Life; }

  TComponent* GetOwner() const { return m_Owner; }
  int GetComponentCount() const { return static_cast<int>(m_Components.size()); }
  // 0-based; an index out of range throws EListError.
  TComponent* GetComponents(int index) const;
  // Position among the owner's components; -1 without an owner.
  int GetComponentIndex() const;
  // Case-insensitive search among the components this one owns; null when none.
  TComponent* FindComponent(const AnsiString& name) const;

  AnsiString GetName() const { return m_Name; }
  // A name is empty or an identifier unique (ignoring case) among the
  // owner's components; otherwise EComponentError.
  virtual void SetName(const AnsiString& name);
  // Pointer-sized, as the VCL's: a form may keep an object's address there.
  std::intptr_t GetTag() const { return m_Tag; }
  void SetTag(std::intptr_t tag) { m_Tag = tag; }
  TComponentState GetComponentState() const { return m_State; }

  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Asks to hear, through Notification(AComponent, opRemove), when AComponent
  // is destroyed; mutual, so either side may go first.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);
  // Frees the owned components, the last first.
  void DestroyComponents();

 protected:
  // Tells of components inserted into or removed from this owner, and of the
  // destruction of components this one asked FreeNotification of. The base
  // passes it on to every owned component.
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  // The part of BeforeDestruction a class adds to: it runs once, while the
  // object is whole. The base frees the owned components.
  virtual void Dismantle();
  // Marks this component and its owned ones as being destroyed.
  void Destroying();

 private:
  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);
  void ForgetFreeNotify(TComponent* AComponent);

  TComponent* m_Owner = nullptr;
  std::vector<TComponent*> m_Components;
  std::vector<TComponent*> m_FreeNotifies;
  AnsiString m_Name;
  std::intptr_t m_Tag = 0;
  TComponentState m_State;
  bool m_Ending = false;
  std::shared_ptr<const void> m_Life = std::make_shared<int>(0);
};

}  // namespace Classes

using Classes::csDestroying;
using Classes::opInsert;
using Classes::opRemove;
using Classes::TComponent;
using Classes::TComponentState;
using Classes::TOperation;
