#pragma once

namespace Classes {
class TStream;
}

namespace Controls {

// What a dock site's manager offers besides laying out its clients: its
// arrangement written to a stream and read back from one.
class IDockManager {
 public:
  virtual ~IDockManager() = default;
  virtual void SaveToStream(Classes::TStream* Stream) = 0;
  virtual void LoadFromStream(Classes::TStream* Stream) = 0;
};

}  // namespace Controls

using Controls::IDockManager;
