#pragma once

namespace zel {

// Objects that copy themselves polymorphically (every command is one).
class CCloneable {
 public:
  CCloneable() = default;
  CCloneable(const CCloneable&) = default;
  CCloneable& operator=(const CCloneable&) = default;
  virtual ~CCloneable();

  // A new heap copy made by the most derived class's copy constructor; the
  // caller owns it.
  virtual CCloneable* Clone() const = 0;
};

}  // namespace zel
