#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "classes/Types.h"

namespace Graphics {
class TCanvas;
}

namespace TUML {

class CDrawObject;
class CUmlScreenModel;

// Where each object of a screen paints (its painted parts and their
// bounds), measured once and then kept for as long as it hears of every
// object that changes, as a drag knows what it moves: a painting of a few
// small parts asks for the objects near them through a grid of buckets
// instead of measuring them all. Whoever changes objects without telling
// it must Clear it.
class CPaintBoundsIndex {
 public:
  void Clear();
  // These objects are measured anew before the next answer.
  void Changed(const std::vector<const CDrawObject*>& objs);
  // The screen's indices of the objects whose painting may meet one of the
  // areas (all that do, maybe a few more), largest first: back to front.
  // All are measured anew first when the screen's objects, the canvas, its
  // scale or the zoom are other than when last measured.
  void Near(const CUmlScreenModel& screen, Graphics::TCanvas* canvas, int zoom, const std::vector<TRect>& areas,
            std::vector<int>& out);

 private:
  struct CCells {
    int left = 0, top = 0, right = -1, bottom = -1;  // none
    bool big = false;
  };
  struct CKey {
    const Graphics::TCanvas* canvas = nullptr;
    int zoom = 0, dpi = 0, mode = 0, ppi = 0;
    TSize window, viewport;
    bool operator==(const CKey& o) const {
      return canvas == o.canvas && zoom == o.zoom && dpi == o.dpi && mode == o.mode && ppi == o.ppi &&
             window == o.window && viewport == o.viewport;
    }
  };
  static CKey KeyOf(const CUmlScreenModel& screen, Graphics::TCanvas* canvas, int zoom);
  bool Current(const CUmlScreenModel& screen, const CKey& key) const;
  void Build(const CUmlScreenModel& screen, Graphics::TCanvas* canvas, const CKey& key);
  void Measure(int index, Graphics::TCanvas* canvas, int zoom);
  CCells CellsOf(const TRect& r) const;
  void Put(int index);
  void Take(int index);

  bool valid_ = false;
  CKey key_;
  std::vector<CDrawObject*> objects_;
  std::unordered_map<const CDrawObject*, int> indexOf_;
  std::vector<TRect> bounds_;
  std::vector<std::vector<TRect>> parts_;
  std::vector<CCells> cells_;
  std::vector<const CDrawObject*> changed_;
  // The grid: columns x rows buckets of cell units from origin; an object
  // over very many buckets is asked always.
  long long originX_ = 0, originY_ = 0, cellW_ = 1, cellH_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<std::vector<int>> buckets_;
  std::vector<int> big_;
  std::vector<std::uint32_t> seen_;
  std::uint32_t asked_ = 0;
};

}  // namespace TUML
