/*
 * Reads a bitmap back as rows of characters, so a test can compare painted pixels with text, and
 * gives it a white ground to paint on beforehand.
 */
#pragma once
#include <string>
#include <vector>

#include "Graphics.h"

// One character a pixel: '#' black, 'r' red, 'g' green, 'y' yellow, '.' white, '?' anything else.
inline std::vector<std::string> Picture(TBitmap& bitmap) {
  // Built from the top row down, so rows[y][x] is the pixel at (x, y).
  std::vector<std::string> rows;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      const TColor c = bitmap.GetCanvas()->GetPixels(x, y);
      row += c == clBlack ? '#' : c == clRed ? 'r' : c == clGreen ? 'g' : c == clYellow ? 'y' : c == clWhite ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

inline void White(TBitmap& bitmap, int width, int height) {
  bitmap.SetSize(width, height);
  bitmap.GetCanvas()->GetBrush()->SetColor(clWhite);
  bitmap.GetCanvas()->FillRect(TRect(0, 0, width, height));
}
