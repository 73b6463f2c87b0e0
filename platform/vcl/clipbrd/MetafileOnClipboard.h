#pragma once
// The layer's own: how a metafile goes onto the system clipboard.

namespace Graphics {
class TMetafile;
}

namespace Clipbrd {

// Replaces the contents with the metafile's file bytes under the MIME type
// "image/emf", the type the desktop's programs read an EMF picture as.
void PutMetafile(const Graphics::TMetafile& metafile);

}  // namespace Clipbrd
