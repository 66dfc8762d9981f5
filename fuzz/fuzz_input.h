// Turns a fuzzer's bytes into the values the targets need: coordinates, Doubles (often the
// awkward ones), colours and choices.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/rtl/extended_bits.h"

// Hands out the input front to back through one cursor, so the same bytes and the same order of
// calls give the same values. The buffer is not copied and must outlive the object.
class FuzzInput {
public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return pos_ >= size_; }

  // Past the end this gives 0 and the cursor stays, so a value begun near the end is completed
  // with zeros; loops need Empty to stop.
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  // T must be trivially copyable, since its bytes are filled in memory order.
  template <class T> T Raw() {
    T v{};
    unsigned char bytes[sizeof(T)] = {};
    for (auto& b : bytes)
      b = Byte();
    std::memcpy(&v, bytes, sizeof v);
    return v;
  }

  // The count must be positive; one byte is read, so no result exceeds 255.
  int Choice(int count) { return Byte() % count; }

  // Mostly small or special values, sometimes any bit pattern at all.
  double Double() {
    static const double special[] = {0.0,
                                     -0.0,
                                     1.0,
                                     -1.0,
                                     0.5,
                                     2.5,
                                     -9,
                                     9,
                                     9.5,
                                     -8.5,
                                     1e-300,
                                     5e-324,
                                     -5e-324,
                                     1e300,
                                     -1e300,
                                     std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::signaling_NaN(),
                                     0x1p63,
                                     8e7,
                                     1e30,
                                     3.0000000000000013};
    switch (Choice(4)) {
    case 0:
      return special[Byte() % (sizeof special / sizeof special[0])];
    case 1:
      // Quarters from -32 to 31.75: the byte 0xFF is -1 and gives -0.25.
      return static_cast<std::int8_t>(Byte()) / 4.0;
    case 2:
      // Hundredths, from -327.68 to 327.67.
      return static_cast<std::int16_t>(Raw<std::uint16_t>()) * 0.01;
    default:
      return rtl::BitCast<double>(Raw<std::uint64_t>());
    }
  }

  // A 32-bit coordinate: mostly near a small surface, sometimes anywhere.
  std::int32_t Coordinate() {
    // A first byte divisible by 4 takes four more for the whole range; otherwise one more gives
    // -128 to 127.
    if (Choice(4) == 0) return Raw<std::int32_t>();
    return static_cast<std::int8_t>(Byte());
  }

private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};
