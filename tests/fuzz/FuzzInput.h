// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstring>

// Reads a fuzzer's bytes as numbers and texts, front to back; whatever is missing reads as zero.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  template <class T>
  T Take() {
    T value{};
    const std::size_t n = std::min(sizeof(T), size_);
    std::memcpy(&value, data_, n);
    data_ += n;
    size_ -= n;
    return value;
  }

  // The rest as UTF-8 texts separated by line feeds, at least `count` of them.
  QStringList Texts(int count) {
    QStringList texts = QString::fromUtf8(reinterpret_cast<const char*>(data_), qsizetype(size_)).split('\n');
    while (texts.size() < count) texts << QString();
    return texts;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// A failed property: abort, so that the fuzzer keeps the input.
#define FUZZ_CHECK(condition)           \
  do {                                  \
    if (!(condition)) __builtin_trap(); \
  } while (0)
