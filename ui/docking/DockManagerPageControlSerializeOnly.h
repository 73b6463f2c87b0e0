#pragma once
#include "Classes.h"
#include "ComCtrls.h"

namespace TUML {

// Writes the names of the controls docked in a page control into a stream
// and docks them again from one. Owned by its page control alone.
class TDockManagerPageControlSerializeOnly {
 public:
  explicit TDockManagerPageControlSerializeOnly(TPageControl* owner) : m_Owner(owner) {}
  virtual ~TDockManagerPageControlSerializeOnly() = default;

  // int32 page count, then per page the docked control's name (int32
  // length, bytes) and a visible byte; all integers little-endian.
  virtual void SaveToStream(TStream* Stream);
  // Floats every docked control out, then docks the named components of
  // the page control's form back in stream order. A name that is no window
  // control of the form is passed over; the stream's end stops the reading.
  virtual void LoadFromStream(TStream* Stream);

 private:
  TPageControl* m_Owner;
};

}  // namespace TUML
