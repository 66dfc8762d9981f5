// The extended type the system computes with. On x86-64 it is the hardware's long double unless
// the build asks for the software format (QUAVENOR_SOFT_EXTENDED); on every other processor the
// software format is the only one. Both give the same bits.
#pragma once

#include "platform/rtl/hardware_extended.h"
#include "platform/rtl/soft_extended.h"
#include "platform/rtl/sysutils.h"

#if !defined(QUAVENOR_SOFT_EXTENDED) && !defined(QUAVENOR_HAS_HARDWARE_EXTENDED)
#error "this processor has no hardware extended format: build with QUAVENOR_SOFT_EXTENDED"
#endif

namespace rtl {

#ifdef QUAVENOR_SOFT_EXTENDED
using Extended = SoftExtended;
#else
using Extended = HardwareExtended;
#endif

// An extended value given by its ten bytes, least significant first (the in-memory layout).
Extended ExtendedFromBytes(const unsigned char (&bytes)[10]);

// Cosine and sine in extended precision, correct for every finite argument. An infinite
// argument is an invalid operation; a quiet NaN passes through.
Extended Cos(Extended x);
Extended Sin(Extended x);

} // namespace rtl
