#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "base/dragdrop/DropTargetNotify.h"
#include "base/string/ZelStr.h"

class QWidget;

// Turns drop-target messages into calls of its handlers, which a derived
// class overrides (they do nothing here). One object may serve several
// windows, told apart by the key the program passes, usually the window.
class CZelDnDDropEvent {
 public:
  virtual ~CZelDnDDropEvent() = default;

  // Dispatches one message, its event code and block as they came. Nothing
  // that a handler throws leaves here.
  void DoEvent(void* key, std::uint32_t eventCode, _IDROPTARGET_NOTIFY* notify);

 protected:
  // The handlers of enter and over set notify->dwEffect to what they
  // accept; its value stays for the events that follow.
  virtual void OnDragEnter(void* key, _IDROPTARGET_NOTIFY* notify);
  // windowUnderCursor: the innermost window at the cursor (null when none
  // of ours); format: the one chosen at this key's enter, 0 without one.
  virtual void OnDragOver(void* key, _IDROPTARGET_NOTIFY* notify, QWidget* windowUnderCursor,
                          std::uint32_t format);
  // Also a drop without data in a format of the target.
  virtual void OnDragLeave(void* key, _IDROPTARGET_NOTIFY* notify);
  virtual void OnDropText(void* key, const char* text);
  // Full paths in the order of the drop, names that could not be read left
  // out.
  virtual void OnDropHDrop(void* key, const std::vector<zelstr::CZelStr>& files);

 private:
  void Dispatch(void* key, std::uint32_t eventCode, _IDROPTARGET_NOTIFY* notify);
  void Drop(void* key, _IDROPTARGET_NOTIFY* notify);

  // The format chosen at enter, per key, until leave or drop.
  std::map<void*, std::uint32_t> m_Formats;
};
