#pragma once
#include "controls/ControlTypes.h"

namespace zel {
namespace bcb {

// Shows a cursor over the whole program for the life of the object (the
// hourglass while a document is saved or loaded) and puts the one before
// back, also when the scope is left by an exception.
class CMouseCursor {
 public:
  explicit CMouseCursor(Controls::TCursor cursor);
  CMouseCursor(const CMouseCursor&) = delete;
  CMouseCursor& operator=(const CMouseCursor&) = delete;
  ~CMouseCursor();

 private:
  bool _active;
  Controls::TCursor _saved;
};

}  // namespace bcb
}  // namespace zel
