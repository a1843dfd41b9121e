// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "engine/wheel_file.h"

namespace wheelwright {

// What keeps a well-formed wheel out of the catalogue: a key that is not one of the 130, or a
// draw that meets no ticket in the guarantee's minimum match. The fault stands at the file's
// 'wheel' line. The compiler and `wheelwright-wheels check` judge a file by this one rule.
std::optional<wheel_file_error> catalogue_fault(const wheel_record& wheel,
                                                std::string_view file_name);

// Reads a data file and judges it: the first fault of its form or of catalogue_fault, or the
// wheel.
wheel_file_result read_catalogue_wheel(std::string_view text, std::string_view file_name);

}  // namespace wheelwright
