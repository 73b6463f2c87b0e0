#pragma once

namespace zel {
namespace bcb {

// A begin-update bracket over whatever has BeginUpdate and EndUpdate (a null
// target is allowed): the destructor ends every begin still open, also when
// the scope is left by an exception.
template <class T>
class CRedrawController {
 public:
  // With beginLater false the bracket begins at once.
  CRedrawController(T target, bool beginLater) : _target(target) {
    if (!beginLater) BeginUpdate();
  }
  CRedrawController(const CRedrawController&) = delete;
  CRedrawController& operator=(const CRedrawController&) = delete;
  ~CRedrawController() {
    while (_count > 0) EndUpdate();
  }

  void BeginUpdate() {
    if (_target) _target->BeginUpdate();
    ++_count;
  }
  // Ends only what was begun.
  void EndUpdate() {
    if (_count <= 0) return;
    if (_target) _target->EndUpdate();
    --_count;
  }

 private:
  T _target;
  int _count = 0;
};

}  // namespace bcb
}  // namespace zel
