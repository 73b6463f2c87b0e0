#include "base/string/ZelStrBase.h"

namespace zelstr {

namespace {

// Created on first use, keeps a reference of its own and is never freed.
template <typename T>
CZelStrRefCntTC<T>* SharedEmptyBuffer() {
  static CZelStrRefCntTC<T>* const empty = CZelStrRefCntTC<T>::Create(nullptr, 0, 0);
  empty->AddRef();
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
