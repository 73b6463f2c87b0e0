#include "base/string/ZelStrBase.h"

namespace zelstr {

namespace {

// Created on first use and never freed.
template <typename T>
CZelStrRefCntTC<T>* SharedEmptyBuffer() {
  static CZelStrRefCntTC<T>* const empty = CZelStrRefCntTC<T>::CreatePermanent();
  return empty;
}

}  // namespace

template <>
CZelStrRefCntTC<char>* CZelStrBase<char>::GetEmptyBuffer() {
  return SharedEmptyBuffer<char>();
}

template <>
CZelStrRefCntTC<wchar_t>* CZelStrBase<wchar_t>::GetEmptyBuffer() {
  return SharedEmptyBuffer<wchar_t>();
}

}  // namespace zelstr
