/*
 * Draws the twelve 16 by 16 pictures of the class dialog in code and collects them in an image
 * list. CreateEditClassImages gives each drawing function a fresh bitmap filled with the mask
 * colour, and whatever the function leaves unpainted becomes transparent. Creating a list does not
 * publish it: SetEditClassImages has to be called before EditClassImages answers anything but
 * null.
 */
#include "forms/dialogs/EditClassImages.h"

#include <cstddef>
#include <iterator>

#include "Graphics.h"
#include "ImgList.h"

namespace TUML {

namespace {
// Only borrowed: nothing here deletes the list, so whoever sets it must keep it alive, or set null
// again, while it can still be asked for.
Imglist::TCustomImageList* g_editClassImages = nullptr;
}  // namespace

namespace editclasspictures {

constexpr int kSize = 16;
// The mask: no picture uses it.
constexpr TColor kMask = clFuchsia;

// Sets the whole pen and brush state, not just the colours. Private relies on this to get a solid
// brush again after drawing with a clear one.
void Fill(TCanvas& c, TColor pen, TColor brush) {
  c.GetPen()->SetColor(pen);
  c.GetPen()->SetWidth(1);
  c.GetBrush()->SetColor(brush);
  c.GetBrush()->SetStyle(bsSolid);
}

// Polygon takes the index of the last point, as the VCL's does.
template <std::size_t N>
void Shape(TCanvas& c, const TPoint (&points)[N]) {
  // The four points of the diamond in Protected pass 3.
  c.Polygon(points, static_cast<int>(N) - 1);
}

// LineTo leaves out the end pixel: a line from x 5 to 11 paints 5 to 10.
void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// A member: a coloured block with a light edge, as class boxes draw them.
void Member(TCanvas& c, TColor dark, TColor light) {
  Fill(c, dark, light);
  c.Rectangle(2, 4, 14, 12);
  c.GetPen()->SetColor(dark);
  // Rectangle also stops short of its right and bottom edges, so the lower border lies on row 11.
  // This line on row 10 makes that edge two pixels thick.
  Line(c, 3, 10, 13, 10);
}

void Operation(TCanvas& c) {
  Member(c, TColor(0x800080), TColor(0xF0B0F0));
  // The parentheses of a call.
  Fill(c, TColor(0x800080), TColor(0x800080));
  Line(c, 6, 5, 5, 7);
  Line(c, 5, 7, 6, 9);
  Line(c, 10, 5, 11, 7);
  Line(c, 11, 7, 10, 9);
}

void Attribute(TCanvas& c) {
  Member(c, TColor(0x808000), TColor(0xF0F0A0));
  Fill(c, TColor(0x808000), TColor(0x808000));
  c.Rectangle(6, 6, 10, 9);
}

void Typedef(TCanvas& c) {
  Member(c, TColor(0x008000), TColor(0xB0F0B0));
  // A T for type.
  Fill(c, TColor(0x006000), TColor(0x006000));
  Line(c, 5, 5, 11, 5);
  Line(c, 8, 5, 8, 10);
}

void Public(TCanvas& c) {
  Fill(c, TColor(0x008000), TColor(0x40C040));
  c.Ellipse(2, 2, 14, 14);
  Fill(c, clWhite, clWhite);
  Line(c, 5, 8, 11, 8);
  Line(c, 8, 5, 8, 11);
}

void Protected(TCanvas& c) {
  Fill(c, TColor(0x0080A0), TColor(0x40D0F0));
  const TPoint diamond[] = {TPoint(8, 1), TPoint(15, 8), TPoint(8, 15), TPoint(1, 8)};
  Shape(c, diamond);
  Fill(c, TColor(0x004060), TColor(0x004060));
  Line(c, 6, 6, 6, 11);
  Line(c, 9, 6, 9, 11);
  Line(c, 5, 7, 11, 7);
  Line(c, 4, 9, 10, 9);
}

void Private(TCanvas& c) {
  // A padlock.
  Fill(c, TColor(0x000080), TColor(0x4040E0));
  c.Rectangle(3, 7, 13, 15);
  // The clear brush draws the shackle as an outline only, so its inside keeps the mask colour and
  // turns transparent.
  c.GetBrush()->SetStyle(bsClear);
  c.Rectangle(5, 2, 11, 8);
  Fill(c, clWhite, clWhite);
  Line(c, 8, 9, 8, 13);
}

void Package(TCanvas& c) {
  // A folder with its tab, as packages are drawn.
  Fill(c, TColor(0x804000), TColor(0xE0A060));
  c.Rectangle(1, 3, 7, 6);
  c.Rectangle(1, 5, 15, 14);
}

void Delete(TCanvas& c) {
  Fill(c, TColor(0x0000C0), TColor(0x0000C0));
  // Has to follow Fill, which sets the width back to 1.
  c.GetPen()->SetWidth(2);
  Line(c, 3, 3, 13, 13);
  Line(c, 13, 3, 3, 13);
}

void Modify(TCanvas& c) {
  // A pencil on a sheet.
  Fill(c, TColor(0x808080), clWhite);
  c.Rectangle(1, 1, 11, 15);
  Fill(c, TColor(0x004080), TColor(0x00C0FF));
  const TPoint pencil[] = {TPoint(13, 2), TPoint(15, 4), TPoint(7, 12), TPoint(5, 12), TPoint(5, 10)};
  Shape(c, pencil);
}

void Clone(TCanvas& c) {
  Fill(c, TColor(0x606060), TColor(0xE0E0E0));
  c.Rectangle(1, 1, 10, 11);
  Fill(c, TColor(0x404040), clWhite);
  // Painted last so that the front sheet covers the lower right part of the one behind it.
  c.Rectangle(6, 5, 15, 15);
}

void Arrow(TCanvas& c, bool down) {
  Fill(c, TColor(0x800000), TColor(0xE08040));
  // The two directions mirror each other: each pair of values adds up to 15 (14 and 1, 8 and 7, 2
  // and 13), so up is 15 minus down.
  const int tip = down ? 14 : 1;
  const int base = down ? 8 : 7;
  const int tail = down ? 2 : 13;
  const TPoint arrow[] = {TPoint(8, tip),  TPoint(14, base), TPoint(10, base), TPoint(10, tail),
                          TPoint(6, tail), TPoint(6, base),  TPoint(2, base)};
  Shape(c, arrow);
}

void Down(TCanvas& c) { Arrow(c, true); }
void Up(TCanvas& c) { Arrow(c, false); }

// The position here is the image index, so a picture inserted in the middle shifts the numbers in
// the action table of EditClass.cpp; new ones belong at the end.
void (*const kPictures[])(TCanvas&) = {Operation, Attribute, Typedef, Public, Protected, Private,
                                       Package,   Delete,    Modify,  Clone,  Down,      Up};

}  // namespace editclasspictures

Imglist::TImageList* CreateEditClassImages(Classes::TComponent* owner) {
  using editclasspictures::kMask;
  using editclasspictures::kSize;
  auto* images = new Imglist::TImageList(owner);
  images->SetName("iglEditClass");
  images->SetWidth(kSize);
  images->SetHeight(kSize);
  for (auto draw : editclasspictures::kPictures) {
    TBitmap bitmap;
    bitmap.SetSize(kSize, kSize);
    TCanvas& canvas = *bitmap.GetCanvas();
    canvas.GetBrush()->SetColor(kMask);
    canvas.GetBrush()->SetStyle(bsSolid);
    // The ground must be filled before drawing, since AddMasked makes exactly this colour
    // transparent.
    canvas.FillRect(TRect(0, 0, kSize, kSize));
    draw(canvas);
    // The list copies the pixels, so the bitmap may end with each pass of the loop.
    images->AddMasked(&bitmap, kMask);
  }
  return images;
}

Imglist::TCustomImageList* EditClassImages() { return g_editClassImages; }

void SetEditClassImages(Imglist::TCustomImageList* images) { g_editClassImages = images; }

}  // namespace TUML
