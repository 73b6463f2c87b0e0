/*
 * Fills a test bitmap with white, and reads a bitmap back as strings, row 0 first and one
 * character per pixel.
 */
#include "PixelPicture.h"

std::vector<std::string> PixelRows(TBitmap& bitmap, const std::vector<TPixelKey>& keys) {
  std::vector<std::string> rows;
  TCanvas* canvas = bitmap.GetCanvas();
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      const TColor c = canvas->GetPixels(x, y);
      char letter = c == clWhite ? '.' : c == clBlack ? '#' : '?';
      // The search does not stop at a match: a key can replace '.' or '#', and of two keys with
      // one colour the later wins.
      for (const TPixelKey& key : keys)
        if (key.color == c) letter = key.letter;
      row += letter;
    }
    rows.push_back(row);
  }
  return rows;
}

void MakeWhite(TBitmap& bitmap, int width, int height) {
  bitmap.SetPixelFormat(pf32bit);
  bitmap.SetSize(width, height);
  bitmap.GetCanvas()->GetBrush()->SetColor(clWhite);
  bitmap.GetCanvas()->FillRect(TRect(0, 0, width, height));
}
