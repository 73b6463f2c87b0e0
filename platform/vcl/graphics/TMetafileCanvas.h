#pragma once
#include "graphics/TCanvas.h"
#include "system/AnsiString.h"

namespace Graphics {

class TMetafile;

// Records what is drawn on it into a metafile of the metafile's Width and
// Height; the recording is stored in the metafile when the canvas is
// destroyed. ReferenceDevice is accepted for the VCL's signature; the
// recording always uses libEMF's reference device.
class TMetafileCanvas : public TCanvas {
 public:
  TMetafileCanvas(TMetafile* AMetafile, void* ReferenceDevice);
  TMetafileCanvas(TMetafile* AMetafile, void* ReferenceDevice, const AnsiString& CreatedBy,
                  const AnsiString& Description);
  ~TMetafileCanvas() override;

 private:
  TMetafile* m_Metafile;
  AnsiString m_CreatedBy;
  AnsiString m_Description;
};

}  // namespace Graphics

using Graphics::TMetafileCanvas;
