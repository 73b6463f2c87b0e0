#pragma once

namespace System {

// Root of the VCL classes: polymorphic, deleted through a base pointer.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

}  // namespace System

using System::TObject;
