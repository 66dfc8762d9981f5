// Runs one operation of the extended format on the software and on the hardware implementation
// and says whether both give the same bits, or the same error. Shared by the differential test
// and its fuzz target.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/rtl/hardware_extended.h"
#include "platform/rtl/soft_extended.h"

namespace differential {

enum class Op {
  Add,
  Subtract,
  Multiply,
  Divide,
  Negate,
  Equal,
  Less,
  LessEqual,
  Greater,
  GreaterEqual,
  ToDouble,
  Round,
  FromDouble, // operand a's significand as a Double's bits
  FromInt32,  // operand a's significand, low half
  FromInt64,  // operand a's significand
  FromBits,   // the ten bytes as they are
  Count
};

inline const char* OpName(Op op) {
  static const char* const names[] = {
      "+", "-",  "*",        "/",     "negate",      "==",         "<",          "<=",
      ">", ">=", "ToDouble", "Round", "from Double", "from int32", "from int64", "from bits"};
  static_assert(sizeof names / sizeof names[0] == static_cast<int>(Op::Count));
  return names[static_cast<int>(op)];
}

// What an operation gave: an error's message, or the result's bits (an extended value's
// fields, a Double's 64 bits, an integer or a truth value in `significand`).
struct Outcome {
  std::string error;
  rtl::ExtendedBits bits;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

inline std::string Describe(const Outcome& o) {
  if (!o.error.empty()) return "error \"" + o.error + "\"";
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", o.bits.signExponent,
                static_cast<unsigned long long>(o.bits.significand));
  return text;
}

template <class E> Outcome Run(Op op, rtl::ExtendedBits a, rtl::ExtendedBits b) {
  Outcome out;
  auto fields = [&](E e) { out.bits = e.Bits(); };
  auto word = [&](std::uint64_t w) { out.bits.significand = w; };
  try {
    switch (op) {
    case Op::FromDouble: {
      double d;
      std::memcpy(&d, &a.significand, sizeof d);
      fields(E(d));
      return out;
    }
    case Op::FromInt32:
      fields(E(static_cast<std::int32_t>(a.significand)));
      return out;
    case Op::FromInt64:
      fields(E(static_cast<std::int64_t>(a.significand)));
      return out;
    default:
      break;
    }
    const E x = E::FromBits(a), y = E::FromBits(b);
    switch (op) {
    case Op::Add:
      fields(x + y);
      break;
    case Op::Subtract:
      fields(x - y);
      break;
    case Op::Multiply:
      fields(x * y);
      break;
    case Op::Divide:
      fields(x / y);
      break;
    case Op::Negate:
      fields(-x);
      break;
    case Op::Equal:
      word(x == y);
      break;
    case Op::Less:
      word(x < y);
      break;
    case Op::LessEqual:
      word(x <= y);
      break;
    case Op::Greater:
      word(x > y);
      break;
    case Op::GreaterEqual:
      word(x >= y);
      break;
    case Op::ToDouble: {
      const double d = ToDouble(x);
      std::uint64_t w;
      std::memcpy(&w, &d, sizeof w);
      word(w);
      break;
    }
    case Op::Round:
      word(static_cast<std::uint32_t>(Round(x)));
      break;
    case Op::FromBits:
      fields(x);
      break;
    default:
      break;
    }
  } catch (const rtl::Exception& e) {
    out = Outcome{e.Message, {}};
  }
  return out;
}

} // namespace differential
