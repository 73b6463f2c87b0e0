/*
 * Copies the canvas's mapping at the start and writes it back at the end, so the canvas must
 * outlive the session.
 */
#include "graphics/TPaintSession.h"

#include "bridge/CanvasDevice.h"
#include "graphics/TCanvas.h"
#include "graphics/TRegion.h"

namespace Graphics {

TPaintSession::TPaintSession(TCanvas& canvas, const TRect* update)
    : m_Canvas(canvas), m_Mapping(*canvas.GetMapping()), m_Clipped(update != nullptr) {
  if (update) canvas.SetClipRect(*update);
}

TPaintSession::TPaintSession(TCanvas& canvas, const TRegion& update)
    : m_Canvas(canvas), m_Mapping(*canvas.GetMapping()), m_Clipped(true) {
  canvas.SetClipRegion(update);
}

TPaintSession::~TPaintSession() {
  *m_Canvas.GetMapping() = m_Mapping;
  Vcl::TCanvasDevice* device = m_Canvas.GetDevice();
  if (!device) return;
  // Without an update area the session set no clip, so an existing one stays.
  if (m_Clipped) device->SetClipRegion(nullptr);
  device->Release();
}

}  // namespace Graphics
