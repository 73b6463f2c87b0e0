/*
 * Records through an EMF device sized from the metafile when the canvas is built. The bytes reach
 * the metafile only in the destructor, so the metafile must outlive the canvas.
 */
#include "graphics/TMetafileCanvas.h"

#include "bridge/EmfDevice.h"
#include "bridge/QtText.h"
#include "graphics/TMetafile.h"

namespace Graphics {

TMetafileCanvas::TMetafileCanvas(TMetafile* AMetafile, void* ReferenceDevice)
    : TMetafileCanvas(AMetafile, ReferenceDevice, AnsiString(), AnsiString()) {}

TMetafileCanvas::TMetafileCanvas(TMetafile* AMetafile, void* ReferenceDevice,
                                 const AnsiString& CreatedBy, const AnsiString& Description)
    : m_Metafile(AMetafile), m_CreatedBy(CreatedBy), m_Description(Description) {
  SetDevice(std::make_unique<Vcl::TEmfDevice>(
      TSize(AMetafile->GetWidth(), AMetafile->GetHeight()), Vcl::ToQString(CreatedBy),
      Vcl::ToQString(Description)));
}

TMetafileCanvas::~TMetafileCanvas() {
  // The base class is destroyed after this body, so the device can still be finished here.
  auto* device = static_cast<Vcl::TEmfDevice*>(GetDevice());
  m_Metafile->SetRecording(device->Finish(), m_CreatedBy, m_Description);
}

}  // namespace Graphics
