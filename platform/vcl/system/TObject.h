#pragma once

namespace System {

// Root of the VCL classes: polymorphic, deleted through a base pointer.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // Runs while the object is still whole, just before its destructors.
  virtual void BeforeDestruction() {}
  // Ends the object: BeforeDestruction on the whole object, then delete.
  void Free() {
    BeforeDestruction();
    delete this;
  }
};

}  // namespace System

using System::TObject;
