/*
 * Answers a data request by letting the format's handler fill a fresh CZelDropData, which reaches
 * the caller only once the handler has returned normally.
 */
#include "base/dragdrop/ZelDnDGetEvent.h"

#include "base/dragdrop/DropTypes.h"

void CZelDnDGetEvent::DoEvent(void* key, std::uint32_t format, std::unique_ptr<CZelDropData>* data) {
  if (!data) return;
  // Reset before the format check, so that an earlier request's data cannot pass for this one's.
  data->reset();
  if (format != CF_TEXT && format != CF_HDROP) return;
  try {
    auto built = std::make_unique<CZelDropData>();
    built->format = format;
    if (format == CF_TEXT)
      OnDropText(key, built->text);
    else
      OnDropHDrop(key, built->files);
    *data = std::move(built);
  } catch (...) {
    // No data: the drop gets nothing.
  }
}

void CZelDnDGetEvent::OnDropText(void*, zelstr::CZelStr&) {}

void CZelDnDGetEvent::OnDropHDrop(void*, std::vector<zelstr::CZelStr>&) {}
