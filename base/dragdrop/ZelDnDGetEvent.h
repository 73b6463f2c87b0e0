#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/dragdrop/ZelDropData.h"
#include "base/string/ZelStr.h"

// The data-request message: a drag started here needs its data in a
// format. The program passes both to its CZelDnDGetEvent, which leaves the
// data in *data, or null when it has none.
using TDataRequestMessage = std::function<void(std::uint32_t format, std::unique_ptr<CZelDropData>* data)>;

// Turns data-request messages into calls of its handlers, which a derived
// class overrides to fill in the data (they leave it empty here).
class CZelDnDGetEvent {
 public:
  virtual ~CZelDnDGetEvent() = default;

  // Builds the data of a text (CF_TEXT) or file names (CF_HDROP) request;
  // any other format, or a handler that throws, leaves *data null.
  void DoEvent(void* key, std::uint32_t format, std::unique_ptr<CZelDropData>* data);

 protected:
  virtual void OnDropText(void* key, zelstr::CZelStr& text);
  virtual void OnDropHDrop(void* key, std::vector<zelstr::CZelStr>& files);
};
