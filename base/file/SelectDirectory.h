#pragma once
#include "base/string/ZelStr.h"

// The modal folder chooser. It runs through the VCL layer's folder dialog,
// which tests answer through the layer's modal hook.
class CSelectDirectory {
 public:
  CSelectDirectory() = default;
  virtual ~CSelectDirectory() = default;

  // owner is the owner window's handle (may be null), initial the folder to
  // preselect (null for none). True when the user confirmed a choice; the
  // selected folder is then its path, or empty when the choice has no
  // file-system path.
  bool Open(void* owner, const char* title, const char* initial);
  zelstr::CZelStr GetSelectedFolder() const { return m_sSelectedFolder; }

  // The chosen folder, or the empty string when the user cancelled.
  static zelstr::CZelStr DirectOpen(void* owner, const char* title, const char* initial);

 private:
  zelstr::CZelStr m_sSelectedFolder;
  zelstr::CZelStr m_sInitialFolder;
};
