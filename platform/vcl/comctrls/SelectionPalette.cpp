/*
 * Recolours an item view through its palette: the rows' background, the selection colours and, on
 * request, a selection that blends into the rows.
 */
#include "comctrls/SelectionPalette.h"

#include <QtWidgets/QAbstractItemView>

#include "bridge/QtGraphics.h"

namespace Comctrls {

void ApplySelectionPalette(QAbstractItemView* view, Graphics::TColor color, bool hide) {
  if (!view) return;
  QPalette palette = view->palette();
  palette.setColor(QPalette::Base, Vcl::ToQColor(color));
  palette.setColor(QPalette::Highlight, Vcl::ToQColor(Graphics::clHighlight));
  palette.setColor(QPalette::HighlightedText, Vcl::ToQColor(Graphics::clHighlightText));
  if (hide) {
    // Inactive selected rows borrow the active base and text colours, so they look unselected.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Active, QPalette::Text));
  }
  view->setPalette(palette);
}

}  // namespace Comctrls
