/*
 * Keeps pointers to draw objects in a gap buffer: indexes run from 0 to size() - 1 without a
 * break, while the array behind them has a hole. Slot turns an index into a place in the array by
 * skipping the hole, and the iterators read through it too. insert and erase first bring the hole
 * to the position at hand, then shorten or lengthen it by one. The objects are not owned: erasing
 * an entry deletes nothing.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace TUML {

class CDrawObject;

// A screen's objects, front-most first, in one array with a gap where the
// last insertion or removal took place. A paste inserts its objects one
// behind the other, each at the gap, instead of moving all those in front
// of it each time; emptying a screen from either end moves the gap once.
class CZOrderList {
  // Holds the list and an index instead of an address, so it stays usable when Widen swaps the
  // array. It names a position, not an object: after an insertion in front of it, it reads a
  // different one.
  template <class List, class Ref>
  class Iter {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = CDrawObject*;
    using difference_type = std::ptrdiff_t;
    using pointer = std::remove_reference_t<Ref>*;
    using reference = Ref;

    Iter() = default;
    Iter(List* list, difference_type i) : list_(list), i_(i) {}
    // An iterator of a list converts to one that reads it only.
    template <class L, class R, class = std::enable_if_t<std::is_convertible_v<L*, List*>>>
    Iter(const Iter<L, R>& other) : list_(other.list_), i_(other.i_) {}

    reference operator*() const { return (*list_)[static_cast<std::size_t>(i_)]; }
    reference operator[](difference_type n) const { return *(*this + n); }
    Iter& operator++() { return *this += 1; }
    Iter& operator--() { return *this -= 1; }
    Iter operator++(int) {
      Iter was = *this;
      ++i_;
      return was;
    }
    Iter operator--(int) {
      Iter was = *this;
      --i_;
      return was;
    }
    Iter& operator+=(difference_type n) {
      i_ += n;
      return *this;
    }
    Iter& operator-=(difference_type n) { return *this += -n; }
    friend Iter operator+(Iter it, difference_type n) { return it += n; }
    friend Iter operator+(difference_type n, Iter it) { return it += n; }
    friend Iter operator-(Iter it, difference_type n) { return it -= n; }
    friend difference_type operator-(const Iter& a, const Iter& b) { return a.i_ - b.i_; }
    friend bool operator==(const Iter& a, const Iter& b) { return a.i_ == b.i_; }
    friend bool operator!=(const Iter& a, const Iter& b) { return a.i_ != b.i_; }
    friend bool operator<(const Iter& a, const Iter& b) { return a.i_ < b.i_; }
    friend bool operator>(const Iter& a, const Iter& b) { return a.i_ > b.i_; }
    friend bool operator<=(const Iter& a, const Iter& b) { return a.i_ <= b.i_; }
    friend bool operator>=(const Iter& a, const Iter& b) { return a.i_ >= b.i_; }

   private:
    template <class, class>
    friend class Iter;
    friend class CZOrderList;
    List* list_ = nullptr;
    difference_type i_ = 0;
  };

 public:
  using value_type = CDrawObject*;
  using iterator = Iter<CZOrderList, CDrawObject*&>;
  using const_iterator = Iter<const CZOrderList, CDrawObject* const&>;

  std::size_t size() const { return slots_.size() - gapLength_; }
  bool empty() const { return size() == 0; }
  CDrawObject*& operator[](std::size_t i) { return slots_[Slot(i)]; }
  CDrawObject* const& operator[](std::size_t i) const { return slots_[Slot(i)]; }
  CDrawObject* at(std::size_t i) const {
    if (i >= size()) throw std::out_of_range("CZOrderList::at");
    return (*this)[i];
  }
  // Needs a list that is not empty, as size() - 1 would wrap around.
  CDrawObject*& back() { return (*this)[size() - 1]; }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, Distance(size())); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, Distance(size())); }

  // The new object takes the index of pos; the old one there and those behind it count one higher.
  // The gap then starts right behind the new object, so an insertion at the next index moves
  // nothing.
  iterator insert(const_iterator pos, CDrawObject* obj) {
    const auto i = static_cast<std::size_t>(pos.i_);
    if (gapLength_ == 0) {
      Widen(i);
    } else {
      MoveGap(i);
    }
    slots_[gapStart_++] = obj;
    --gapLength_;
    return iterator(this, pos.i_);
  }
  void push_back(CDrawObject* obj) { insert(end(), obj); }
  // pos must not be end(). With the gap moved in front of it, the object's slot is the first one
  // behind the gap, and lengthening the gap by one swallows it. The returned index is the same and
  // so names the next object.
  iterator erase(const_iterator pos) {
    MoveGap(static_cast<std::size_t>(pos.i_));
    ++gapLength_;
    return iterator(this, pos.i_);
  }

 private:
  static std::ptrdiff_t Distance(std::size_t n) { return static_cast<std::ptrdiff_t>(n); }
  // With gapStart_ 2 and gapLength_ 3, index 1 is slot 1 and index 2 is slot 5.
  std::size_t Slot(std::size_t i) const { return i < gapStart_ ? i : i + gapLength_; }

  // Moves just the objects between the old and the new gap. From gapStart_ 4 to 2 with a gap of 3,
  // slots 2 and 3 go to 5 and 6, from the back because source and target may overlap.
  void MoveGap(std::size_t at) {
    const auto first = slots_.begin();
    const auto end = Distance(gapStart_ + gapLength_);
    if (at < gapStart_)
      std::move_backward(first + Distance(at), first + Distance(gapStart_), first + end);
    else if (at > gapStart_)
      std::move(first + end, first + Distance(at + gapLength_), first + Distance(gapStart_));
    gapStart_ = at;
  }

  // Only when the gap is closed: a new array, its gap at i as large as the
  // objects listed, at least 16.
  void Widen(std::size_t i) {
    // With 20 objects and i at 5 the new array has 40 slots: 0 to 4 stay in place, 5 to 19 go to
    // 25 to 39.
    const std::size_t n = size();
    const std::size_t gap = std::max<std::size_t>(16, n);
    std::vector<CDrawObject*> wider(n + gap);
    const auto first = slots_.begin();
    std::copy(first, first + Distance(i), wider.begin());
    std::copy(first + Distance(i), slots_.end(), wider.begin() + Distance(i + gap));
    slots_.swap(wider);
    gapStart_ = i;
    gapLength_ = gap;
  }

  std::vector<CDrawObject*> slots_;
  std::size_t gapStart_ = 0;
  std::size_t gapLength_ = 0;
};

}  // namespace TUML
