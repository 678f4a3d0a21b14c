#pragma once
// A 1-based list with an unused slot 0 that reads as the element's default
// (0 or empty text). Every access is checked: an index outside 0..Count()
// raises Subscript out of range (9).
#include <vector>

#include "runtime/RuntimeFailure.h"

namespace rt {

template <class T>
class List1 {
 public:
  List1() : items_(1) {}

  long Count() const { return static_cast<long>(items_.size()) - 1; }
  bool Empty() const { return Count() == 0; }

  // Appends and returns the new element's index.
  long Add(T value) {
    items_.push_back(std::move(value));
    return Count();
  }

  T& operator[](long i) { return items_[Check(i)]; }
  const T& operator[](long i) const { return items_[Check(i)]; }
  T& at(long i) { return items_[Check(i)]; }
  const T& at(long i) const { return items_[Check(i)]; }

  // Back to slot 0 only.
  void Clear() { items_.assign(1, T{}); }

  // Sets the count, keeping the elements that remain (new ones are default).
  void Resize(long count) { items_.resize(static_cast<size_t>(count < 0 ? 0 : count) + 1); }

  // Removes element i, moving the later ones down.
  void RemoveAt(long i) {
    if (i < 1) Fail(kSubscriptOutOfRange);
    items_.erase(items_.begin() + Check(i));
  }

  // Iteration over elements 1..Count().
  auto begin() { return items_.begin() + 1; }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin() + 1; }
  auto end() const { return items_.end(); }

 private:
  size_t Check(long i) const {
    if (i < 0 || i > Count()) Fail(kSubscriptOutOfRange);
    return static_cast<size_t>(i);
  }
  std::vector<T> items_;
};

}  // namespace rt
