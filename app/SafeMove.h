#pragma once

#include <string>
#include <system_error>

// Moves the file `from` to `to` and never replaces an existing `to` (that fails with
// std::errc::file_exists). Within one file system it is a rename. Across file systems the
// data is copied to a hidden temporary file in the destination folder, which then takes the
// chosen name, and only then is the original removed: a failure leaves no partial file under
// `to` and keeps the original. A `to` that names `from` itself counts as moved. Returns the
// reason when the file could not be moved.
std::error_code MoveFileNoReplace(const std::string& from, const std::string& to);
