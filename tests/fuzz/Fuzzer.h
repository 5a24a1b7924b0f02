#pragma once

#include <cstddef>
#include <cstdint>

/// Tries one input. A finding is a crash, an exception or a sanitizer's report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
