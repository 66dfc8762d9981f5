/*
 * Turns operations and their outcomes into the short texts that mismatch reports print.
 */
#include "tests/extended_differential.h"

#include <cstdio>

namespace differential {

const char* OpName(Op op) {
  static const char* const names[] = {
      "+", "-",  "*",        "/",     "negate",      "==",         "<",          "<=",
      ">", ">=", "ToDouble", "Round", "from Double", "from int32", "from int64", "from bits"};
  // Catches a missing or extra name, but not a wrong order: names must follow Op's enumerators.
  static_assert(sizeof names / sizeof names[0] == static_cast<int>(Op::Count));
  return names[static_cast<int>(op)];
}

std::string Describe(const Outcome& o) {
  if (!o.error.empty()) return "error \"" + o.error + "\"";
  // At most 22 bytes are used; 1 prints as 3fff:8000000000000000.
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", o.bits.signExponent,
                static_cast<unsigned long long>(o.bits.significand));
  return text;
}

} // namespace differential
